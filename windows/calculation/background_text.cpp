/*
 * A child widget that covers its window, lies below the window's other children and lets mouse
 * clicks through, printing lines one under another in the window's text colour. print appends a
 * line and repaints only that line's strip. The event filter on the parent keeps the geometry
 * matched to the window on every resize.
 */
#include "windows/calculation/background_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace zarukusu {

BackgroundText::BackgroundText(QWidget* window) : QWidget(window) {
  setObjectName("background_text");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(window->rect());
  window->installEventFilter(this);
  lower();
  show();
}

void BackgroundText::print(const QString& line) {
  const int height = fontMetrics().height();
  // The new line's top is its index times the line height: the fourth line at height 16 starts at
  // 48.
  const int top = height * static_cast<int>(lines_.size());
  lines_.push_back(line);
  update(0, top, width(), height);
}

void BackgroundText::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics = fontMetrics();
  const int height = metrics.height();
  // Only the lines the repaint covers; the output position runs on below the window's edge.
  const int first = std::max(0, event->rect().top() / height);
  for (int i = first; i < static_cast<int>(lines_.size()); ++i) {
    const int top = i * height;
    // Lines below the repainted area are left to later repaints.
    if (top > event->rect().bottom()) break;
    painter.drawText(0, top + metrics.ascent(), lines_[static_cast<std::size_t>(i)]);
  }
}

bool BackgroundText::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zarukusu
