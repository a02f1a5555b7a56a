#include "platform/number_text.h"

namespace zarukusu::platform {

std::string number_text(const QString& typed) {
  return typed.normalized(QString::NormalizationForm_KC).toStdString();
}

}  // namespace zarukusu::platform
