#pragma once

#include <QString>
#include <functional>

#include "engine/messages.h"

namespace zarukusu::platform {

// Shows a modal message box: warning icon, one OK button, the given title and text; returns
// after OK. Every message of the program goes through here.
void show_message(const QString& title, const QString& text);

// Tests replace the shower (for instance with a recorder); an empty function restores the real
// QMessageBox. Returns the previous shower.
using MessageShower = std::function<void(const QString& title, const QString& text)>;
MessageShower set_message_shower(MessageShower shower);

// Asks a modal question: warning icon, the given title and text, the buttons "はい" and "いいえ".
// "いいえ" is the default, so that Enter, Escape and the close box all leave things as they are.
// True for "はい". Every question of the program goes through here.
bool ask_question(const QString& title, const QString& text);

// Tests replace the asker (for instance with answers given in advance); an empty function
// restores the real QMessageBox. Returns the previous asker.
using QuestionAsker = std::function<bool(const QString& title, const QString& text)>;
QuestionAsker set_question_asker(QuestionAsker asker);

// The engine's Messages, shown through show_message.
class MessageBoxMessages : public Messages {
 public:
  void show(std::string_view title, std::string_view text) override;
};

}  // namespace zarukusu::platform
