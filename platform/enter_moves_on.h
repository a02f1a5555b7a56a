#pragma once

// The Enter chain of a window's boxes: Enter in a box is swallowed (no beep, no character) and
// takes the person on, to the next box or to the button the box stands for. Every other key
// reaches the box unchanged.

class QLineEdit;
class QWidget;

namespace zarukusu::platform {

// For a KeyPress handler: true when `key_ascii` is Enter, which is then set to 0 so that the box
// never sees it; any other key is left as it is.
bool swallow_enter(int& key_ascii);

// What the next box holds selected as the focus arrives.
enum class OnArrival {
  keep_selection,  // as the box left it
  whole_text,      // all of it, so that typing replaces it
};

// A box whose Enter only moves on: Enter in `box` (a text box or a combo box) puts the focus in
// `next`. Watch a box once it lies in its window.
void move_on_at_enter(QWidget& box, QLineEdit& next, OnArrival arrival = OnArrival::keep_selection);

}  // namespace zarukusu::platform
