#include "platform/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "platform/fonts.h"

namespace zarukusu::platform {

namespace {

constexpr double kMenuPoints = 9;

}  // namespace

void build_menus(QMenuBar& bar, std::span<const MenuRow> rows) {
  // The captions are Japanese, which the desktop's default face often lacks: in the designed
  // face they need no search for a face that has them before the bar is first drawn.
  const QFont face = designed_font(kMenuPoints);
  bar.setFont(face);
  QMenu* menu = nullptr;
  for (const MenuRow& row : rows) {
    const QString caption = QString::fromUtf8(row.caption);
    if (row.level == MenuRow::Menu) {
      menu = bar.addMenu(caption);
      menu->setObjectName(row.name);
      menu->setFont(face);  // a menu is a window of its own and takes no font from the bar
      continue;
    }
    QAction* item =
        caption == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(row.name);
    item->setCheckable(row.checkable);
  }
}

}  // namespace zarukusu::platform
