/*
 * Draws the version card: the constructor gives the borderless modal dialog its grey background
 * and designed size in twips, then centres it on a screen. paintEvent draws a raised edge and four
 * lines of text, each scaled from the card's height so the card looks the same at any zoom. A
 * mouse release inside the card accepts the dialog.
 */
#include "windows/calculation/form6.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/zoom.h"

namespace zarukusu {

namespace {

constexpr int kWidth = 3765;
constexpr int kHeight = 2250;
const QColor kBackground{0xC0, 0xC0, 0xC0};

// One line of the card: its text, its share of the card's height and its font's share of that.
struct CardLine {
  QString text;
  double band;  // fraction of the height given to the line
  double size;  // font pixel size as a fraction of the height
  bool bold;
};

}  // namespace

Form6::Form6(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Form6");
  setWindowTitle("Form6");
  setModal(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackground);
  setPalette(palette);
  setAutoFillBackground(true);
  platform::fix_size_twips(*this, kWidth, kHeight);

  // Centres on the parent's screen, or the primary screen without a parent; it runs after the size
  // is fixed, so rect() is already the final size.
  QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) move(screen->geometry().center() - rect().center());
}

void Form6::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF card = rect();
  const double height = card.height();

  // A raised edge, as a card lying on the desktop.
  const double edge = std::max(1.0, height / 75);
  painter.setPen(QPen(Qt::white, edge));
  // White top and left lines and grey right and bottom lines give the look of light from the upper
  // left.
  painter.drawLine(QPointF(edge / 2, card.bottom() - edge), QPointF(edge / 2, edge / 2));
  painter.drawLine(QPointF(edge / 2, edge / 2), QPointF(card.right() - edge, edge / 2));
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), edge));
  painter.drawLine(QPointF(card.right() - edge / 2, edge / 2),
                   QPointF(card.right() - edge / 2, card.bottom() - edge / 2));
  painter.drawLine(QPointF(edge / 2, card.bottom() - edge / 2),
                   QPointF(card.right() - edge / 2, card.bottom() - edge / 2));

  const CardLine lines[] = {
      {QStringLiteral("ザルクス"), 0.34, 0.17, true},
      {QStringLiteral("Zarukusu"), 0.16, 0.09, false},
      {QStringLiteral("バージョン " ZARUKUSU_VERSION), 0.18, 0.075, false},
      {QStringLiteral("式を組み立てて未知の値を求める計算機"), 0.18, 0.065, false},
  };
  // The four bands take 0.34+0.16+0.18+0.18 = 0.86 of the height; with this 0.07 on top, about
  // 0.07 is left below the last line.
  double top = height * 0.07;
  for (const CardLine& line : lines) {
    QFont font = platform::designed_font(9, line.bold);
    font.setPixelSize(std::max(1, static_cast<int>(height * line.size)));
    painter.setFont(font);
    painter.setPen(line.bold ? QColor(0x00, 0x00, 0x80) : Qt::black);
    const QRectF band(0, top, card.width(), height * line.band);
    painter.drawText(band, Qt::AlignCenter, line.text);
    top += band.height();
  }
}

void Form6::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the card and released outside it leaves the card open.
  if (rect().contains(event->position().toPoint())) accept();
}

}  // namespace zarukusu
