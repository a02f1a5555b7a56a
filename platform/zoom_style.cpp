#include "platform/zoom_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/twips.h"
#include "platform/zoom.h"

namespace zarukusu::platform {

namespace {

class ZoomStyle : public QProxyStyle {
 public:
  // A fresh style of the application's kind underneath: a proxy takes ownership of its base.
  ZoomStyle() : QProxyStyle(QApplication::style()->name()) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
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
        return zoomed_px(*widget, designed);
      default:
        return designed;
    }
  }
};

// One style serves every zoomed control: it reads the zoom from the control it measures. It
// goes with the application.
QStyle& zoom_style() {
  static QPointer<ZoomStyle> style;
  if (style == nullptr) {
    style = new ZoomStyle;
    style->setParent(qApp);
  }
  return *style;
}

bool draws_zoomed_marks(const QWidget& control) {
  return qobject_cast<const QRadioButton*>(&control) != nullptr ||
         qobject_cast<const QCheckBox*>(&control) != nullptr ||
         qobject_cast<const QScrollBar*>(&control) != nullptr;
}

}  // namespace

void follow_zoom_in_style(QWidget& control, int zoom) {
  if (!draws_zoomed_marks(control)) return;
  if (zoom != kDesignedZoom) {
    QStyle& style = zoom_style();
    if (control.style() != &style) control.setStyle(&style);
  } else if (control.testAttribute(Qt::WA_SetStyle)) {
    // Only a control given the zoomed style is touched: at 100 % the others never were.
    control.setStyle(nullptr);
  }
}

}  // namespace zarukusu::platform
