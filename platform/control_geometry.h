#pragma once

class QWidget;

namespace zarukusu::platform {

// Places a control in twips and remembers them, so that reading its place back gives the
// twips set, not the pixels they were rounded to. A line takes (left, top) and
// (left + width, top + height) as its ends.
void place_twips(QWidget* control, int left, int top, int width, int height);

// The control was placed in twips (by place_twips; a line keeps its own ends).
bool placed_in_twips(const QWidget& control);

// Keeps the control's present size, measured in pixels, as its size in twips; its place stays.
void keep_size_in_twips(QWidget& control);

// Gives `copy` the place of `original`, twips included.
void copy_place(const QWidget* original, QWidget* copy);

}  // namespace zarukusu::platform
