#include "platform/deferred_parts.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <utility>

namespace zarukusu::platform {

DeferredParts::DeferredParts(QWidget& window, std::function<void()> build)
    : QObject(&window), build_(std::move(build)) {
  window.installEventFilter(this);
}

void DeferredParts::build() {
  // Marked first: a request from within the building builds nothing again.
  if (started_) return;
  started_ = true;
  parent()->removeEventFilter(this);
  build_();
}

bool DeferredParts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    // Queued behind the paint: the frame is drawn and handed to the screen before the parts
    // are made. The call goes with this object if the window goes first.
    watched->removeEventFilter(this);
    QMetaObject::invokeMethod(this, &DeferredParts::build, Qt::QueuedConnection);
  }
  return false;
}

}  // namespace zarukusu::platform
