#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace zarukusu::platform {

namespace {

// The one replaceable seam of the program: tests put a recorder here.
MessageShower& installed_shower() {
  static MessageShower shower;
  return shower;
}

QString from_utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void show_message(const QString& title, const QString& text) {
  // A copy, so that a shower that replaces itself while it runs stays alive until it returns.
  const MessageShower shower = installed_shower();
  if (shower) {
    shower(title, text);
    return;
  }
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

MessageShower set_message_shower(MessageShower shower) {
  return std::exchange(installed_shower(), std::move(shower));
}

void MessageBoxMessages::show(std::string_view title, std::string_view text) {
  show_message(from_utf8(title), from_utf8(text));
}

}  // namespace zarukusu::platform
