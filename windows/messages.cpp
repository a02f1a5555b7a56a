/*
 * Turns the UTF-8 message texts into QStrings, fills in their numbered parts, and passes the title
 * and text to platform::show_message.
 */
#include "windows/messages.h"

#include "platform/message_box.h"

namespace zarukusu::texts {

QString text_of(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString filled(const WindowMessage& message, std::initializer_list<QString> parts) {
  const QString text = text_of(message.text);
  QString result;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Only one digit after "%" counts, so "%12" is part 1 followed by "2". "%0", or a number
    // beyond the parts given, stays as written: "%3" with two parts stays "%3".
    if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
      const auto n = static_cast<std::size_t>(text[i + 1].digitValue());
      if (n >= 1 && n <= parts.size()) {
        result += *(parts.begin() + (n - 1));
        ++i;
        continue;
      }
    }
    result += text[i];
  }
  return result;
}

void show_error(const QString& text) {
  platform::show_message(text_of(kError), text);
}

void show(const WindowMessage& message, std::initializer_list<QString> parts) {
  platform::show_message(text_of(message.title), filled(message, parts));
}

}  // namespace zarukusu::texts
