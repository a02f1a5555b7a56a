#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <set>
#include <span>

#include "windows/calculation/find_control.h"

class QCloseEvent;
class QWidget;

namespace zarukusu {

class Program;
class BackgroundText;
class Form5;      // storage/form5.h
class OpenPanel;  // storage/open_panel.h
namespace pp {
class PpPanel;  // pp/pp_panel.h
}  // namespace pp

// The calculation window, the main window of the program. Its controls live on the client
// area (the central widget) and are placed in twips from its top left corner.
class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(Program& program);
  ~Form1() override;

  // The client area that holds the controls.
  QWidget& client() const { return *client_; }

  // Controls by their designed names; a missing one throws (see find_control).
  template <typename T>
  T& control(const QString& name) const {
    return find_control<T>(*this, name);
  }
  template <typename T>
  T& element(const char* array_name, int index) const {
    return find_element<T>(*this, array_name, index);
  }

  // Handlers.
  void Command11_Click();
  void default_Click();  // "左辺を固定"
  void end_Click();      // "終了"
  void helpfile1_Click();
  void helpfile2_Click();
  void version_Click();

  // Choosing the unknown and entering values (form1_entry.cpp).
  void hensu_Click(int index);
  void Text1_GotFocus();
  void Text1_KeyDown(int key_code);
  void Text1_KeyPress(int& key_ascii);  // Enter (13): commit, compute, one history line
  void Text1_LostFocus();
  void Command1_Click();
  void Command1_MouseDown(int button);
  // Computing and the history (form1_compute.cpp, form1_history.cpp).
  void Command2_Click();
  void old_Click();        // "履歴表示"
  void Command9_Click();   // "Close"
  void Command10_Click();  // "Clear"
  void List2_DblClick();
  void Takeout_Click(int index);
  // float_to_text of a value, or the text saying that the computation failed when the value is
  // not a finite number.
  static QString value_text(float value);
  // The last computation searched for a root and found none: the answer shown is an older one.
  bool found_no_solution() const { return found_no_solution_; }
  // The last computation ended with a result, shown in Answer; false after one that reached no
  // number (no root, a refused or undefined value), whatever Answer still shows.
  bool answered() const { return answered_; }
  // A value stored for variable slot `var` outside the value box (the variable settings
  // window): it reaches every term linked to the variable and the dependent variables, as a
  // value typed into the box does, and the box shows it when that variable is the one chosen.
  void variable_value_changed(int var);

  // The equation band and the fraction view (form1_display.cpp, form1_fraction.cpp,
  // form1_cell_index.cpp).
  struct DisplayCell {
    QString text;
    bool small = false;  // a cell of an exponent, shown at 8 points instead of 12
  };
  // Where the right side's row starts.
  static constexpr int kRightSideLeft = 3000;
  static constexpr int kRowTop = 360;
  // Writes a side cell after cell from its first label and shows the label after the last cell
  // empty: the right side from 3000,360, the left side so that it ends 50 twips before "＝".
  // At most 20 cells, since the end cell needs the 21st label.
  void show_right_side(std::span<const DisplayCell> cells);
  void show_left_side(std::span<const DisplayCell> cells);
  // Takes both sides off the band; the left side's first cell stays when `keep_left_first`.
  void clear_sides(bool keep_left_first);
  void Command3_Click();  // one step of the fraction view
  // The text of right-side cell `index` as the row shows it lying flat: a stacked fraction's
  // numerator with the "/" that stacking took from it (saving writes the row so).
  QString flat_right_text(int index) const;
  void L_keisu_Click(int index);
  void R_keisu_Click(int index);

  // Saving, opening and deleting equations (form1_storage.cpp).
  void sav_Click();      // "保存": loads the save window
  void akeru_Click();    // "読み出し": lists the saved equations in Frame3
  Form5* form5() const;  // the save window while it is open, otherwise null
  OpenPanel& open_panel() const { return *open_panel_; }

  // The PP panel (form1_pp.cpp; the panel itself in pp/).
  void pp_Click();  // "PPファイル": shows Frame2

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_design();  // the controls as designed (form1_design.cpp)
  void build_menus();   // the menu bar (form1_menus.cpp)
  void set_client_height(int twips);
  void Form_Load();  // start-up before the first show (form1_startup.cpp)
  void connect_handlers();

  Program& program_;
  QWidget* client_;

  // Entering values and computing (form1_entry.cpp, form1_compute.cpp, form1_history.cpp).
  void connect_entry_handlers();
  void connect_compute_handlers();
  void connect_history_handlers();
  bool left_fixed_mode() const;
  bool commit_value();  // false when the typed text was refused
  // The dependent variables from their expressions, after variable slot `changed` took a new
  // value.
  void recompute_dependent_variables(int changed);
  void store_linked_value(int var, float value);
  void load_side(std::uint8_t side);
  void compute_right_side();
  // value_text of an engine result, or the failure text when the engine stopped on no number.
  QString result_text(float value) const;
  bool unknown_in_one_term(int unknown) const;
  // Evaluates, messages shown, each side that does not hold the unknown; true when one of them
  // shows a message or has no value.
  bool known_side_fails(int unknown);
  void add_history_line(const QString& line);
  std::uint8_t selected_var_ = 0;
  std::int16_t next_unknown_ = 0;
  std::uint8_t unknown_side_ = 0;

  // Solving by search where the inversion cannot undo the shape (form1_search.cpp).
  bool inversion_solves(int unknown);  // loads the unknown's side to look at its shape
  void solve_unknown_by_search(int unknown);
  // Answer shows `text`; its tooltip lists the roots of a search, and is empty for any other
  // answer.
  void show_answer(const QString& text, const QString& roots = {});
  // What the history line adds after the answer: the roots of the last computation besides the
  // one shown, empty when it saw none.
  QString roots_note_;
  bool found_no_solution_ = false;
  bool answered_ = false;

  // The equation band and the fraction view (form1_display.cpp, form1_fraction.cpp,
  // form1_cell_index.cpp).
  void connect_display_handlers();
  void hide_fraction_lines();
  void print_on_background(const QString& line);
  std::uint8_t frac_step_ = 0;   // the fraction the next click handles, from 0
  std::int16_t frac_phase_ = 0;  // 0: the next click stacks; -1: it puts back
  // The right-side cells whose "/" stacking took and putting back has not yet given back.
  std::set<int> slash_taken_;
  BackgroundText* background_text_ = nullptr;  // made at the first line written

  // Saving, opening and deleting equations (form1_storage.cpp).
  void connect_storage_handlers();
  OpenPanel* open_panel_ = nullptr;  // a child of the window, made with its handlers

  // The PP panel (form1_pp.cpp).
  void connect_pp_handlers();
  pp::PpPanel* pp_panel_ = nullptr;  // a child of Frame2, made with its handlers
};

}  // namespace zarukusu
