#include "platform/command_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zarukusu::platform {

namespace {

// A caption may shrink this far, in steps of a quarter point, before it breaks into lines.
constexpr double kSmallestShare = 0.7;
constexpr double kStepPoints = 0.25;

}  // namespace

QFont CommandButton::fitting_font(int width) const {
  QFont fitted = font();
  const double designed = fitted.pointSizeF();
  for (double points = designed - kStepPoints; points >= designed * kSmallestShare;
       points -= kStepPoints) {
    fitted.setPointSizeF(points);
    if (QFontMetrics(fitted).horizontalAdvance(text()) <= width) return fitted;
  }
  return font();
}

void CommandButton::paintEvent(QPaintEvent* event) {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (fontMetrics().horizontalAdvance(text()) <= area.width() || text().isEmpty()) {
    QPushButton::paintEvent(event);
    return;
  }
  // The bevel without its text, then the text in a smaller size of the same font on one line if
  // one fits, else broken wherever it must, centred.
  QStylePainter painter(this);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  const QFont fitted = fitting_font(area.width());
  painter.setFont(fitted);
  const int flags = fitted == font() ? Qt::TextWrapAnywhere : Qt::TextSingleLine;
  painter.drawText(area, Qt::AlignCenter | flags, text());
}

}  // namespace zarukusu::platform
