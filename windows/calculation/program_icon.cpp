#include "windows/calculation/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace zarukusu {

namespace {

QPixmap icon_pixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x00, 0x00, 0x80));
  painter.drawRoundedRect(QRectF(0, 0, s, s), s / 8, s / 8);
  // Two term boxes and the equals sign between them.
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(s * 0.12, s * 0.36, s * 0.24, s * 0.28));
  painter.drawRect(QRectF(s * 0.64, s * 0.36, s * 0.24, s * 0.28));
  painter.setBrush(QColor(0xFF, 0xD0, 0x40));
  painter.drawRect(QRectF(s * 0.42, s * 0.40, s * 0.16, s * 0.07));
  painter.drawRect(QRectF(s * 0.42, s * 0.53, s * 0.16, s * 0.07));
  return pixmap;
}

}  // namespace

QIcon program_icon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(icon_pixmap(size));
  return icon;
}

}  // namespace zarukusu
