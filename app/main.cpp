#include <QApplication>

#include "windows/program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  zarukusu::Program program;
  program.start();
  return application.exec();
}
