#include "windows/variables/variable_windows.h"

#include "windows/variables/form3.h"
#include "windows/variables/form4.h"

namespace zarukusu {

VariableWindows::~VariableWindows() {
  // A closed window may still wait for its deferred deletion; deleting it now drops that too.
  delete form3_.data();
  delete form4_.data();
}

void VariableWindows::show_form3() {
  // A window closed earlier may still wait for its deletion: it goes now, and a fresh one loads.
  delete form3_.data();
  form3_ = new Form3(program_);
  form3_->setAttribute(Qt::WA_DeleteOnClose);
  form3_->setWindowModality(Qt::ApplicationModal);
  form3_->show();
  form3_->activateWindow();  // typing goes to the new window at once
}

void VariableWindows::show_form4() {
  delete form4_.data();
  form4_ = new Form4(program_);
  form4_->setAttribute(Qt::WA_DeleteOnClose);
  form4_->show();
  form4_->activateWindow();
}

Form3* VariableWindows::form3() const {
  return form3_ != nullptr && form3_->isVisible() ? form3_.data() : nullptr;
}

Form4* VariableWindows::form4() const {
  return form4_ != nullptr && form4_->isVisible() ? form4_.data() : nullptr;
}

}  // namespace zarukusu
