#include "platform/number_text.h"

namespace zarukusu::platform {

std::string number_text(const QString& typed) {
  QString text = typed.normalized(QString::NormalizationForm_KC);
  // NFKC keeps two dashes that stand for minus in a number box: the minus sign, and the long
  // vowel mark that the input method's hiragana mode types for the minus key.
  text.replace(QChar(0x2212), QLatin1Char('-'));
  text.replace(QChar(0x30FC), QLatin1Char('-'));
  return text.toStdString();
}

}  // namespace zarukusu::platform
