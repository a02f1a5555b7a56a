#pragma once

// The parts of a window that do not show when it opens, built at their first use instead of
// before its first frame. Every look-up of a control by name (find_control) that misses builds
// them and looks again, so a handler never meets a part that is not there yet.

#include <QObject>
#include <functional>

namespace zarukusu::platform {

class DeferredParts : public QObject {
  Q_OBJECT

 public:
  // Parts of `window` that `build` makes, at most once; it goes with the window.
  DeferredParts(QObject& window, std::function<void()> build);

  // Builds the parts, unless they are built (or being built) already.
  void build();
  bool built() const { return started_; }

  // Builds the deferred parts of `window`, if it has any not yet built; true when it built them
  // now.
  static bool build_parts_of(const QObject& window);

 private:
  std::function<void()> build_;
  bool started_ = false;
};

}  // namespace zarukusu::platform
