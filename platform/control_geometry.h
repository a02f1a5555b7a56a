#pragma once

class QWidget;

namespace zarukusu::platform {

// Places a control in twips and remembers them, so that reading its place back gives the
// twips set, not the pixels they were rounded to. A line takes (left, top) and
// (left + width, top + height) as its ends.
void place_twips(QWidget* control, int left, int top, int width, int height);

// Gives `copy` the place of `original`, twips included.
void copy_place(const QWidget* original, QWidget* copy);

}  // namespace zarukusu::platform
