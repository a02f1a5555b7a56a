#include "windows/settings.h"

namespace zarukusu {

namespace {
const QString kPrecise = QStringLiteral("mode/precise");
}  // namespace

Settings::Settings()
    : store_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zarukusu"),
             QStringLiteral("zarukusu")) {}

bool Settings::precise() const {
  return store_.value(kPrecise, false).toBool();
}

std::optional<QPoint> Settings::window_place(const QString& name) const {
  const QVariant place = store_.value(QStringLiteral("places/") + name);
  if (!place.isValid() || !place.canConvert<QPoint>()) return std::nullopt;
  return place.toPoint();
}

void Settings::set_window_place(const QString& name, QPoint place) {
  store_.setValue(QStringLiteral("places/") + name, place);
  store_.sync();
}

void Settings::clear() {
  store_.clear();
  store_.sync();
}

void Settings::set_precise(bool on) {
  store_.setValue(kPrecise, on);
  store_.sync();
}

}  // namespace zarukusu
