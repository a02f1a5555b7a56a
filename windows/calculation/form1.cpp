#include "windows/calculation/form1.h"

#include "windows/program.h"

namespace zarukusu {

Form1::Form1(Program& program) : program_(program) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("ザルクス＜計算部＞"));
}

}  // namespace zarukusu
