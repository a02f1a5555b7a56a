#include <QApplication>

#include "windows/program.h"
#include "windows/program_icon.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Every window of the program, dialogs and message boxes included, carries the icon.
  QApplication::setWindowIcon(zarukusu::program_icon());
  zarukusu::Program program;
  program.start();
  return application.exec();
}
