#pragma once

// Zooming a window: every control placed in twips, every font, every line and the client area
// itself grow together, so the window looks as designed, only larger, and stays crisp (fonts are
// drawn at their zoomed size, not magnified). A window's zoom is kept on the window itself;
// a control takes the zoom of the nearest window it lies on.

#include <array>

#include "platform/twips.h"

class QFont;
class QWidget;

namespace zarukusu::platform {

class ZoomStyle;

inline constexpr std::array<int, 5> kZoomSteps{100, 125, 150, 175, 200};

// The zoom, in percent, of the window `control` lies on (kDesignedZoom until one is set).
int zoom_of(const QWidget& control);

// A size of the design at the zoom of `control`: pixels and points as the design gives them at
// 100 %.
int zoomed_px(const QWidget& control, int designed_px);
double zoomed_points(const QWidget& control, double designed_points);
// The size `control`'s font would have at 100 %.
double designed_points(const QWidget& control);
// Gives `control` `font` (or its own font) at `designed_points` × its zoom.
void set_designed_font(QWidget& control, QFont font, double designed_points);
void set_designed_points(QWidget& control, double designed_points);

// Fixes the size of `widget` (a window's client area, a window without a frame) in twips; it
// follows the zoom.
void fix_size_twips(QWidget& widget, int width, int height);
void fix_height_twips(QWidget& widget, int height);

// A window that places some of its controls from what others measure (auto-size labels side by
// side) and places them again once the zoom has changed.
class ZoomFollower {
 public:
  virtual void zoom_changed() = 0;

 protected:
  ~ZoomFollower() = default;
};

// Zooms `window` and every window in it (its dialogs, its menus) to `zoom` percent: each
// control's twips, font and fitted text again at the new size. Then every ZoomFollower among
// them places what it measures. Option buttons, check boxes, scroll bars and message boxes take
// `zoomed_marks` while zoomed.
void set_zoom(QWidget& window, int zoom, ZoomStyle& zoomed_marks);

// The step after or before `zoom`; the last and first step stay where they are.
int next_zoom_step(int zoom);
int previous_zoom_step(int zoom);

}  // namespace zarukusu::platform
