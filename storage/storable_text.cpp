/*
 * Tells whether text fits the record notation: no quote mark, carriage return or line feed, and
 * valid UTF-16.
 */
#include "storage/storable_text.h"

#include "platform/record_notation.h"

namespace zarukusu::storage {

bool is_storable_text(const QString& text) {
  return !text.contains(QLatin1Char(platform::notation::kQuote)) &&
         !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) &&
         text.isValidUtf16();
}

}  // namespace zarukusu::storage
