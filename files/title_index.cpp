/*
 * Reads, appends to and rewrites the title index, one record per entry holding two quoted texts,
 * the title and then the file. Both writers build their records through entry_record before the
 * file is opened, so a text that RecordWriter refuses throws, naming the index, before that call
 * opens the file. Reading insists that each record holds exactly those two texts.
 */
#include "files/title_index.h"

#include <QFileInfo>

#include "files/record_file.h"

namespace zarukusu::files {

namespace {

RecordWriter entry_record(const QString& path, const TitleEntry& entry) {
  RecordWriter record;
  try {
    record.text(entry.title).text(entry.file);
  } catch (const RecordError& error) {
    throw RecordError(path.toStdString() + ": cannot be written: " + error.what());
  }
  return record;
}

}  // namespace

std::vector<TitleEntry> read_title_index(const QString& path, bool* cut_record_dropped) {
  std::vector<TitleEntry> entries;
  // Cleared first, so a caller sees false when no index exists.
  if (cut_record_dropped != nullptr) *cut_record_dropped = false;
  // A broken link or nothing at all: no equation was saved here yet.
  if (!QFileInfo::exists(path)) return entries;
  RecordReader in = RecordReader::from_file(path);
  while (!in.at_end()) {
    TitleEntry entry;
    entry.title = in.text();
    entry.file = in.text();
    in.end_record();
    entries.push_back(entry);
  }
  if (cut_record_dropped != nullptr) *cut_record_dropped = in.cut_record_dropped();
  return entries;
}

void append_title(const QString& path, const TitleEntry& entry) {
  const RecordWriter record = entry_record(path, entry);  // refused before the file is opened
  RecordFile out(path, RecordFile::Mode::Append);
  out.write(record);
  out.commit();
}

void write_title_index(const QString& path, const std::vector<TitleEntry>& entries) {
  std::vector<RecordWriter> records;
  // All records are built first, so a single unstorable entry refuses the whole rewrite before the
  // file is opened.
  for (const TitleEntry& entry : entries) records.push_back(entry_record(path, entry));
  RecordFile out(path, RecordFile::Mode::Replace);
  for (const RecordWriter& record : records) out.write(record);
  out.commit();
}

}  // namespace zarukusu::files
