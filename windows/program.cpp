#include "windows/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThread>

#include "platform/fonts.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"

namespace zarukusu {

Program::Program() {
  // Every text the program shows is Japanese: its message boxes and dialogs take the designed
  // face at the desktop's size, and a text box made before it is given its own font lays its
  // text out in the face it will show, not in another loaded for that alone.
  QApplication::setFont(platform::designed_face(QApplication::font()));
  // The mode of the last run, before any window shows a number.
  record().precise = settings_.precise() ? kTrue : kFalse;
  form1_ = std::make_unique<Form1>(*this);
}

Program::~Program() {
  // Form2 refers to Form1; it goes first.
  form2_.reset();
  form1_.reset();
}

void Program::start() {
  form1_->show();
}

void Program::end() {
  // Only a running event loop can be left. Outside one (a handler called directly) there is
  // nothing to end, and exit() would make every later event loop of the thread return at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void Program::set_zoom(int zoom) {
  window_zoom_.set_zoom(zoom);
  form1_->show_zoom();
}

Form1& Program::form1() {
  form1_->build_hidden_parts();
  return *form1_;
}

Form2& Program::form2() {
  if (!form2_) form2_ = std::make_unique<Form2>(*this);
  return *form2_;
}

}  // namespace zarukusu
