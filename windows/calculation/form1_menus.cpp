// The menu bar of the calculation window, the end of the program and the mode item.

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <array>

#include "engine/module1.h"
#include "platform/menu_builder.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

using platform::MenuRow;

const std::array kMenus = {
    MenuRow{MenuRow::Menu, "menu", "メニュー"},
    MenuRow{MenuRow::Item, "sav", "保存"},
    MenuRow{MenuRow::Item, "akeru", "読み出し"},
    MenuRow{MenuRow::Item, "copyequation", "式をコピー"},
    MenuRow{MenuRow::Item, "bar1", "-"},
    MenuRow{MenuRow::Item, "old", "履歴表示"},
    MenuRow{MenuRow::Item, "clearhistory", "履歴を消す"},
    MenuRow{MenuRow::Item, "bar2", "-"},
    MenuRow{MenuRow::Item, "pp", "PPファイル"},
    MenuRow{MenuRow::Item, "ppview", "PPファイルを見る"},
    MenuRow{MenuRow::Item, "bar3", "-"},
    MenuRow{MenuRow::Item, "end", "終了"},
    MenuRow{MenuRow::Menu, "menu2", "モード"},
    MenuRow{MenuRow::Item, "default", "左辺を固定", true},
    MenuRow{MenuRow::Item, "precise", "倍精度で計算する", true},
    MenuRow{MenuRow::Menu, "menu4", "表示"},
    MenuRow{MenuRow::Item, "zoomin", "拡大"},
    MenuRow{MenuRow::Item, "zoomout", "縮小"},
    MenuRow{MenuRow::Item, "zoomreset", "標準の大きさ"},
    MenuRow{MenuRow::Menu, "menu3", "使い方"},
    MenuRow{MenuRow::Item, "helpfile1", "簡易ヘルプ"},
    MenuRow{MenuRow::Item, "helpfile2", "ＨＴＭＬ版ヘルプ"},
    MenuRow{MenuRow::Item, "bar4", "-"},
    MenuRow{MenuRow::Item, "version", "バージョン情報"},
};

}  // namespace

void Form1::build_menus() {
  platform::build_menus(*menuBar(), kMenus);
  connect(&*clearhistory_, &QAction::triggered, this, &Form1::clearhistory_Click);
}

void Form1::end_Click() {
  // Ends at once: no window is asked to close.
  program_.end();
}

void Form1::default_Click() {
  program_.set_left_fixed_mode();

  // With the right side committed, the variable buttons follow the keypad's names.
  Session& session = program_.session();
  if (!session.right_committed()) return;
  for (int i = 0; i < kVarSlots; ++i) {
    const QString& name = session.variable_name(i);
    if (!name.isEmpty()) session.post_button(i, name);
  }
  show_variable_buttons();
}

}  // namespace zarukusu
