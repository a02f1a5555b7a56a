#include "windows/window_zoom.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/zoom.h"
#include "windows/settings.h"

namespace zarukusu {

WindowZoom::WindowZoom(Settings& settings) : settings_(settings), zoom_(settings.zoom()) {
  qApp->installEventFilter(this);
}

WindowZoom::~WindowZoom() {
  qApp->removeEventFilter(this);
}

void WindowZoom::set_zoom(int zoom) {
  zoom_ = zoom;
  settings_.set_zoom(zoom);
  for (QWidget* window : QApplication::topLevelWidgets()) zoom_window(*window);
}

void WindowZoom::zoom_window(QWidget& window) {
  // A tooltip sizes itself to its text before it shows; it keeps the desktop's size.
  if (window.windowType() == Qt::ToolTip || platform::zoom_of(window) == zoom_) return;
  platform::set_zoom(window, zoom_, zoomed_marks_);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  // Before the window reaches the screen, so that it never shows at another size first.
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto& widget = static_cast<QWidget&>(*watched);
    if (widget.isWindow()) zoom_window(widget);
  }
  return false;
}

}  // namespace zarukusu
