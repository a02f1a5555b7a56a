/*
 * True only for a text without a double quote, CR or LF, whose UTF-16 is valid.
 */
#include "files/storable_text.h"

#include "files/record_notation.h"

namespace zarukusu::files {

bool is_storable_text(const QString& text) {
  return !text.contains(QLatin1Char(files::notation::kQuote)) &&
         !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) &&
         text.isValidUtf16();
}

}  // namespace zarukusu::files
