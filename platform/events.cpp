/*
 * Converts Qt key and mouse events into the codes the window's handlers take, and attaches those
 * handlers to controls through ControlEvents filters.
 */
#include "platform/events.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace zarukusu {

namespace {

// The character a key types, 0 for a key that types none (arrows, shift …).
int key_ascii_of(const QKeyEvent& key) {
  // Return and the keypad's Enter both give kKeyEnter.
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return kKeyEnter;
  const QString text = key.text();
  // The first UTF-16 unit of the typed text; for example, "a" gives 97.
  return text.isEmpty() ? 0 : text.front().unicode();
}

}  // namespace

int button_code(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

void watch_key_press(QWidget& control, std::function<void(int& key_ascii)> handler) {
  ControlEvents::watch(control, [handler = std::move(handler)](QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    int key_ascii = key_ascii_of(static_cast<QKeyEvent&>(event));
    // Keys that type nothing never reach the handler.
    if (key_ascii == 0) return false;
    handler(key_ascii);
    // Only a code set to 0 swallows the event; any other value, even a changed one, lets the
    // original key through unchanged.
    return key_ascii == 0;
  });
}

void watch_mouse_down(QWidget& control, std::function<void(int button)> handler,
                      bool double_clicks) {
  ControlEvents::watch(control, [handler = std::move(handler), double_clicks](QEvent& event) {
    if (event.type() == QEvent::MouseButtonPress ||
        (double_clicks && event.type() == QEvent::MouseButtonDblClick)) {
      handler(button_code(static_cast<QMouseEvent&>(event).button()));
    }
    // Never swallows the press, so the control still handles it.
    return false;
  });
}

}  // namespace zarukusu
