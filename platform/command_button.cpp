#include "platform/command_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zarukusu::platform {

void CommandButton::paintEvent(QPaintEvent* event) {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (fontMetrics().horizontalAdvance(text()) <= area.width() || text().isEmpty()) {
    QPushButton::paintEvent(event);
    return;
  }
  // The bevel without its text, then the text broken wherever it must, centred.
  QStylePainter painter(this);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(area, Qt::AlignCenter | Qt::TextWrapAnywhere, text());
}

}  // namespace zarukusu::platform
