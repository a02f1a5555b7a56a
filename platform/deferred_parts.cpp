#include "platform/deferred_parts.h"

#include <utility>

namespace zarukusu::platform {

DeferredParts::DeferredParts(QObject& window, std::function<void()> build)
    : QObject(&window), build_(std::move(build)) {
  setObjectName(QStringLiteral("DeferredParts"));
}

void DeferredParts::build() {
  // Marked first: a look-up that misses while the parts are being built is a fault of its own,
  // not a reason to build them again.
  if (started_) return;
  started_ = true;
  build_();
}

bool DeferredParts::build_parts_of(const QObject& window) {
  auto* parts = window.findChild<DeferredParts*>(QString(), Qt::FindDirectChildrenOnly);
  if (parts == nullptr || parts->built()) return false;
  parts->build();
  return true;
}

}  // namespace zarukusu::platform
