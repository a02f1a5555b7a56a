#pragma once

#include <QPointer>

namespace zarukusu {

class Program;
class Form3;
class Form4;

// The variable settings window Form3 and the variable substitution window Form4. Each opening
// loads a fresh window; closing one unloads it, so the next opening starts afresh.
class VariableWindows {
 public:
  explicit VariableWindows(Program& program) : program_(program) {}
  ~VariableWindows();  // a window still open goes with the program
  VariableWindows(const VariableWindows&) = delete;
  VariableWindows& operator=(const VariableWindows&) = delete;

  // Modal: the calculation and assembly windows stay disabled until it closes.
  void show_form3();
  // Without blocking; a substitution window already open gives way to the new one.
  void show_form4();

  // The window while it is open, otherwise null.
  Form3* form3() const;
  Form4* form4() const;

 private:
  Program& program_;
  QPointer<Form3> form3_;
  QPointer<Form4> form4_;
};

}  // namespace zarukusu
