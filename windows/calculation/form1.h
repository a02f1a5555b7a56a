#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/module1.h"
#include "engine/solve_equation.h"
#include "files/expression_file.h"
#include "platform/bound_control.h"
#include "platform/designed_window.h"
#include "platform/zoom.h"
#include "windows/calculation/band_row.h"
#include "windows/calculation/fraction_steps.h"
#include "windows/calculation/kept_history.h"
#include "windows/calculation/last_answer.h"
#include "windows/pp/pp_views.h"

class QAction;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zarukusu {
namespace platform {
class DeferredParts;
class LineControl;
}  // namespace platform

class Program;
class BackgroundText;
class Form5;      // windows/storage/form5.h
class OpenPanel;  // windows/storage/open_panel.h
namespace pp {
class PpPanel;  // windows/pp/pp_panel.h
}  // namespace pp

inline const QString kForm1Caption = QStringLiteral("ザルクス＜計算部＞");

// The calculation window, the main window of the program. Its controls live on the client
// area (the central widget) and are placed in twips from its top left corner.
class Form1 : public platform::DesignedWindow<QMainWindow>, public platform::ZoomFollower {
  Q_OBJECT

 public:
  explicit Form1(Program& program);
  ~Form1() override;

  // Builds now, unless they are built already, the parts that do not show at start: the three
  // panels, the variable buttons past the first and the cells and lines of the band past the
  // first. They are otherwise built in the turn of the event loop after the window's first frame
  // (form1_startup.cpp); until then no look-up finds them.
  void build_hidden_parts();

  // Handlers.
  void Command11_Click();
  void default_Click();  // "左辺を固定"
  void precise_Click();  // "倍精度で計算する"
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
  void old_Click();           // "履歴表示"
  void Command9_Click();      // "Close"
  void Command10_Click();     // "Clear": the list only; the file keeps its lines
  void clearhistory_Click();  // "履歴を消す": the list and the file, when the person agrees
  void List2_DblClick();      // the line to the first free place of the two below the list
  void Takeout_Click(int index);
  // A value as the mode shows it (float_to_text of its float, or fifteen digits in the
  // double-precision mode), or the text saying that the computation failed when the value is not
  // a finite number.
  static QString value_text(double value, bool precise = false) {
    return LastAnswer::value_text(value, precise);
  }
  // A value stored for variable slot `var` outside the value box (the variable settings
  // window): it reaches every term linked to the variable and the dependent variables, as a
  // value typed into the box does, and the box shows it when that variable is the one chosen.
  void variable_value_changed(int var);
  // Gives `value` to the chosen variable as if typed into the value box and entered, and
  // returns the result as Answer shows it; none when the box refused the value or the
  // computation reached no number.
  std::optional<double> enter_value(const QString& value);
  // No variable is chosen for a value any more: the value box and its captions are emptied.
  void forget_chosen_variable();

  // The variable buttons as the session names and shows them (Session::button_name).
  void show_variable_buttons();
  // The name of the variable chosen for a value; empty when none is.
  QString chosen_variable_name() const;
  // The name of the unknown the equation is solved for, when it names a shown variable button;
  // empty in the left-side-fixed mode, where the right side is evaluated.
  QString unknown_name() const;
  // Posts an equation, its sides written in one line: a rule, "left=right" and the variables
  // line to the history, the variable buttons as the session posted them, and the equation
  // marked whole. Returns the variables line, "(a=1.5/b=2)".
  QString post_equation(const QString& left, const QString& right);
  // The fraction key beside "分数表示→" (Command3) and "式をコピー", enabled exactly while the
  // session has an equation on display whole.
  void show_equation_posted();
  // Shows the mode the record holds: the placeholder of the left side, the caption of the
  // unknown's button and the check mark of "左辺を固定".
  void show_mode();
  // Shows whether the record computes in doubles: the title's "（倍精度）", the check mark of
  // "倍精度で計算する" and the value box (precise_mode.cpp).
  void show_precision();
  // The zoom items of "表示" as the program's zoom allows them: no step beyond the last
  // (form1_zoom.cpp).
  void show_zoom();
  void zoomin_Click();     // "拡大"
  void zoomout_Click();    // "縮小"
  void zoomreset_Click();  // "標準の大きさ"
  // The equation band placed again at the new zoom.
  void zoom_changed() override;
  // The equation on display as an expression file keeps it (form1_shown_equation.cpp).
  files::ExpressionFile shown_equation() const;

