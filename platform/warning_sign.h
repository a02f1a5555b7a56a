#pragma once

// The warning sign of the program's message boxes, drawn at any size. The application's style
// has it as one 32-pixel bitmap, which a zoomed message box would show small or blurred; this
// is the same sign (its outline, shadow, colours and mark) drawn as lines, so it is crisp at
// every zoom.

class QPixmap;

namespace zarukusu::platform {

// The sign `px` pixels square; at 32 it matches the style's bitmap.
QPixmap draw_warning_sign(int px);

}  // namespace zarukusu::platform
