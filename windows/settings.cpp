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

void Settings::clear() {
  store_.clear();
  store_.sync();
}

void Settings::set_precise(bool on) {
  store_.setValue(kPrecise, on);
  store_.sync();
}

}  // namespace zarukusu