  // The equation band and the fraction view (form1_display.cpp, form1_fraction.cpp,
  // form1_cell_index.cpp).
  using DisplayCell = BandCell;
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
  // Each side's row as it lies flat, whatever the fraction view stacked (saving writes it so).
  const BandRow& left_row() const { return left_row_; }
  const BandRow& right_row() const { return right_row_; }
  void L_keisu_Click(int index);
  void R_keisu_Click(int index);

  // Saving, opening and deleting equations (form1_storage.cpp).
  void sav_Click();               // "保存": loads the save window
  void akeru_Click();             // "読み出し": lists the saved equations in Frame3
  Form5* form5() const;           // the save window while it is open, otherwise null
  OpenPanel& open_panel() const;  // made with the hidden parts

  // The PP panel (form1_pp.cpp; the panel itself in windows/pp/).
  void pp_Click();  // "PPファイル": shows Frame2
  // The open views of PP files, listed by "PPファイルを見る" and filled by the panel's runs.
  pp::PpViews& pp_views() { return pp_views_; }

  // Copying (form1_copy.cpp).
  // The answer's selected text, or all of it; nothing before the first answer.
  void Answer_Copy();
  void List2_Copy();          // the selected history lines, top to bottom, one a line
  void copyequation_Click();  // "式をコピー": equation_line, when there is one
  // The complete equation on display in one line, "E=m・v^(2)/2"; in the left-side-fixed mode
  // the right side alone. Empty while no equation is complete.
  QString equation_line() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_design();  // the controls that show at start, as designed (form1_design.cpp)
  void build_panels();  // the three panels, as designed
  void build_menus();   // the menu bar (form1_menus.cpp)
  void Form_Load();     // start-up before the first show (form1_startup.cpp)
  void make_hidden_parts();
  void connect_handlers();
  void connect_zoom_handlers();
  // The handlers of the parts made after the first frame.
  void connect_hidden_part_handlers();
  platform::DeferredParts* hidden_parts_ = nullptr;

  Program& program_;
  // The controls the handlers use, by their designed names.
  platform::BoundControl<QLabel> Answer_{*this, "Answer"};
  platform::BoundControl<QPushButton> Command1_{*this, "Command1"};
  platform::BoundControl<QPushButton> Command2_{*this, "Command2"};
  platform::BoundControl<QPushButton> Command3_{*this, "Command3"};
  platform::BoundControl<QPushButton> Command9_{*this, "Command9"};
  platform::BoundControl<QPushButton> Command10_{*this, "Command10"};
  platform::BoundControl<QPushButton> Command11_{*this, "Command11"};
  platform::BoundControl<QGroupBox> Frame2_{*this, "Frame2"};
  platform::BoundControl<QGroupBox> Frame4_{*this, "Frame4"};
  platform::BoundControl<QLabel> Label4_{*this, "Label4"};
  platform::BoundControl<QLabel> Label5_{*this, "Label5"};
  platform::BoundControl<QLabel> Label6_{*this, "Label6"};
  platform::BoundControl<QListWidget> List2_{*this, "List2"};
  platform::BoundControl<QLineEdit> Text1_{*this, "Text1"};
  platform::BoundControl<QLineEdit> Text4_{*this, "Text4"};
  platform::BoundControl<QAction> akeru_{*this, "akeru"};
  platform::BoundControl<QAction> clearhistory_{*this, "clearhistory"};
  platform::BoundControl<QAction> copyequation_{*this, "copyequation"};
  platform::BoundControl<QAction> default_{*this, "default"};
  platform::BoundControl<QAction> end_{*this, "end"};
  platform::BoundControl<QAction> helpfile1_{*this, "helpfile1"};
  platform::BoundControl<QAction> helpfile2_{*this, "helpfile2"};
  platform::BoundControl<QAction> old_{*this, "old"};
  platform::BoundControl<QAction> pp_{*this, "pp"};
  platform::BoundControl<QAction> precise_{*this, "precise"};
  platform::BoundControl<QAction> ppview_{*this, "ppview"};
  platform::BoundControl<QAction> sav_{*this, "sav"};
  platform::BoundControl<QAction> version_{*this, "version"};
  platform::BoundControl<QAction> zoomin_{*this, "zoomin"};
  platform::BoundControl<QAction> zoomout_{*this, "zoomout"};
  platform::BoundControl<QAction> zoomreset_{*this, "zoomreset"};
  platform::BoundArray<QLabel, kCells> L_keisu_{*this, "L_keisu"};
  platform::BoundArray<QRadioButton, 3> ModeOption_{*this, "ModeOption"};
  platform::BoundArray<platform::LineControl, kCells> RLine_{*this, "RLine"};
  platform::BoundArray<QLabel, kCells> R_keisu_{*this, "R_keisu"};
  platform::BoundArray<QLabel, kCells> Takeout_{*this, "Takeout"};
  platform::BoundArray<QPushButton, kVarSlots> hensu_{*this, "hensu"};

