#pragma once

#include <QWidget>

namespace zarukusu {

class Program;

// The assembly window: the keypad on which one side at a time is built.
class Form2 : public QWidget {
  Q_OBJECT

 public:
  explicit Form2(Program& program);

 private:
  Program& program_;
};

}  // namespace zarukusu
