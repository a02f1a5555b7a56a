// Arbitrary bytes read as the history file, as the calculation window reads it at start. A file
// that is refused is set aside whole, its bytes under the new name. The lines of a file that is
// read are written back as a file that reads as the same lines; an append to the bytes as they
// are gives those lines with the new one after them (the newest that the cap keeps), whether the
// bytes ended in a record cut short or not. The same bytes as UTF-16 code units, any of them
// stray, make a line that is stored as a text the notation holds and reads back as stored.

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "files/history_file.h"
#include "files/record_file.h"
#include "files/storable_text.h"
#include "fuzz/input_file.h"

namespace {

using zarukusu::files::HistoryFile;
using zarukusu::files::HistoryRead;

// Small, so that appends pass it and the rewrite runs often.
constexpr qsizetype kKept = 4;

// Reads a file the program wrote: it must read whole, with no record set aside.
QStringList read_written(const QString& path) {
  const HistoryRead read = zarukusu::files::read_history(path);
  if (read.cut_record_dropped) std::abort();
  return read.lines;
}

void check_set_aside(const QString& path, const std::uint8_t* data, std::size_t size) {
  const QString aside = zarukusu::files::set_aside_unreadable(path);
  if (QFile::exists(path)) std::abort();
  QFile moved(aside);
  if (!moved.open(QIODevice::ReadOnly)) std::abort();
  const QByteArray bytes = moved.readAll();
  if (bytes.size() != static_cast<qsizetype>(size) ||
      (size > 0 && std::memcmp(bytes.constData(), data, size) != 0)) {
    std::abort();
  }
  moved.close();
  if (!QFile::remove(aside)) std::abort();  // the next input finds the name free again
}

void check_read(const QStringList& lines, const std::uint8_t* data, std::size_t size) {
  const auto& files = zarukusu::fuzz::InputFiles::instance();
  for (const QString& line : lines) {
    if (!zarukusu::files::is_storable_text(line)) std::abort();
    if (zarukusu::files::storable_history_line(line) != line) std::abort();
  }

  const QString copy = files.path("copy");
  QFile::remove(copy);
  HistoryFile(copy, lines.size() + 1).append(lines);
  if (read_written(copy) != lines) std::abort();

  const QString appended = files.write("appended", data, size);
  const QString added = QStringLiteral("\"a\"=1\r\nb=2");
  HistoryFile(appended, kKept).append({added});
  QStringList expected = lines;
  expected << zarukusu::files::storable_history_line(added);
  expected = expected.sliced(expected.size() - std::min(expected.size(), kKept));
  if (read_written(appended) != expected) std::abort();
}

void check_stored_line(const std::uint8_t* data, std::size_t size) {
  QString line(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
  std::memcpy(line.data(), data, (size / 2) * 2);
  const QString stored = zarukusu::files::storable_history_line(line);
  if (!zarukusu::files::is_storable_text(stored) || stored.size() != line.size()) std::abort();
  if (zarukusu::files::is_storable_text(line) && stored != line) std::abort();

  const QString path = zarukusu::fuzz::InputFiles::instance().path("line");
  QFile::remove(path);
  HistoryFile(path).append({line});
  if (read_written(path) != QStringList{stored}) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = zarukusu::fuzz::InputFiles::instance().write("History", data, size);
  try {
    HistoryRead read;
    try {
      read = zarukusu::files::read_history(path);
    } catch (const zarukusu::files::RecordError&) {
      check_set_aside(path, data, size);
      check_stored_line(data, size);
      return 0;
    }
    check_read(read.lines, data, size);
    check_stored_line(data, size);
  } catch (const zarukusu::files::RecordError&) {
    std::abort();  // a file the program wrote could not be read, or not be written
  }
  return 0;
}
