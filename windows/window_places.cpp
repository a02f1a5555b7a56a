#include "windows/window_places.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

#include "windows/settings.h"

namespace zarukusu {

namespace {

// The program's own windows; message boxes, menus and file dialogs place themselves.
constexpr std::array kPlacedWindows = {"Form1", "Form2", "Form3", "Form4",
                                       "Form5", "Form6", "PpView"};

bool is_placed(const QWidget& widget) {
  if (!widget.isWindow()) return false;
  const QString name = widget.objectName();
  return std::any_of(kPlacedWindows.begin(), kPlacedWindows.end(),
                     [&name](const char* placed) { return name == QLatin1String(placed); });
}

// `place` when the window's title bar would lie on a screen attached now; otherwise the top left
// corner of the primary screen's free area.
QPoint on_a_screen(QPoint place, const QWidget& window) {
  // Enough of the title bar to take hold of.
  const QRect grip(place, QSize(std::min(window.width(), 100), 30));
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->availableGeometry().intersects(grip)) return place;
  }
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary != nullptr ? primary->availableGeometry().topLeft() : QPoint();
}

}  // namespace

WindowPlaces::WindowPlaces(Settings& settings) : settings_(settings) {
  qApp->installEventFilter(this);
}

WindowPlaces::~WindowPlaces() {
  qApp->removeEventFilter(this);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType()) return false;
  auto& window = static_cast<QWidget&>(*watched);
  if (!is_placed(window)) return false;
  if (type == QEvent::Hide) {
    settings_.set_window_place(window.objectName(), window.pos());
  } else if (const std::optional<QPoint> place = settings_.window_place(window.objectName())) {
    // Before the window reaches the screen: it shows where it stood, without a jump.
    window.move(on_a_screen(*place, window));
  }
  return false;
}

}  // namespace zarukusu
