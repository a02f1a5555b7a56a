#include "files/favourites_file.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "files/record_file.h"
#include "files/texts.h"
#include "files/whole_records.h"

namespace zarukusu::files {

namespace {

// The lines of the file without their ends (CR LF, LF or CR); a final line end starts no
// further line.
std::vector<QByteArray> split_lines(const QByteArray& bytes) {
  std::vector<QByteArray> lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    lines.push_back(bytes.sliced(start, end - start));
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

// One line holds one record. The reader sees the line on its own, so the place it names
// ("line 1", "record 1") is dropped; the caller names the line.
Favourite read_line(const QString& line, bool precise) {
  files::RecordReader reader = files::RecordReader::from_text(line);
  Favourite favourite;
  favourite.name = reader.text();
  favourite.detail = reader.text();
  favourite.value = reader.number_in_mode(precise);
  reader.end_record();
  return favourite;
}

QString reason(const files::RecordError& error) {
  static const QRegularExpression kPlace(QStringLiteral("^(line|record) 1: "));
  return QString::fromUtf8(error.what()).remove(kPlace);
}

}  // namespace

FavouritesRead read_favourites(const QString& path, bool precise) {
  FavouritesRead read;
  QFile file(path);
  if (!file.exists()) return read;
  if (!file.open(QIODevice::ReadOnly)) {
    read.problem = text_of(kFavouritesNotOpenedText).arg(file.errorString());
    return read;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    read.problem = text_of(kFavouritesNotReadText).arg(file.errorString());
    return read;
  }

  // Line by line, so that a damaged line keeps every favourite before it.
  const qsizetype whole = whole_records_length(bytes);
  const std::vector<QByteArray> lines = split_lines(bytes.first(whole));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto number = static_cast<qulonglong>(i + 1);
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString line = decode(lines[i]);
    if (decode.hasError()) {
      read.problem = text_of(kFavouritesLineNotUtf8Text).arg(number);
      return read;
    }
    try {
      read.favourites.push_back(read_line(line, precise));
    } catch (const files::RecordError& error) {
      read.problem = text_of(kFavouritesLineUnreadableText).arg(number).arg(reason(error));
      return read;
    }
  }
  read.cut_record_dropped = whole < bytes.size();
  return read;
}

void write_favourites(const QString& path, const std::vector<Favourite>& favourites, bool precise) {
  files::RecordFile file(path, files::RecordFile::Mode::Replace);
  for (const Favourite& favourite : favourites) {
    file.write(files::RecordWriter()
                   .text(favourite.name)
                   .text(favourite.detail)
                   .number_in_mode(favourite.value, precise));
  }
  file.commit();
}

}  // namespace zarukusu::files
