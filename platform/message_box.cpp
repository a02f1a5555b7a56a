#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace zarukusu::platform {

namespace {

// The replaceable seams of the program: tests put a recorder and their answers here.
MessageShower& installed_shower() {
  static MessageShower shower;
  return shower;
}

QuestionAsker& installed_asker() {
  static QuestionAsker asker;
  return asker;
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

bool ask_question(const QString& title, const QString& text) {
  const QuestionAsker asker = installed_asker();  // a copy, as in show_message
  if (asker) return asker(title, text);
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  // Captions of our own: the standard buttons would read as the translation Qt finds, if any.
  QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

QuestionAsker set_question_asker(QuestionAsker asker) {
  return std::exchange(installed_asker(), std::move(asker));
}

void MessageBoxMessages::show(std::string_view title, std::string_view text) {
  show_message(from_utf8(title), from_utf8(text));
}

}  // namespace zarukusu::platform
