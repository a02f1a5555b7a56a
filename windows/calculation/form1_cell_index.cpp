// A click on a cell of the equation band writes the cell's index onto the window's background,
// one line per click.

#include <QString>

#include "windows/calculation/background_text.h"
#include "windows/calculation/form1.h"

namespace zarukusu {

void Form1::L_keisu_Click(int index) {
  print_on_background(QString::number(index));
}

void Form1::R_keisu_Click(int index) {
  print_on_background(QString::number(index));
}

void Form1::print_on_background(const QString& line) {
  if (background_text_ == nullptr) background_text_ = new BackgroundText(client_);
  background_text_->print(line);
}

}  // namespace zarukusu
