#pragma once

// Events of a control for which its widget class has no signal (a key before the control
// handles it, the focus coming and going, a mouse button on a label), handed to a handler of
// the window.

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace zarukusu {

class ControlEvents : public QObject {
 public:
  // Returns true when the handler took the event, which then does not reach the control.
  using Handler = std::function<bool(QEvent& event)>;

  // Hands every event of `control` to `handler` first. The watcher is a child of the control
  // and goes with it. Watch a control once it lies in its window.
  static void watch(QObject& control, Handler handler) {
    new ControlEvents(control, std::move(handler));
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // While the window is being destroyed its controls still lose the focus, but the window's
    // handlers must not run: by then it is no longer of its own class.
    if (window_ != nullptr && window_->metaObject() != window_class_) return false;
    return handler_(*event);
  }

 private:
  ControlEvents(QObject& control, Handler handler)
      : QObject(&control), handler_(std::move(handler)) {
    if (auto* widget = qobject_cast<QWidget*>(&control)) {
      window_ = widget->window();
      window_class_ = window_->metaObject();
    }
    control.installEventFilter(this);
  }

  // The window that holds the control, and its class when the watch began.
  const QObject* window_ = nullptr;
  const QMetaObject* window_class_ = nullptr;
  Handler handler_;
};

}  // namespace zarukusu
