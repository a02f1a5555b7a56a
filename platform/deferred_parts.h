#pragma once

// The parts of a window that do not show when it opens: built in the turn of the event loop after
// its first frame, so that the first frame waits for nothing it does not draw, and from then on
// in place like every other control. Code that needs them before then (a window reached before
// it was ever shown) builds them on request; a look-up by name never builds anything.

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace zarukusu::platform {

class DeferredParts : public QObject {
 public:
  // Parts of `window` that `build` makes, at most once: in the turn after the window's first
  // paint, or earlier on request. It goes with the window.
  DeferredParts(QWidget& window, std::function<void()> build);

  // Builds the parts now, unless they are built (or being built) already.
  void build();
  bool built() const { return started_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> build_;
  bool started_ = false;
};

}  // namespace zarukusu::platform
