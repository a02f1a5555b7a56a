#include "windows/assembly/form2.h"

#include "windows/program.h"

namespace zarukusu {

Form2::Form2(Program& program) : program_(program) {
  setObjectName("Form2");
  setWindowTitle(QStringLiteral("ザルクス＜組み立て部＞"));
}

}  // namespace zarukusu
