#include "platform/warning_sign.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace zarukusu::platform {

namespace {

// The bitmap's grid: the sign is laid out on 32 × 32 units, as its pixels lie.
constexpr double kGrid = 32.0;
constexpr double kCornerRadius = 2.0;

// The triangle with its corners cut off by the bitmap's edges, shrunk by kCornerRadius: grown
// again by a round pen it gives the rounded outline (x 0…29, y 0…30 on the grid).
const QPolygonF& triangle_core() {
  static const QPolygonF core{{13.74, 2.0}, {15.26, 2.0}, {27.0, 25.47},
                              {27.0, 28.0}, {2.0, 28.0},  {2.0, 25.47}};
  return core;
}

void fill_rounded_triangle(QPainter& painter, QPointF offset, double radius, QColor colour) {
  QPainterPath path;
  path.addPolygon(triangle_core().translated(offset));
  path.closeSubpath();
  painter.setPen(QPen(colour, 2 * radius, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(colour);
  painter.drawPath(path);
}

QPainterPath exclamation_bar() {
  QPainterPath bar;
  bar.moveTo(12.0, 11.5);
  bar.arcTo(QRectF(12.0, 9.0, 5.0, 5.0), 180, -180);  // the round top, five units wide
  bar.lineTo(17.0, 16.0);
  bar.lineTo(15.0, 21.0);
  bar.lineTo(14.0, 21.0);
  bar.lineTo(12.0, 16.0);
  bar.closeSubpath();
  return bar;
}

}  // namespace

QPixmap draw_warning_sign(int px) {
  QPixmap sign(px, px);
  sign.fill(Qt::transparent);
  QPainter painter(&sign);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(px / kGrid, px / kGrid);

  fill_rounded_triangle(painter, {2.0, 2.0}, kCornerRadius, QColor(0x99, 0x99, 0x99));  // shadow
  fill_rounded_triangle(painter, {0.0, 0.0}, kCornerRadius, Qt::black);                 // outline
  fill_rounded_triangle(painter, {0.0, 0.0}, kCornerRadius - 1.0, Qt::yellow);          // face

  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPath(exclamation_bar());
  painter.drawEllipse(QPointF(15.0, 24.0), 2.0, 2.0);
  return sign;
}

}  // namespace zarukusu::platform
