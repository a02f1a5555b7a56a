#include "windows/program_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures live in a resource compiled into a static library; naming its initialiser here
// keeps the linker from dropping it. The macro has to be used outside any namespace.
static void load_icon_resource() {
  Q_INIT_RESOURCE(icons);
}

namespace zarukusu {

namespace {

// A window hands its icon's pictures to the desktop for its title bar, task bar and window
// switcher; pictures beyond this many pixels per unit of the screens' scale serve none of them,
// and decoding the largest costs more than all the others together.
constexpr int kLargestWindowPicture = 128;

// The sizes a window's icon offers on these screens, smallest first.
QList<QSize> window_picture_sizes() {
  const double scale = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  QList<QSize> sizes;
  for (int size : program_icon_sizes) {
    if (size <= kLargestWindowPicture * scale) sizes.append(QSize(size, size));
  }
  return sizes;
}

// The icon's pictures are read when it is first drawn, not when it is made: a window whose
// desktop never shows its icon (offscreen) does not wait for its pictures to be decoded before
// its first frame. Once read, the pictures answer everything.
class CompiledIconEngine : public QIconEngine {
 public:
  CompiledIconEngine() = default;
  CompiledIconEngine(const CompiledIconEngine&) = default;

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    // The pictures are for the normal mode; other modes are made from them when asked for.
    if (mode != QIcon::Normal || state != QIcon::Off) return {};
    return window_picture_sizes();
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pictures().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // At a ratio of one: the caller's QIcon sets the ratio it draws at.
    return pictures().pixmap(size, 1.0, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    pictures().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("CompiledIconEngine"); }
  QIconEngine* clone() const override { return new CompiledIconEngine(*this); }

 private:
  const QIcon& pictures() {
    if (pictures_.isNull()) {
      load_icon_resource();
      for (const QSize& size : window_picture_sizes()) {
        pictures_.addPixmap(QPixmap(QStringLiteral(":/icons/zarukusu-%1.png").arg(size.width())));
      }
    }
    return pictures_;
  }

  QIcon pictures_;  // empty until first drawn
};

}  // namespace

QIcon program_icon() {
  return QIcon(new CompiledIconEngine);
}

}  // namespace zarukusu
