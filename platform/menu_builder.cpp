#include "platform/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace zarukusu::platform {

void build_menus(QMenuBar& bar, std::span<const MenuRow> rows) {
  QMenu* menu = nullptr;
  for (const MenuRow& row : rows) {
    const QString caption = QString::fromUtf8(row.caption);
    if (row.level == MenuRow::Menu) {
      menu = bar.addMenu(caption);
      menu->setObjectName(row.name);
      continue;
    }
    QAction* item =
        caption == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(row.name);
    item->setCheckable(row.checkable);
  }
}

}  // namespace zarukusu::platform
