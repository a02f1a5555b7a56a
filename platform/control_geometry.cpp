#include "platform/control_geometry.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

#include "platform/control_table.h"
#include "platform/line_control.h"
#include "platform/twips.h"
#include "platform/zoom.h"

namespace zarukusu::platform {

namespace {

// The twips a control was last placed at, kept on the control itself. They hold only while
// the pixels still are what they were rounded to: once Qt or a text (an auto-size label) has
// changed the pixels, the pixels tell.
constexpr const char* kTwipsProperty = "zarukusuTwips";

struct Twips {
  int left = 0, top = 0, width = 0, height = 0;
};

Twips stored_twips(const QWidget* control) {
  const QRect r = control->property(kTwipsProperty).toRect();  // null when never placed
  return {r.x(), r.y(), r.width(), r.height()};
}

bool has_twips(const QWidget* control) {
  return control->property(kTwipsProperty).isValid();
}

void store_twips(QWidget* control, const Twips& t) {
  control->setProperty(kTwipsProperty, QRect(t.left, t.top, t.width, t.height));
}

// A length of `twips` from `start` covers `px` pixels at `zoom`, rounded either way a control
// may be.
bool covers(int start, int twips, int px, int zoom) {
  return px == twips_to_px(twips, zoom) ||
         px == twips_to_px(start + twips, zoom) - twips_to_px(start, zoom);
}

}  // namespace

void place_twips(QWidget* control, int left, int top, int width, int height) {
  if (auto* line = qobject_cast<LineControl*>(control)) {
    line->setX1(left);
    line->setY1(top);
    line->setX2(left + width);
    line->setY2(top + height);
    return;
  }
  control->setGeometry(twips_rect(left, top, width, height, zoom_of(*control)));
  store_twips(control, {left, top, width, height});
}

void keep_size_in_twips(QWidget& control) {
  if (!has_twips(&control)) return;
  const int zoom = zoom_of(control);
  store_twips(&control, {left_twips(&control), top_twips(&control),
                         px_to_twips(control.width(), zoom), px_to_twips(control.height(), zoom)});
}

bool placed_in_twips(const QWidget& control) {
  return qobject_cast<const LineControl*>(&control) == nullptr && has_twips(&control);
}

void copy_place(const QWidget* original, QWidget* copy) {
  place_twips(copy, left_twips(original), top_twips(original), width_twips(original),
              height_twips(original));
  if (qobject_cast<const LineControl*>(original) == nullptr) {
    copy->setGeometry(original->geometry());  // the very pixels, whichever way they were rounded
  }
}

void move_twips(QWidget* control, int left, int top) {
  // A line moves as a whole: its first end goes to (left, top).
  place_twips(control, left, top, width_twips(control), height_twips(control));
}

int left_twips(const QWidget* control) {
  if (auto* line = qobject_cast<const LineControl*>(control)) return line->x1();
  const Twips t = stored_twips(control);
  const int zoom = zoom_of(*control);
  if (has_twips(control) && twips_to_px(t.left, zoom) == control->x()) return t.left;
  return px_to_twips(control->x(), zoom);
}

int top_twips(const QWidget* control) {
  if (auto* line = qobject_cast<const LineControl*>(control)) return line->y1();
  const Twips t = stored_twips(control);
  const int zoom = zoom_of(*control);
  if (has_twips(control) && twips_to_px(t.top, zoom) == control->y()) return t.top;
  return px_to_twips(control->y(), zoom);
}

int width_twips(const QWidget* control) {
  if (auto* line = qobject_cast<const LineControl*>(control)) return line->x2() - line->x1();
  const Twips t = stored_twips(control);
  const int zoom = zoom_of(*control);
  if (has_twips(control) && covers(t.left, t.width, control->width(), zoom)) return t.width;
  return px_to_twips(control->width(), zoom);
}

int height_twips(const QWidget* control) {
  if (auto* line = qobject_cast<const LineControl*>(control)) return line->y2() - line->y1();
  const Twips t = stored_twips(control);
  const int zoom = zoom_of(*control);
  if (has_twips(control) && covers(t.top, t.height, control->height(), zoom)) return t.height;
  return px_to_twips(control->height(), zoom);
}

}  // namespace zarukusu::platform