  // Entering values and computing (form1_entry.cpp, form1_compute.cpp, form1_history.cpp).
  void connect_entry_handlers();
  void connect_hidden_entry_handlers();  // the variable buttons past the first
  void connect_compute_handlers();
  void connect_history_handlers();
  bool left_fixed_mode() const;
  // A value as the record's mode shows it.
  QString shown_value(double value) const;
  bool commit_value();          // false when the typed text was refused
  bool value_refused_ = false;  // the last Enter in the value box refused what it held
  void compute_right_side();
  void add_history_line(const QString& line);
  // The history of the earlier starts: read at load and put in the list when the list is made;
  // every line the list takes after them goes to the file (form1_history.cpp).
  KeptHistory kept_history_;
  void keep_history_lines(int first, int last);  // rows of List2
  // Which of the places Takeout(1) and Takeout(2) hold a line.
  std::array<bool, 3> takeout_held_{};
  // The unknown the computation and the right click of "変数選択" work on.
  int offered_unknown() const;
  // The caption of the unknown's button: "右辺" in the left-side-fixed mode, otherwise the
  // offered variable's name, or its own caption before an offer.
  QString unknown_caption() const;
  // Answer shows the session's last answer, its tooltip the roots of a search
  // (form1_compute.cpp).
  void show_answer();

  // The equation band and the fraction view (form1_display.cpp, form1_fraction.cpp,
  // form1_cell_index.cpp).
  void connect_display_handlers();
  void connect_hidden_display_handlers();  // the cells past the first
  void hide_fraction_lines();
  void print_on_background(const QString& line);
  BandRow left_row_;
  BandRow right_row_;
  FractionSteps fraction_steps_;
  // Both rows placed again at the window's zoom, the fraction view as it was.
  void place_rows_again();
  BackgroundText* background_text_ = nullptr;  // made at the first line written

  // Saving, opening and deleting equations (form1_storage.cpp).
  void connect_storage_handlers();
  void connect_open_panel();
  OpenPanel* open_panel_ = nullptr;  // a child of the window, made with the hidden parts

  // The PP panel (form1_pp.cpp).
  void connect_pp_handlers();
  void connect_pp_panel();
  pp::PpPanel* pp_panel_ = nullptr;  // a child of Frame2, made with the hidden parts
  pp::PpViews pp_views_{*this};

  // Copying (form1_copy.cpp).
  void connect_copy_handlers();
  // Ctrl+C in the panels' boxes and the history list; after the panels' own handlers.
  void connect_hidden_copy_handlers();
  void watch_box_copy_key(QLineEdit& box);
  void refresh_copy_equation();  // "式をコピー" is enabled exactly when there is a line to copy
  // The sides of the equation last posted, written in one line.
  QString equation_left_;
  QString equation_right_;
};

}  // namespace zarukusu
