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

// The engine's Messages, shown through show_message.
class MessageBoxMessages : public Messages {
 public:
  void show(std::string_view title, std::string_view text) override;
};

}  // namespace zarukusu::platform
