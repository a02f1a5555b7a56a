#include "windows/variables/key_press.h"

#include <QKeyEvent>
#include <utility>

#include "windows/calculation/control_events.h"

namespace zarukusu {

namespace {

// The character a key types, 0 for a key that types none (arrows, shift …).
int key_ascii_of(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return kKeyEnter;
  const QString text = key.text();
  return text.isEmpty() ? 0 : text.front().unicode();
}

}  // namespace

void watch_key_press(QWidget& control, std::function<void(int& key_ascii)> handler) {
  ControlEvents::watch(control, [handler = std::move(handler)](QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    int key_ascii = key_ascii_of(static_cast<QKeyEvent&>(event));
    if (key_ascii == 0) return false;
    handler(key_ascii);
    return key_ascii == 0;
  });
}

}  // namespace zarukusu
