#pragma once

#include <QString>
#include <vector>

#include "files/favourites_file.h"
#include "platform/bound_control.h"
#include "platform/designed_window.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zarukusu {

class Program;
class Form2;
struct Module1;

// The variable settings window: name, value (mantissa × a power of ten) and detail of the
// variable slot edit_var_index, and the list of favourite variables kept in the favourites file.
// It is loaded afresh at each opening and shown modally; while it is open the calculation and
// assembly windows are disabled.
class Form3 : public platform::DesignedWindow<QDialog> {
  Q_OBJECT

 public:
  // Loads the window: places it over the assembly window, lists the favourites, shows the
  // variable and disables the other two windows.
  explicit Form3(Program& program);
  ~Form3() override;

  // The favourites as listed, position k with list item k.
  const std::vector<files::Favourite>& favourites() const { return favourites_; }

  // Handlers.
  void Combo1_Click();    // a favourite picked from the list
  void Command2_Click();  // "OK"
  void Command4_Click();  // "消去"
  void set_Click();       // menu "設定"
  void Command1_Click();  // "リストに追加"
  void Command3_Click();  // "Cancel"
  // The Enter chain (connect_handlers): Enter in Combo1, Text1, Text2 moves on to the next box,
  // in Text3 it accepts; in the favourites editor Text4 and Text5 move on, Text6 adds.
  void Text3_KeyPress(int& key_ascii);  // Enter: as "OK"
  void Text6_KeyPress(int& key_ascii);  // Enter: as "リストに追加"

  // Every way the window closes (OK, the close box, Escape) ends here: the unload.
  void done(int result) override;

 private:
  void build_design();  // the controls as designed (form3_design.cpp)
  void build_menus();   // the menu bar (form3_design.cpp)
  void Form_Load();
  void connect_handlers();
  void load_favourites();  // form3_favourites.cpp
  // Whether a new favourite may be written, telling the user why not.
  bool may_add_favourite(const files::Favourite& favourite);

  Module1& record();
  Form2& form2();
  int slot() const;  // edit_var_index, checked against the variable table

  Program& program_;
  // The controls the handlers use, by their designed names.
  platform::BoundControl<QComboBox> Combo1_{*this, "Combo1"};
  platform::BoundControl<QPushButton> Command1_{*this, "Command1"};
  platform::BoundControl<QPushButton> Command2_{*this, "Command2"};
  platform::BoundControl<QPushButton> Command3_{*this, "Command3"};
  platform::BoundControl<QPushButton> Command4_{*this, "Command4"};
  platform::BoundControl<QGroupBox> Frame1_{*this, "Frame1"};
  platform::BoundControl<QLabel> Label4_{*this, "Label4"};
  platform::BoundControl<QLineEdit> Text1_{*this, "Text1"};
  platform::BoundControl<QLineEdit> Text2_{*this, "Text2"};
  platform::BoundControl<QLineEdit> Text3_{*this, "Text3"};
  platform::BoundControl<QLineEdit> Text4_{*this, "Text4"};
  platform::BoundControl<QLineEdit> Text5_{*this, "Text5"};
  platform::BoundControl<QLineEdit> Text6_{*this, "Text6"};
  platform::BoundControl<QAction> set_{*this, "set"};
  std::vector<files::Favourite> favourites_;
  // The favourites file could not be read to its end: rewriting it would lose what was not
  // read, so this window never writes it.
  bool favourites_damaged_ = false;
};

}  // namespace zarukusu
