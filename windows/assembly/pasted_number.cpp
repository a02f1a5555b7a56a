/*
 * Turns pasted text into the keys the number keys would type. The mantissa's digits are gathered
 * with the place of at most one point, and an optional exponent must end the text. plain_decimals
 * then shifts the point by the exponent and writes the number out without leading or trailing
 * zeros. Text without an exponent is typed as it stands once it is whole and short enough.
 */
#include "windows/assembly/pasted_number.h"

#include <algorithm>

namespace zarukusu {

namespace {

bool is_digit(QChar c) {
  return c >= u'0' && c <= u'9';
}

PastedNumber refused(PastedNumber::Refusal why) {
  return {.refusal = why, .keys = {}};
}

// The plain decimal form of the mantissa's digits with the point after `point` of them
// (negative: that many zeros lie between the point and the digits).
PastedNumber plain_decimals(QString digits, long long point) {
  // Each leading zero removed moves the point one place left, so the value stays: "0012" with
  // point 4 becomes "12" with point 2.
  while (!digits.isEmpty() && digits.front() == u'0') {
    digits.remove(0, 1);
    --point;
  }
  // A mantissa of zeros only types a single "0".
  if (digits.isEmpty())
    return {.refusal = PastedNumber::Refusal::None, .keys = QStringLiteral("0")};
  while (digits.back() == u'0') digits.chop(1);

  const long long count = digits.size();
  // The count of keys the result will have, checked before any string is built: digits "15" with
  // point -2 need 2 + 2 + 2 = 6 keys, "0.0015".
  const long long length = point <= 0 ? 2 - point + count : std::max(point, count + 1);
  if (length > kMaxPastedKeys) return refused(PastedNumber::Refusal::TooLong);

  QString keys;
  if (point <= 0) {
    keys = QStringLiteral("0.") + QString(static_cast<qsizetype>(-point), u'0') + digits;
  } else if (point >= count) {
    keys = digits + QString(static_cast<qsizetype>(point - count), u'0');
  } else {
    keys = digits.left(static_cast<qsizetype>(point)) + u'.' +
           digits.mid(static_cast<qsizetype>(point));
  }
  return {.refusal = PastedNumber::Refusal::None, .keys = keys};
}

}  // namespace

PastedNumber pasted_number(const QString& clipboard) {
  const QString text = clipboard.normalized(QString::NormalizationForm_KC).trimmed();
  qsizetype i = 0;
  QString digits;
  // -1 marks a mantissa without a point.
  qsizetype before_point = -1;
  while (i < text.size() && is_digit(text[i])) digits += text[i++];
  if (i < text.size() && text[i] == u'.') {
    before_point = digits.size();
    ++i;
    while (i < text.size() && is_digit(text[i])) digits += text[i++];
  }
  if (digits.isEmpty()) return refused(PastedNumber::Refusal::NotANumber);
  const qsizetype mantissa_end = i;

  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) ++j;
    const qsizetype exponent_digits = j;
    while (j < text.size() && is_digit(text[j])) ++j;
    // The exponent needs at least one digit after its sign and must be the last thing in the text.
    if (j == exponent_digits || j != text.size()) return refused(PastedNumber::Refusal::NotANumber);
    const bool zero =
        std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0'; });
    // A zero mantissa is zero whatever the exponent, so the exponent is not read or limited.
    if (zero) return plain_decimals(digits, 0);
    bool fits = false;
    const long long exponent = text.mid(i + 1).toLongLong(&fits);
    // Held within this, the place of the point cannot overflow; any number this far out is far
    // too long to type.
    constexpr long long kFar = 1'000'000'000;
    if (!fits || exponent > kFar || exponent < -kFar)
      return refused(PastedNumber::Refusal::TooLong);
    // Without a point, the point lies after all the digits: "1.5e3" gives digits "15" and point 1
    // + 3 = 4, typed as "1500".
    const long long point = before_point < 0 ? digits.size() : before_point;
    return plain_decimals(digits, point + exponent);
  }
  if (mantissa_end != text.size()) return refused(PastedNumber::Refusal::NotANumber);
  if (text.size() > kMaxPastedKeys) return refused(PastedNumber::Refusal::TooLong);
  return {.refusal = PastedNumber::Refusal::None, .keys = text};
}

}  // namespace zarukusu
