/*
 * Fits a label's or line edit's text into the width its design gives it. The first fitting stores
 * the designed point size and twip width as properties on the control, and every later fitting
 * starts from them, never from a font already shrunk or a width already grown. Each fitting first
 * restores the designed width at the present zoom, then tries sizes half a point apart. refit_text
 * repeats this after a zoom change, and keep_text_fitted repeats it on every change of the text.
 */
#include "platform/fitted_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVariant>

#include "platform/control_table.h"
#include "platform/zoom.h"

namespace zarukusu::platform {

namespace {

// A line edit keeps this many pixels between its frame and its text on either side.
constexpr int kLineEditMargin = 2;
// refit_text checks whether this property exists to tell a fitted control from one never fitted.
const char* const kDesignedPoints = "zarukusuDesignedPoints";
const char* const kDesignedWidth = "zarukusuDesignedWidth";

template <typename Control>
void fit(Control& control) {
  // The size and width the design gave, at 100 %, remembered at the first fitting.
  if (!control.property(kDesignedPoints).isValid()) {
    // Recorded only once, so a control shrunk or widened by an earlier fitting is not taken as its
    // design.
    control.setProperty(kDesignedPoints, designed_points(control));
    control.setProperty(kDesignedWidth, width_twips(&control));
  }
  const double designed = control.property(kDesignedPoints).toDouble();
  // Measured from the left edge, as the control was placed: at the pixels it had.
  const int designed_width =
      twips_rect(left_twips(&control), 0, control.property(kDesignedWidth).toInt(), 0,
                 zoom_of(control))
          .width();
  // Undoes a widening from an earlier fitting, so a text that has grown shorter gives the control
  // its designed width back.
  if (control.width() != designed_width) control.resize(designed_width, control.height());

  QFont font = control.font();
  // Designed at 9 points, this tries 9, 8.5 and so on down to 5; as 4.5 lies below
  // kSmallestFitPoints, the loop stops with the font at 5.
  for (double points = designed;; points -= 0.5) {
    set_designed_font(control, font, points);
    if (text_width_needed(control) <= text_room(control)) return;
    if (points - 0.5 < kSmallestFitPoints) break;
  }
  // The font stays at the smallest size, and the control widens by the shortfall: 80 px needed
  // against 70 px of room adds 10 px.
  control.resize(control.width() + text_width_needed(control) - text_room(control),
                 control.height());
}

}  // namespace

int text_width_needed(const QLabel& label) {
  return label.fontMetrics().horizontalAdvance(label.text());
}

int text_room(const QLabel& label) {
  // A negative indent counts as none here.
  return label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
}

int text_width_needed(const QLineEdit& box) {
  return box.fontMetrics().horizontalAdvance(box.text());
}

int text_room(const QLineEdit& box) {
  // The style's frame width is taken off on both sides, then the fixed inner margin on both sides,
  // then any text margins.
  const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  const QMargins margins = box.textMargins();
  return box.contentsRect().width() - 2 * frame - 2 * kLineEditMargin - margins.left() -
         margins.right();
}

void fit_text(QLabel& label) {
  fit(label);
}

void fit_text(QLineEdit& box) {
  fit(box);
}

void refit_text(QWidget& control) {
  if (!control.property(kDesignedPoints).isValid()) return;  // never fitted
  if (auto* label = qobject_cast<QLabel*>(&control)) fit(*label);
  if (auto* box = qobject_cast<QLineEdit*>(&control)) fit(*box);
}

void keep_text_fitted(QLineEdit& box) {
  // The box is the connection's context, so the connection ends when the box is destroyed and the
  // lambda's reference never outlives it.
  QObject::connect(&box, &QLineEdit::textChanged, &box, [&box] { fit_text(box); });
  fit_text(box);
}

}  // namespace zarukusu::platform
