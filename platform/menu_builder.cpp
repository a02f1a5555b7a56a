#include "platform/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "platform/fonts.h"
#include "platform/zoom.h"

namespace zarukusu::platform {

namespace {

constexpr double kMenuPoints = 9;

}  // namespace

void build_menus(QMenuBar& bar, std::span<const MenuRow> rows) {
  // The captions are Japanese, which the desktop's default face often lacks: in the designed
  // face they need no search for a face that has them before the bar is first drawn.
  set_designed_font(bar, designed_font(kMenuPoints), kMenuPoints);
  const QFont face = bar.font();
  QMenu* menu = nullptr;
  for (const MenuRow& row : rows) {
    const QString caption = QString::fromUtf8(row.caption);
    if (row.level == MenuRow::Menu) {
      menu = bar.addMenu(caption);
      menu->setObjectName(row.name);
      // A menu is a window of its own and takes no font from the bar.
      set_designed_font(*menu, face, kMenuPoints);
      continue;
    }
    QAction* item =
        caption == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(row.name);
    item->setCheckable(row.checkable);
  }
}

}  // namespace zarukusu::platform
