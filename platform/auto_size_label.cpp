#include "platform/auto_size_label.h"

#include <QSizePolicy>
#include <stdexcept>

#include "platform/control_geometry.h"
#include "platform/zoom.h"

namespace zarukusu::platform {

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) {
  if (parent->layout() == nullptr) {
    new AutoSizeLayout(parent);
  } else if (qobject_cast<AutoSizeLayout*>(parent->layout()) == nullptr) {
    throw std::logic_error("an auto-size label cannot be placed on " +
                           parent->objectName().toStdString() + ", which has a layout of its own");
  }
  // A hidden label still invalidates its parent's layout when its text changes.
  QSizePolicy policy = sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  setSizePolicy(policy);
}

void AutoSizeLabel::start_fitting() {
  fitted_text_ = text();
  fitted_font_ = font();
  fitted_points_ = designed_points(*this);
  fitting_ = true;
}

void AutoSizeLabel::fit() {
  if (!fitting_ || (text() == fitted_text_ && font() == fitted_font_)) return;
  QFont unzoomed = font();
  unzoomed.setPointSizeF(fitted_font_.pointSizeF());
  const bool zoomed_only = text() == fitted_text_ && unzoomed == fitted_font_ &&
                           designed_points(*this) == fitted_points_;
  fitted_text_ = text();
  fitted_font_ = font();
  fitted_points_ = designed_points(*this);
  if (zoomed_only && !resized_) return;
  resize(sizeHint());
  resized_ = true;
  // The size measured is the size: twips kept from before would round to it at some zooms and
  // move the label's right edge by a pixel when it is next moved.
  keep_size_in_twips(*this);
}

AutoSizeLayout::AutoSizeLayout(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSizeConstraint(QLayout::SetNoConstraint);  // never limits the size of its widget
}

void AutoSizeLayout::addItem(QLayoutItem* item) {
  // Nothing is laid out here: controls are placed in twips.
  delete item;
}

void AutoSizeLayout::invalidate() {
  QLayout::invalidate();
  QWidget* holder = parentWidget();
  if (fitting_ || holder == nullptr) return;
  fitting_ = true;  // fitting a label may invalidate again (polish); one pass is enough
  for (QObject* child : holder->children()) {
    if (auto* label = qobject_cast<AutoSizeLabel*>(child)) label->fit();
  }
  fitting_ = false;
}

}  // namespace zarukusu::platform
