#pragma once

// Menu bars built from their design: one row per menu or item.

#include <span>

class QMenuBar;

namespace zarukusu::platform {

// A menu row opens a menu on the bar and the item rows after it fill it; an item captioned "-"
// is a separator line. Menus and items take the row's name as their object name.
struct MenuRow {
  enum Level { Menu, Item };
  Level level;
  const char* name;
  const char* caption;
  bool checkable = false;
};

void build_menus(QMenuBar& bar, std::span<const MenuRow> rows);

}  // namespace zarukusu::platform
