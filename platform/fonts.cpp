#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace zarukusu::platform {

QFont designed_face(QFont font) {
  const QString designed = QString::fromUtf8(kDesignedFamily);
  const QString stand_in = QString::fromUtf8(kFallbackFamily);
  // A family asked for first that is not installed costs a search for another face for every
  // script a caption shows, before the first frame; where the designed family is missing its
  // stand-in is asked for at once.
  // Whether it is installed does not change while the program runs: asked once.
  static const bool designed_installed = QFontDatabase::hasFamily(designed);
  font.setFamilies(designed_installed ? QStringList{designed, stand_in} : QStringList{stand_in});
  return font;
}

QFont designed_font(double points, bool bold) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(bold);
  return designed_face(font);
}

}  // namespace zarukusu::platform
