#include "windows/calculation/program_icon.h"

#include <QPixmap>
#include <QString>

// The pictures live in a resource compiled into a static library; naming its initialiser here
// keeps the linker from dropping it. The macro has to be used outside any namespace.
static void load_icon_resource() {
  Q_INIT_RESOURCE(icons);
}

namespace zarukusu {

QIcon program_icon() {
  load_icon_resource();
  QIcon icon;
  for (int size : program_icon_sizes)
    icon.addPixmap(QPixmap(QStringLiteral(":/icons/zarukusu-%1.png").arg(size)));
  return icon;
}

}  // namespace zarukusu
