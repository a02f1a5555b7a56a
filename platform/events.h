#pragma once

// Events of a control for which its widget class has no signal (a key before the control
// handles it, the focus coming and going, a mouse button), handed to a handler of the window,
// with the key and mouse-button codes the handlers receive.

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace zarukusu {

// Key codes as the KeyPress and KeyDown handlers receive them.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyDown = 40;

// Mouse-button codes as the MouseDown handlers receive them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The code of a mouse button, 0 for a button that has none.
int button_code(Qt::MouseButton button);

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

// The KeyPress event of a text box or a combo box (whose text box hands it its keys): `handler`
// receives the character code of every key that types one (Enter as kKeyEnter) before the
// control sees it, and swallows the key by setting the code to 0; any other code lets it through.
void watch_key_press(QWidget& control, std::function<void(int& key_ascii)> handler);

// The MouseDown event of a control: `handler` receives the button's code of every press (and,
// with `double_clicks`, of the second press of a double click, which Qt reports on its own).
// The control still sees the press, so a left one goes on to a click.
void watch_mouse_down(QWidget& control, std::function<void(int button)> handler,
                      bool double_clicks = false);

}  // namespace zarukusu
