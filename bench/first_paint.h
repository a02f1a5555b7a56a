#pragma once

// Waiting for a window's first painted frame, as the start-up and view benchmarks measure it.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <functional>

namespace zarukusu::bench {

// A window that is not painted within this time counts as a failed run.
inline constexpr std::chrono::seconds kPaintTimeout{30};

// Notes the first paint of a top-level window it watches, and when the frame it began is done.
// Install it after every other watcher of the window, so that it sees the paint first.
class FirstPaint : public QObject {
 public:
  bool painted = false;
  // When the first paint began: what runs after it in the same turn of the event loop is not
  // part of the first frame.
  std::chrono::steady_clock::time_point painted_at;
  // The turn of the event loop that painted the first frame has ended: the window's children
  // are painted and the frame handed to the screen. What the window queued behind its first
  // paint (the calculation window's hidden parts) runs after this.
  bool frame_done = false;
  std::function<void()> on_frame_done;  // run once, as the frame is done

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      painted_at = std::chrono::steady_clock::now();
      // Queued before the window itself sees the paint, hence before anything it queues then.
      QMetaObject::invokeMethod(
          this,
          [this] {
            frame_done = true;
            if (on_frame_done) on_frame_done();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

// Runs the events until `window` is exposed and the frame of its first paint is done; false when
// that does not happen within kPaintTimeout.
inline bool wait_for_first_frame(QWidget& window, const FirstPaint& paint) {
  const auto deadline = std::chrono::steady_clock::now() + kPaintTimeout;
  while (!(window.windowHandle() != nullptr && window.windowHandle()->isExposed() &&
           paint.frame_done)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

}  // namespace zarukusu::bench
