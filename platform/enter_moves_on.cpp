/*
 * Enter in a box moves the focus on, through the key-press watch of events.h. `next` is held by
 * reference and must outlive `box`.
 */
#include "platform/enter_moves_on.h"

#include <QLineEdit>

#include "platform/events.h"

namespace zarukusu::platform {

bool swallow_enter(int& key_ascii) {
  if (key_ascii != kKeyEnter) return false;
  key_ascii = 0;
  return true;
}

void move_on_at_enter(QWidget& box, QLineEdit& next, OnArrival arrival) {
  watch_key_press(box, [&next, arrival](int& key_ascii) {
    if (!swallow_enter(key_ascii)) return;
    if (arrival == OnArrival::whole_text) next.selectAll();
    next.setFocus();
  });
}

}  // namespace zarukusu::platform
