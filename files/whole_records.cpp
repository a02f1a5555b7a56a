#include "files/whole_records.h"

#include <algorithm>

#include "files/texts.h"

namespace zarukusu::files {

qsizetype whole_records_length(QByteArrayView bytes) {
  const qsizetype last_end = std::max(bytes.lastIndexOf('\r'), bytes.lastIndexOf('\n'));
  if (last_end >= 0) return last_end + 1;
  // A file an editor saved empty with a byte order mark.
  return bytes == QByteArrayView("\xEF\xBB\xBF") ? bytes.size() : 0;
}

QString cut_record_dropped_text(const QString& file_name) {
  return text_of(kCutRecordDroppedText).arg(file_name);
}

}  // namespace zarukusu::files
