#include "platform/command_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace zarukusu::platform {

namespace {

// A caption may shrink this far, in steps of a quarter point, before it breaks into lines.
constexpr double kSmallestShare = 0.7;
constexpr double kStepPoints = 0.25;

}  // namespace

QFont CommandButton::fitting_font(int width) const {
  if (fitted_.width == width && fitted_.text == text() && fitted_.font == font()) {
    return fitted_.fitted;
  }
  std::vector<double> sizes;  // the sizes a caption may take, largest first
  const double designed = font().pointSizeF();
  for (double points = designed - kStepPoints; points >= designed * kSmallestShare;
       points -= kStepPoints) {
    sizes.push_back(points);
  }
  // Each size measured loads a face of its own. A caption's width grows with the size, so the
  // largest size that fits is found by measuring a few: from the size at which the width,
  // scaled from the designed one, just fits, down while it does not fit, up while the next
  // larger fits.
  QFont candidate = font();
  const auto fits = [&](std::size_t i) {
    candidate.setPointSizeF(sizes[i]);
    return QFontMetrics(candidate).horizontalAdvance(text()) <= width;
  };
  QFont result = font();
  if (!sizes.empty()) {
    const double scaled = designed * width / std::max(1, fontMetrics().horizontalAdvance(text()));
    std::size_t i = 0;
    while (i + 1 < sizes.size() && sizes[i] > scaled) ++i;
    while (i + 1 < sizes.size() && !fits(i)) ++i;
    while (i > 0 && fits(i - 1)) --i;
    if (fits(i)) result = candidate;
  }
  fitted_ = {text(), font(), width, result};
  return result;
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
