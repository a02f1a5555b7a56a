#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "files/title_index.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace zarukusu {

class Program;
class Form1;

// The open and delete panel of the calculation window, Frame3 "読み出し": it lists the titles of
// the title index, opens the equation of the chosen entry (its file replaces the equation, the
// display, the variables and the mode) or deletes the entry. It drives the panel's controls,
// which belong to Form1's design.
class OpenPanel : public QObject {
  Q_OBJECT

 public:
  // A child of the window, connected to the controls of `frame`, the window's Frame3.
  OpenPanel(Program& program, Form1& form1, QGroupBox& frame);

  // Fills the list from the title index and brings the panel forward (the menu item "読み出し").
  void show_titles();

  // Handlers.
  void List1_Click();      // an entry chosen: "Open" and "削除" enabled
  void Command4_Click();   // "Open" (open_equation.cpp)
  void Command5_Click();   // "Cancel"
  void Command12_Click();  // "削除"

  // The file name of each list entry, in list order.
  const std::vector<QString>& title_file_names() const { return title_file_names_; }

 private:
  int selected_entry() const;  // -1 when no entry is chosen
  // Lists these entries in place of those shown.
  void list_entries(const std::vector<files::TitleEntry>& entries);

  Program& program_;
  Form1& form1_;
  QGroupBox& frame_;
  QListWidget& list_;
  QPushButton& open_button_;
  QPushButton& cancel_button_;
  QPushButton& delete_button_;
  std::vector<QString> title_file_names_;
};

}  // namespace zarukusu
