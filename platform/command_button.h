#pragma once

#include <QPushButton>

namespace zarukusu::platform {

// A push button whose caption breaks onto further lines when it does not fit its width, as the
// designed buttons do ("変数選択" on a narrow button reads in two lines instead of being cut).
class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(QWidget* parent) : QPushButton(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zarukusu::platform
