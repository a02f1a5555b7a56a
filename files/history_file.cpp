/*
 * Reads, makes storable and rewrites the history file, whose records each hold one text.
 * read_history walks a RecordReader over the whole file, and storable_history_line turns any line
 * into one the notation can hold before HistoryFile writes it through RecordFile. HistoryFile
 * appends under the shared file lock, or rewrites the file whole when the cap would be passed.
 * set_aside_unreadable renames a file that cannot be read out of the way.
 */
#include "files/history_file.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

#include "files/record_file.h"
#include "files/record_notation.h"
#include "files/shared_file_lock.h"

namespace zarukusu::files {

namespace {

constexpr QChar kQuoteStandIn(0xFF02);  // "＂", the full-width double quote
const QString kSetAsideSuffix = QStringLiteral(".unreadable");

RecordWriter record_of(const QString& line) {
  RecordWriter record;
  record.text(storable_history_line(line));
  return record;
}

// A symbolic link whose target is missing is not seen by exists(), so isSymLink() is checked as
// well: such a name still counts as taken.
bool taken(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

}  // namespace

HistoryRead read_history(const QString& path) {
  HistoryRead read;
  if (!taken(path)) return read;
  RecordReader reader = RecordReader::from_file(path);
  while (!reader.at_end()) {
    read.lines << reader.text();
    reader.end_record();
  }
  read.cut_record_dropped = reader.cut_record_dropped();
  return read;
}

QString storable_history_line(const QString& line) {
  QString stored;
  stored.reserve(line.size());
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    // A whole surrogate pair is copied as it stands, and i skips its low half.
    if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
      stored += c;
      stored += line[++i];
    } else if (c.isSurrogate()) {
      stored += QChar(QChar::ReplacementCharacter);
    } else if (c == QLatin1Char(notation::kQuote)) {
      stored += kQuoteStandIn;
    } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      stored += QLatin1Char(' ');
    } else {
      stored += c;
    }
  }
  return stored;
}

QString set_aside_unreadable(const QString& path) {
  const QString base = path + kSetAsideSuffix;
  for (int number = 1;; ++number) {
    // The names tried run "x.unreadable", then "x.unreadable.2", then "x.unreadable.3".
    const QString aside = number == 1 ? base : base + QLatin1Char('.') + QString::number(number);
    if (taken(aside)) continue;
    QFile file(path);
    if (file.rename(aside)) return aside;
    // Another program may have taken the name in between: the next one is tried.
    if (!taken(aside)) {
      throw RecordError(path.toStdString() + ": cannot be renamed to " + aside.toStdString() +
                        ": " + file.errorString().toStdString());
    }
  }
}

HistoryFile::HistoryFile(QString path, qsizetype kept) : path_(std::move(path)), kept_(kept) {}

void HistoryFile::append(const QStringList& lines) {
  if (lines.isEmpty()) return;
  const SharedFileLock lock(path_);
  // The file as it is now, not as this program last left it: another program may have added
  // lines or emptied it. The append reads it whole all the same, to find its whole records.
  QStringList all = read_history(path_).lines;
  // With kept 1000, a file of 998 lines and 5 new ones, 1003 > 1000, so the last 1000 of the
  // joined 1003 lines are written as a replacement.
  if (all.size() + lines.size() > kept_) {
    all += lines;
    replace(all.sliced(all.size() - kept_));
    return;
  }
  RecordFile file(path_, RecordFile::Mode::Append);
  for (const QString& line : lines) file.write(record_of(line));
  file.commit();
}

void HistoryFile::clear() {
  const SharedFileLock lock(path_);
  replace({});
}

// The callers hold the file's lock over this rewrite.
void HistoryFile::replace(const QStringList& lines) {
  RecordFile file(path_, RecordFile::Mode::Replace);
  for (const QString& line : lines) file.write(record_of(line));
  file.commit();
}

}  // namespace zarukusu::files
