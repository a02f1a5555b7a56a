// The menu bar of the calculation window, the end of the program and the mode item.

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>

#include "engine/module1.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// One row per menu or item, as designed: a menu row opens a menu on the bar and the item rows
// after it fill it; an item captioned "-" is a separator line.
struct MenuRow {
  enum Level { Menu, Item };
  Level level;
  const char* name;
  const char* caption;
  bool checkable = false;
};

const std::array kMenus = {
    MenuRow{MenuRow::Menu, "menu", "メニュー"},
    MenuRow{MenuRow::Item, "sav", "保存"},
    MenuRow{MenuRow::Item, "akeru", "読み出し"},
    MenuRow{MenuRow::Item, "bar1", "-"},
    MenuRow{MenuRow::Item, "old", "履歴表示"},
    MenuRow{MenuRow::Item, "bar2", "-"},
    MenuRow{MenuRow::Item, "pp", "PPファイル"},
    MenuRow{MenuRow::Item, "ppview", "PPファイルを見る"},
    MenuRow{MenuRow::Item, "bar3", "-"},
    MenuRow{MenuRow::Item, "end", "終了"},
    MenuRow{MenuRow::Menu, "menu2", "モード"},
    MenuRow{MenuRow::Item, "default", "左辺を固定", true},
    MenuRow{MenuRow::Menu, "menu3", "使い方"},
    MenuRow{MenuRow::Item, "helpfile1", "簡易ヘルプ"},
    MenuRow{MenuRow::Item, "helpfile2", "ＨＴＭＬ版ヘルプ"},
    MenuRow{MenuRow::Item, "bar4", "-"},
    MenuRow{MenuRow::Item, "version", "バージョン情報"},
};

}  // namespace

void Form1::build_menus() {
  QMenu* menu = nullptr;
  for (const MenuRow& row : kMenus) {
    const QString caption = QString::fromUtf8(row.caption);
    if (row.level == MenuRow::Menu) {
      menu = menuBar()->addMenu(caption);
      menu->setObjectName(row.name);
      continue;
    }
    QAction* item =
        caption == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(row.name);
    item->setCheckable(row.checkable);
  }
}

void Form1::end_Click() {
  // Ends at once: no window is asked to close.
  program_.end();
}

void Form1::default_Click() {
  program_.set_left_fixed_mode();

  // With the right side committed, the variable buttons follow the assembly window's keys.
  Form2& form2 = program_.form2();
  if (find_control<QPushButton>(form2, QStringLiteral("Command2")).isEnabled()) return;
  for (int i = 0; i < kVarSlots; ++i) {
    const QString name = find_element<QAbstractButton>(form2, "kou", i).text();
    if (name.isEmpty()) continue;
    auto& button = element<QPushButton>("hensu", i);
    button.setText(name);
    button.show();
  }
}

}  // namespace zarukusu
