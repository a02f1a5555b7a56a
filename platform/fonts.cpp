#include "platform/fonts.h"

#include <QStringList>

namespace zarukusu::platform {

QFont designed_font(double points, bool bold) {
  QFont font;
  font.setFamilies({QString::fromUtf8(kDesignedFamily), QString::fromUtf8(kFallbackFamily)});
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace zarukusu::platform
