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

QFont CommandButton::fitting_font(int width, int designed_width) const {
  if (fitted_.width == width && fitted_.text == text() && fitted_.font == font()) {
    return fitted_.fitted;
  }
  std::vector<double> sizes;  // the sizes a caption may take, largest first
  const double designed = font().pointSizeF();
  for (double points = designed - kStepPoints; points >= designed * kSmallestShare;
       points -= kStepPoints) {
    sizes.push_back(points);
  }
  // Each size measured loads a face of its own, as dear as the one drawn, so a few are measured:
  // a caption's width grows with its size, and at smaller sizes its glyphs round to whole pixels
  // a little wider than the designed width scaled down. The first size measured is a step below
  // the one at which that scaled width just fits; smaller ones follow while the caption does
  // not fit.
  QFont result = font();
  const double scaled = designed * width / std::max(1, designed_width);
  QFont candidate = font();
  for (auto size = std::find_if(sizes.begin(), sizes.end(),
                                [&](double points) { return points <= scaled - kStepPoints; });
       size != sizes.end(); ++size) {
    candidate.setPointSizeF(*size);
    if (QFontMetrics(candidate).horizontalAdvance(text()) <= width) {
      result = candidate;
      break;
    }
  }
  fitted_ = {text(), font(), width, result};
  return result;
}

void CommandButton::paintEvent(QPaintEvent* event) {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  const int designed_width = fontMetrics().horizontalAdvance(text());
  if (designed_width <= area.width() || text().isEmpty()) {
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
  const QFont fitted = fitting_font(area.width(), designed_width);
  painter.setFont(fitted);
  const int flags = fitted == font() ? Qt::TextWrapAnywhere : Qt::TextSingleLine;
  painter.drawText(area, Qt::AlignCenter | flags, text());
}

}  // namespace zarukusu::platform
