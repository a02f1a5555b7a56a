#pragma once

// The marks a style draws in pixels of its own: an option button's round mark, a check box's
// square, a scroll bar's width and a message box's warning sign. While a window is zoomed its
// option buttons, check boxes, scroll bars and message boxes take a style that scales these
// with the zoom; at 100 % they draw with the application's style itself, exactly as designed.

#include <QProxyStyle>

class QWidget;

namespace zarukusu::platform {

// The application's style with those marks at the zoom of the control it measures, so one
// serves every zoomed window.
class ZoomStyle : public QProxyStyle {
 public:
  ZoomStyle();

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

// Gives `control` `zoomed` while its window is zoomed, the application's style at 100 %.
// Controls of other kinds are left as they are.
void follow_zoom_in_style(QWidget& control, int zoom, ZoomStyle& zoomed);

}  // namespace zarukusu::platform
