#pragma once

// The marks a style draws in pixels of its own: an option button's round mark, a check box's
// square and a scroll bar's width. While a window is zoomed its option buttons, check boxes and
// scroll bars take a style that scales these with the zoom; at 100 % they draw with the
// application's style itself, exactly as designed.

class QWidget;

namespace zarukusu::platform {

// Gives `control` the zoomed marks while its window is zoomed, the application's style at
// 100 %. Controls of other kinds are left as they are.
void follow_zoom_in_style(QWidget& control, int zoom);

}  // namespace zarukusu::platform
