/*
 * Sets the window flags, leaving out a maximise box, and a dialog's minimise box too. A
 * SetFixedSize layout then makes the frame always take exactly the size its contents ask for.
 */
#include "platform/designed_window.h"

#include <QLayout>
#include <QVBoxLayout>

namespace zarukusu::platform {

void make_fixed_main_window(QMainWindow& window, QWidget& client) {
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  window.setCentralWidget(&client);
  // QMainWindow already has its own layout, so the constraint goes on that one.
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void make_fixed_dialog(QDialog& dialog, QWidget& client) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* frame = new QVBoxLayout(&dialog);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setSpacing(0);
  frame->setSizeConstraint(QLayout::SetFixedSize);
  frame->addWidget(&client);
}

}  // namespace zarukusu::platform
