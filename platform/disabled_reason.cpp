/*
 * Fills a control's tooltip with the reason only while it is disabled. An event filter is parented
 * to the control, so it is deleted with it.
 */
#include "platform/disabled_reason.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace zarukusu::platform {

namespace {

class DisabledReason : public QObject {
 public:
  DisabledReason(QWidget& control, std::function<QString()> why)
      : QObject(&control), control_(control), why_(std::move(why)) {
    control.installEventFilter(this);
    update();
  }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Asked again at each tooltip request, so a reason that changes while the control stays grey
    // is current.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ToolTip) update();
    return false;  // the control shows the tooltip itself
  }

 private:
  void update() { control_.setToolTip(control_.isEnabled() ? QString() : why_()); }

  QWidget& control_;
  std::function<QString()> why_;
};

}  // namespace

void explain_when_disabled(QWidget& control, std::function<QString()> why) {
  new DisabledReason(control, std::move(why));
}

}  // namespace zarukusu::platform
