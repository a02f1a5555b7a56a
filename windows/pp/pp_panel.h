#pragma once

#include <QGroupBox>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/bound_control.h"
#include "platform/designed_window.h"
#include "platform/events.h"
#include "windows/pp/pp_views.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zarukusu {
class Form1;
class Program;
}  // namespace zarukusu

namespace zarukusu::pp {

struct PpRange;

// The indexes of the option buttons ModeOption: one value, or a range stepped through.
inline constexpr int kOnePoint = 1;
inline constexpr int kContinuous = 2;

// The panel Frame2 "PPファイル作成" of the calculation window. It steps one variable of the
// equation over a range (or sets it to one value), pushes each value through the window's own
// value box Text1 and its Enter handling, so that each result is what typing the value would
// give, and writes the value and the result to a PP file.
class PpPanel : public QObject, private platform::DesignedControls {
 public:
  // Drives the controls of `frame`, the window's Frame2, and goes with it.
  PpPanel(Program& program, Form1& form1, QGroupBox& frame);

  // Handlers.
  void pp_Click();  // the menu item "PPファイル": the panel in front and shown
  void ModeOption_Click(int index);
  void Command6_Click();  // "変数": the next shown variable button
  void Text2_Change();
  void Text2_KeyPress(int& key_ascii);  // Enter: on to Text3, or runs when it is hidden
  // Enter in Text3 moves on to Text4 (connect_handlers).
  void Text4_KeyPress(int& key_ascii);  // Enter: runs, as "GO!"
  void Command7_Click();                // "GO!" (pp_run.cpp)
  void Command8_Click();                // "Cancel"

  // The views of the PP files (the calculation window's): a continuous run shows its table
  // there, a one-point run adds its row to an open view of its file.
  PpViews& views();
  // The panel is on display, from its menu item to "Cancel".
  bool is_open() const { return open_; }

 private:
  void connect_handlers();
  bool variable_picked() const;  // "変数" shows a variable's name

  // The runs (pp_run.cpp), once the file name and the boxes were taken.
  void begin_run();  // warns when no variable was picked, and numbers the records from 1
  void continuous_run(const QString& path, const PpRange& range);
  void one_point_run(const QString& path, const QString& typed, double value);

  Program& program_;
  Form1& form1_;
  QGroupBox& frame_;
  // The controls the handlers use, by their designed names.
  platform::BoundControl<QPushButton> Command6_{frame_, "Command6"};
  platform::BoundControl<QPushButton> Command7_{frame_, "Command7"};
  platform::BoundControl<QPushButton> Command8_{frame_, "Command8"};
  platform::BoundControl<QLabel> Label2_{frame_, "Label2"};
  platform::BoundControl<QLineEdit> Text2_{frame_, "Text2"};
  platform::BoundControl<QLineEdit> Text3_{frame_, "Text3"};
  platform::BoundControl<QLineEdit> Text4_{frame_, "Text4"};
  platform::BoundControl<QLineEdit> Text5_{frame_, "Text5"};
  platform::BoundArray<QRadioButton, 3> ModeOption_{frame_, "ModeOption"};
  std::int16_t pp_var_cursor_ = 0;  // the variable button "変数" picks next
  // "連続変化" is chosen: the range boxes show, and Enter in the value box moves on to them.
  bool continuous_ = false;
  bool open_ = false;
  bool variable_picked_ = false;   // "変数" has picked a variable since the panel was closed
  std::uint8_t pp_record_no_ = 0;  // the number of the next record of a run
};

}  // namespace zarukusu::pp
