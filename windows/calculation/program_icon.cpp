#include "windows/calculation/program_icon.h"

#include <QIconEngine>
#include <QPixmap>
#include <QString>

// The pictures live in a resource compiled into a static library; naming its initialiser here
// keeps the linker from dropping it. The macro has to be used outside any namespace.
static void load_icon_resource() {
  Q_INIT_RESOURCE(icons);
}

namespace zarukusu {

namespace {

// The icon's pictures are read when it is first drawn, not when it is made: a window whose
// desktop never shows its icon (offscreen) does not wait for seven pictures to be decoded
// before its first frame. Once read, the pictures answer everything.
class CompiledIconEngine : public QIconEngine {
 public:
  CompiledIconEngine() = default;
  CompiledIconEngine(const CompiledIconEngine&) = default;

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    // The pictures are for the normal mode; other modes are made from them when asked for.
    if (mode != QIcon::Normal || state != QIcon::Off) return {};
    QList<QSize> sizes;
    for (int size : program_icon_sizes) sizes.append(QSize(size, size));
    return sizes;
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
      for (int size : program_icon_sizes)
        pictures_.addPixmap(QPixmap(QStringLiteral(":/icons/zarukusu-%1.png").arg(size)));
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
