#pragma once

#include <QString>

#include "platform/bound_control.h"
#include "platform/designed_window.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace zarukusu {

class Program;

// The save window "式保存": saves the equation the calculation window shows under a title and a
// file name, writing the expression file and then adding the title to the title index. It is
// loaded afresh at each opening, shown without blocking the other windows, and unloaded when it
// closes.
class Form5 : public platform::DesignedWindow<QDialog> {
  Q_OBJECT

 public:
  // A child of the calculation window: kept above it and out of the task bar.
  explicit Form5(Program& program);
  ~Form5() override;

  // What the two boxes hold, as the last change left it.
  const QString& save_title() const { return save_title_; }
  const QString& save_file_name() const { return save_file_name_; }

  // Handlers.
  void Text1_Change();
  void Text2_Change();
  // Enter in Text1 moves on to Text2 (connect_handlers).
  void Text2_KeyPress(int& key_ascii);  // Enter: saves as "保存"
  void Command1_Click();                // "保存"
  void Command2_Click();                // "もどる"

 private:
  void build_design();  // form5_design.cpp
  void connect_handlers();
  // Shows why the boxes cannot be saved under, before anything is written.
  bool names_refused() const;

  Program& program_;
  // The controls the handlers use, by their designed names.
  platform::BoundControl<QPushButton> Command1_{*this, "Command1"};
  platform::BoundControl<QPushButton> Command2_{*this, "Command2"};
  platform::BoundControl<QLineEdit> Text1_{*this, "Text1"};
  platform::BoundControl<QLineEdit> Text2_{*this, "Text2"};
  QString save_title_;
  QString save_file_name_;
};

}  // namespace zarukusu
