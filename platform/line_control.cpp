/*
 * Draws one line across its parent, with ends given in twips and converted at the window's zoom
 * each time it paints. Each setter stores one end coordinate and schedules a repaint. An event
 * filter on the parent keeps the widget the size of the parent.
 */
#include "platform/line_control.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

#include "platform/twips.h"
#include "platform/zoom.h"

namespace zarukusu::platform {

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
  Q_ASSERT(parent != nullptr);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setGeometry(parent->rect());
  // Without this filter, the line would stay clipped to the parent's size at construction once the
  // parent grows.
  parent->installEventFilter(this);
}

void LineControl::setX1(int twips) {
  x1_ = twips;
  update();
}

void LineControl::setY1(int twips) {
  y1_ = twips;
  update();
}

void LineControl::setX2(int twips) {
  x2_ = twips;
  update();
}

void LineControl::setY2(int twips) {
  y2_ = twips;
  update();
}

void LineControl::paintEvent(QPaintEvent*) {
  // Whole pixels wide, so that a zoomed line stays as crisp as the designed one.
  const int zoom = zoom_of(*this);
  // Rounds the zoom to whole pixels of pen width, never less than 1: 125 % gives 1, while 150 %
  // and 175 % give 2.
  const int width = std::max(1, (zoom + kDesignedZoom / 2) / kDesignedZoom);
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), width));
  painter.drawLine(twips_to_px(x1_, zoom), twips_to_px(y1_, zoom), twips_to_px(x2_, zoom),
                   twips_to_px(y2_, zoom));
}

bool LineControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zarukusu::platform
