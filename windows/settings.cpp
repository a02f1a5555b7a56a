/*
 * Reads and writes the kept settings through one QSettings store in the user scope, under the keys
 * mode/precise, view/zoom and places/<name>. Each setter calls sync at once, so the value is
 * written out before the call returns.
 */
#include "windows/settings.h"

#include <algorithm>

#include "platform/zoom.h"

namespace zarukusu {

namespace {
const QString kPrecise = QStringLiteral("mode/precise");
const QString kZoom = QStringLiteral("view/zoom");
}  // namespace

Settings::Settings()
    : store_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zarukusu"),
             QStringLiteral("zarukusu")) {}

bool Settings::precise() const {
  return store_.value(kPrecise, false).toBool();
}

int Settings::zoom() const {
  // A value edited by hand or from another version that is not a step is the designed size.
  bool number = false;
  const int zoom = store_.value(kZoom, platform::kDesignedZoom).toInt(&number);
  const auto& steps = platform::kZoomSteps;
  if (!number || std::find(steps.begin(), steps.end(), zoom) == steps.end()) {
    return platform::kDesignedZoom;
  }
  return zoom;
}

void Settings::set_zoom(int zoom) {
  store_.setValue(kZoom, zoom);
  store_.sync();
}

std::optional<QPoint> Settings::window_place(const QString& name) const {
  const QVariant place = store_.value(QStringLiteral("places/") + name);
  // A missing key, or a stored value that cannot become a point, gives no place instead of a zero
  // point.
  if (!place.isValid() || !place.canConvert<QPoint>()) return std::nullopt;
  return place.toPoint();
}

void Settings::set_window_place(const QString& name, QPoint place) {
  store_.setValue(QStringLiteral("places/") + name, place);
  store_.sync();
}

// Removes every key of this store, the window places included, and syncs, so the empty state is
// written out too.
void Settings::clear() {
  store_.clear();
  store_.sync();
}

void Settings::set_precise(bool on) {
  store_.setValue(kPrecise, on);
  store_.sync();
}

}  // namespace zarukusu
