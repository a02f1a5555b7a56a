#pragma once

// Waiting for a window's first painted frame, as the start-up and view benchmarks measure it.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace zarukusu::bench {

// A window that is not painted within this time counts as a failed run.
inline constexpr std::chrono::seconds kPaintTimeout{30};

// Notes the first paint of a top-level window it watches.
class FirstPaint : public QObject {
 public:
  bool painted = false;
  // When the first paint began: what runs after it in the same turn of the event loop is not
  // part of the first frame.
  std::chrono::steady_clock::time_point painted_at;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      painted_at = std::chrono::steady_clock::now();
    }
    return QObject::eventFilter(watched, event);
  }
};

// Runs the events until `window` is exposed and `paint` saw it painted (its children are painted
// in the same pass); false when that does not happen within kPaintTimeout.
inline bool wait_for_first_frame(QWidget& window, const FirstPaint& paint) {
  const auto deadline = std::chrono::steady_clock::now() + kPaintTimeout;
  while (
      !(window.windowHandle() != nullptr && window.windowHandle()->isExposed() && paint.painted)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

}  // namespace zarukusu::bench
