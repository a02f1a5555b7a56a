#pragma once

#include <QWidget>

namespace zarukusu {

class Program;

// The calculation window, the main window of the program.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(Program& program);

 private:
  Program& program_;
};

}  // namespace zarukusu
