#include "platform/zoom_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/twips.h"
#include "platform/warning_sign.h"
#include "platform/zoom.h"

namespace zarukusu::platform {

namespace {

bool draws_zoomed_marks(const QWidget& control) {
  return qobject_cast<const QRadioButton*>(&control) != nullptr ||
         qobject_cast<const QCheckBox*>(&control) != nullptr ||
         qobject_cast<const QScrollBar*>(&control) != nullptr ||
         qobject_cast<const QMessageBox*>(&control) != nullptr;
}

}  // namespace

// A fresh style of the application's kind underneath: a proxy takes ownership of its base.
ZoomStyle::ZoomStyle() : QProxyStyle(QApplication::style()->name()) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
  const int designed = QProxyStyle::pixelMetric(metric, option, widget);
  if (widget == nullptr) return designed;
  switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_MessageBoxIconSize:  // room for the sign below at its zoomed size
      return zoomed_px(*widget, designed);
    default:
      return designed;
  }
}

QIcon ZoomStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                              const QWidget* widget) const {
  QIcon designed = QProxyStyle::standardIcon(icon, option, widget);
  // The only sign the program's message boxes show. Its bitmap is smaller than the box asks
  // for, and that size is what the design shows at 100 %.
  if (icon != SP_MessageBoxWarning || widget == nullptr || designed.isNull()) return designed;
  const int asked = QProxyStyle::pixelMetric(PM_MessageBoxIconSize, option, widget);
  const int shown = designed.actualSize(QSize(asked, asked)).width();
  return QIcon(draw_warning_sign(zoomed_px(*widget, shown)));
}

void follow_zoom_in_style(QWidget& control, int zoom, ZoomStyle& zoomed) {
  if (!draws_zoomed_marks(control)) return;
  if (zoom != kDesignedZoom) {
    if (control.style() != &zoomed) control.setStyle(&zoomed);
  } else if (control.testAttribute(Qt::WA_SetStyle)) {
    // Only a control given the zoomed style is touched: at 100 % the others never were.
    control.setStyle(nullptr);
  }
}

}  // namespace zarukusu::platform
