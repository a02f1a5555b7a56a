#include "platform/zoom.h"

#include <QApplication>
#include <QFont>
#include <QSize>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/auto_size_label.h"
#include "platform/control_geometry.h"
#include "platform/control_table.h"
#include "platform/fitted_text.h"
#include "platform/zoom_style.h"

namespace zarukusu::platform {

namespace {

// On a window: its zoom in percent. On a control: the points its font has at 100 %. On a widget
// of fixed size: that size in twips (a width below zero is not fixed).
constexpr const char* kZoomProperty = "zarukusuZoom";
constexpr const char* kPointsProperty = "zarukusuPoints";
constexpr const char* kFixedTwipsProperty = "zarukusuFixedTwips";

int own_zoom(const QWidget& window) {
  const QVariant zoom = window.property(kZoomProperty);
  return zoom.isValid() ? zoom.toInt() : 0;
}

void apply_fixed_size(QWidget& widget) {
  const QSize twips = widget.property(kFixedTwipsProperty).toSize();
  const int zoom = zoom_of(widget);
  if (twips.width() >= 0) widget.setFixedWidth(twips_to_px(twips.width(), zoom));
  widget.setFixedHeight(twips_to_px(twips.height(), zoom));
}

// What a control looked like before the zoom changed, read while the old zoom still holds.
struct Before {
  QWidget* widget;
  bool placed;
  int left, top, width, height;  // twips
  double points;                 // at 100 %
};

}  // namespace

int zoom_of(const QWidget& control) {
  // A window never zoomed shows the desktop's font, as at 100 %, whatever window opened it.
  const QWidget* window = control.window();
  const int zoom = own_zoom(*window);
  return zoom > 0 ? zoom : kDesignedZoom;
}

int zoomed_px(const QWidget& control, int designed_px) {
  return static_cast<int>(
      std::lround(static_cast<double>(designed_px) * zoom_of(control) / kDesignedZoom));
}

double zoomed_points(const QWidget& control, double designed_points) {
  // Always from the designed size: a size zoomed and zoomed back is the size it was.
  return designed_points * zoom_of(control) / kDesignedZoom;
}

double designed_points(const QWidget& control) {
  // The size kept holds while the font still has it zoomed; a font set by other means tells.
  const QVariant points = control.property(kPointsProperty);
  if (points.isValid() &&
      control.font().pointSizeF() == zoomed_points(control, points.toDouble())) {
    return points.toDouble();
  }
  return std::round(control.font().pointSizeF() * kDesignedZoom * 1000 / zoom_of(control)) / 1000;
}

void set_designed_font(QWidget& control, QFont font, double points) {
  control.setProperty(kPointsProperty, points);
  font.setPointSizeF(zoomed_points(control, points));
  control.setFont(font);
}

void set_designed_points(QWidget& control, double points) {
  set_designed_font(control, control.font(), points);
}

void fix_size_twips(QWidget& widget, int width, int height) {
  widget.setProperty(kFixedTwipsProperty, QSize(width, height));
  apply_fixed_size(widget);
}

void fix_height_twips(QWidget& widget, int height) {
  const QVariant fixed = widget.property(kFixedTwipsProperty);
  const int width = fixed.isValid() ? fixed.toSize().width() : -1;
  widget.setProperty(kFixedTwipsProperty, QSize(width, height));
  apply_fixed_size(widget);
}

void set_zoom(QWidget& window, int zoom, ZoomStyle& zoomed_marks) {
  std::vector<QWidget*> widgets{&window};
  for (QWidget* child : window.findChildren<QWidget*>()) widgets.push_back(child);

  std::vector<Before> before;
  before.reserve(widgets.size());
  for (QWidget* widget : widgets) {
    const bool placed = placed_in_twips(*widget);
    before.push_back({widget, placed, placed ? left_twips(widget) : 0,
                      placed ? top_twips(widget) : 0, placed ? width_twips(widget) : 0,
                      placed ? height_twips(widget) : 0, designed_points(*widget)});
  }

  // The window and every window within it (a dialog, a menu) take the zoom; controls follow
  // the nearest.
  for (QWidget* widget : widgets) {
    if (widget == &window || widget->isWindow()) widget->setProperty(kZoomProperty, zoom);
  }

  // Places first: a label sized to its text sizes itself again as its font changes.
  for (const Before& was : before) {
    if (was.placed) place_twips(was.widget, was.left, was.top, was.width, was.height);
  }
  for (const Before& was : before) {
    QWidget& widget = *was.widget;
    // A window's font is the desktop's until zoomed; its controls without a font of their own
    // take it from the window.
    const bool own_font = widget.property(kPointsProperty).isValid() || widget.isWindow();
    if (own_font && was.points > 0) set_designed_points(widget, was.points);
    if (widget.property(kFixedTwipsProperty).isValid()) apply_fixed_size(widget);
    widget.update();  // a line draws its ends at the new zoom
  }
  for (QWidget* widget : widgets) {
    follow_zoom_in_style(*widget, zoom_of(*widget), zoomed_marks);
    refit_text(*widget);
    if (auto* label = qobject_cast<AutoSizeLabel*>(widget)) label->fit();
  }
  for (QWidget* widget : widgets) {
    if (auto* follower = dynamic_cast<ZoomFollower*>(widget)) follower->zoom_changed();
  }
}

int next_zoom_step(int zoom) {
  const auto* step = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
  return step == kZoomSteps.end() ? kZoomSteps.back() : *step;
}

int previous_zoom_step(int zoom) {
  const auto* step = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
  return step == kZoomSteps.begin() ? kZoomSteps.front() : *std::prev(step);
}

}  // namespace zarukusu::platform
