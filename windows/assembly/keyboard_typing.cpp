#include "windows/assembly/keyboard_typing.h"

#include <QChar>
#include <QList>
#include <utility>

namespace zarukusu {

namespace {

QString element(const char* array, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// The point key follows the ten digit keys.
constexpr int kPointKey = 10;

bool is_digit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// The key a character stands for by itself ("^", "(" and ")" depend on what came before).
std::optional<QString> key_of(char32_t c) {
  if (is_digit(c)) return element("command", static_cast<int>(c - U'0'));
  switch (c) {
    case U'.':
      return element("command", kPointKey);
    case U'+':
      return element("para", kOpAdd);
    case U'-':
    case U'\u2212':  // the minus sign
      return element("para", kOpSubtract);
    case U'*':
    case U'×':
      return element("para", kOpMultiply);
    case U'/':
    case U'÷':
      return element("para", kOpDivide);
    case U'√':
      return element("func", kFnSqrt);
    case U'=':
      return QStringLiteral("Command3");  // "左辺"
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<int> typed_function(const QString& word) {
  for (const TypedFunction& function : kTypedFunctions) {
    if (word.compare(QLatin1String(function.name), Qt::CaseInsensitive) == 0) return function.code;
  }
  return std::nullopt;
}

QString normalised_typing(const QString& text) {
  return text.normalized(QString::NormalizationForm_KC);
}

void KeyboardTyping::type(const QString& text, TypingKeypad& keypad) {
  for (const char32_t c : normalised_typing(text).toUcs4()) {
    // A word is a letter, then letters and digits.
    if (QChar::isLetter(c) || (!word_.isEmpty() && is_digit(c))) {
      word_ += QString::fromUcs4(&c, 1);
      after_power_start_ = false;
      continue;
    }
    if (!word_.isEmpty()) {
      const WordEnd end = finish_word(c == U'(', keypad);
      if (end != WordEnd::Continue) {
        after_power_start_ = false;
        continue;
      }
    }
    act(c, keypad);
  }
}

void KeyboardTyping::act(char32_t c, TypingKeypad& keypad) {
  const bool after_power_start = std::exchange(after_power_start_, false);
  switch (c) {
    case U'^':
      keypad.click(element("para", kOpPowerStart));
      after_power_start_ = true;
      return;
    case U'(':
      if (!after_power_start) keypad.click(element("func", kFnBracket));
      return;
    case U')':
      keypad.click(keypad.exponent_is_innermost() ? element("para", kOpPowerEnd)
                                                  : element("func", kFnClose));
      return;
    default:
      // Anything else the keypad has no key for (a space ends a word and nothing more).
      if (const std::optional<QString> key = key_of(c)) keypad.click(*key);
      return;
  }
}

KeyboardTyping::WordEnd KeyboardTyping::finish_word(bool by_bracket, TypingKeypad& keypad) {
  const QString word = std::exchange(word_, {});
  const std::optional<int> function = typed_function(word);
  // "sin(" is the function key: the key's caption holds its bracket already.
  if (by_bracket && function) {
    keypad.click(element("func", *function));
    return WordEnd::Consumed;
  }
  if (const std::optional<int> slot = keypad.variable_slot(word)) {
    keypad.click(element("kou", *slot));
    return WordEnd::Continue;
  }
  // A function's name ended by another key (a space, a digit's key, Enter) still opens that
  // function, and the ending key then acts: "sqrt 2" is √(2. A variable of that name wins, so
  // that "sin+" places the variable sin where one is defined.
  if (function) {
    keypad.click(element("func", *function));
    return WordEnd::Continue;
  }
  keypad.refuse_word(word);
  return WordEnd::Refused;
}

void KeyboardTyping::enter(TypingKeypad& keypad) {
  after_power_start_ = false;
  if (!end_word(keypad)) return;
  keypad.click(QStringLiteral("Command2"));  // "右辺"
}

void KeyboardTyping::backspace(TypingKeypad& keypad) {
  after_power_start_ = false;
  if (word_.isEmpty()) {
    if (!keypad.remove_last_digit()) keypad.click(QStringLiteral("Command5"));  // "一つ戻る"
    return;
  }
  // The last letter may lie outside the basic plane.
  word_.chop(word_.size() >= 2 && word_.back().isLowSurrogate() ? 2 : 1);
}

void KeyboardTyping::escape(TypingKeypad& keypad) {
  after_power_start_ = false;
  if (word_.isEmpty()) {
    keypad.click(QStringLiteral("Command1"));  // "式を消す"
    return;
  }
  word_.clear();
}

bool KeyboardTyping::end_word(TypingKeypad& keypad) {
  if (word_.isEmpty()) return true;
  after_power_start_ = false;
  return finish_word(false, keypad) != WordEnd::Refused;
}

}  // namespace zarukusu
