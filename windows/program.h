#pragma once

#include <QString>
#include <memory>
#include <span>

#include "engine/engine.h"
#include "files/expression_file.h"
#include "platform/message_box.h"
#include "windows/calculation/band_row.h"
#include "windows/session.h"
#include "windows/settings.h"
#include "windows/variables/variable_windows.h"
#include "windows/window_places.h"
#include "windows/window_zoom.h"

namespace zarukusu {

class Form1;
class Form2;
struct OpenedEquation;

// Owns the session, the shared record in it, and every window. Form1 is made with the Program, its
// hidden parts right after its first frame; Form2 on first use and then only hidden and shown
// again.
class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void start();  // shows Form1, before its hidden parts are built
  // Ends the program at once: the event loop is left without asking any window to close, and
  // the windows go with the Program.
  void end();

  // The record lives in the session (windows/session.h), with all else the person set.
  Module1& record() { return session_.record(); }
  const Module1& record() const { return session_.record(); }
  Session& session() { return session_; }
  const Session& session() const { return session_; }
  Messages& messages() { return messages_; }
  // The calculation window with all its parts built: whoever reaches it from outside may look
  // for any of its controls.
  Form1& form1();
  Form2& form2();  // created (not shown) on first reference
  bool form2_loaded() const { return form2_ != nullptr; }

  // Posts the equation the keypad built to the calculation window, its sides written in one
  // line: a rule, "left=right" and the variables line to the history, the variable buttons
  // named as the keys are. Returns the variables line (program_equations.cpp).
  QString post_equation(const QString& left, const QString& right);
  // Puts an opened equation in place of the one on display: the record, both rows, the mode,
  // the variable buttons and keys, and the three history lines; false (and told) when the
  // record refuses the file.
  bool open_equation(const OpenedEquation& opened);

  // Toggles the left-side-fixed mode and brings both windows into line.
  void set_left_fixed_mode();
  // Both windows show the mode the record holds.
  void show_left_fixed_mode();
  // The record is in the left-side-fixed mode.
  bool left_fixed() const;

  // Turns the double-precision mode on or off, reads every typed number and variable value again
  // as the new mode keeps it, recomputes the dependent variables, keeps the choice for the next
  // start and shows the mode (precise_mode.cpp).
  void set_precise_mode(bool on);
  // The record computes in 64-bit doubles.
  bool precise() const;

  // The zoom of every window, in percent: "拡大" and "縮小" step it through the zoom steps,
  // "標準の大きさ" takes it back to 100; kept for the next start.
  int zoom() const { return window_zoom_.zoom(); }
  void set_zoom(int zoom);

  // The work one window's handler does in another (program_windows.cpp).
  // A side committed on the keypad, shown on the calculation window's band.
  void show_right_side(std::span<const BandCell> cells);
  void show_left_side(std::span<const BandCell> cells);
  // "戻す" has taken both sides back: the band keeps only the mode's placeholder, and neither
  // the fraction key nor "式をコピー" works.
  void show_equation_taken_back();
  void bring_calculation_forward();
  // "式の組み立て": the keypad in front; with an equation on display its "戻す" can take it back.
  void open_keypad(bool equation_on_display);
  // The calculation window closed by the person: the keypad goes with it and the program ends.
  void calculation_window_closed();
  // Both main windows take input, or neither does (while a dialog or a run holds them).
  void set_windows_enabled(bool enabled);
  // A variable named outside the keypad: its key, the session and the record's count follow.
  void name_variable(int slot, const QString& name);
  // A value stored outside the value box reaches the equation and the box.
  void variable_value_changed(int slot);
  // The equation on display as an expression file keeps it.
  files::ExpressionFile shown_equation();
  // The keypad's expression in one line, nothing after its current term.
  QString finished_expression_text();

  // The variable settings and substitution windows, loaded at each opening.
  VariableWindows& variable_windows() { return variable_windows_; }

 private:
  Settings settings_;
  WindowPlaces window_places_{settings_};
  WindowZoom window_zoom_{settings_};
  Session session_;
  platform::MessageBoxMessages messages_;
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  // Destroyed after the body of ~Program has let Form2 and Form1 go.
  VariableWindows variable_windows_{*this};
};

}  // namespace zarukusu
