#pragma once

// The history file: the lines of the calculation window's history, kept across starts. One
// record a line, one text field holding it, oldest first; appended to as lines are added, and
// never more than the newest kHistoryLinesKept.

#include <QString>
#include <QStringList>

namespace zarukusu::files {

inline constexpr const char* kHistoryFile = "History";
inline constexpr qsizetype kHistoryLinesKept = 1000;

struct HistoryRead {
  QStringList lines;  // every whole record, oldest first
  // The file ended in a record cut short by a crash, which was set aside.
  bool cut_record_dropped = false;
};

// Reads the whole file before anything is returned. A missing file holds no lines. Throws
// files::RecordError, naming the file, when it cannot be opened or is not UTF-8, or a record is
// anything but one text. A last line without a line end is set aside (see whole_records.h).
HistoryRead read_history(const QString& path);

// `line` as the file stores it. The notation has no way to write a double quote or a line end
// inside a text (files/storable_text.h), and a history line may hold anything a person typed or
// a file held. Such a line is kept with each of those characters replaced rather than left out,
// so that the file still holds every line in its place: a double quote by the full-width "＂",
// a line end by a blank, and half of a broken UTF-16 pair by U+FFFD. Any other line is stored
// as it is.
QString storable_history_line(const QString& line);

// Moves a file that cannot be read out of the way, beside itself: to its name with
// ".unreadable" appended, or with ".unreadable.2", ".unreadable.3" … when that name is taken.
// Returns the path it now has. Throws files::RecordError when it cannot be renamed.
QString set_aside_unreadable(const QString& path);

// The history file of a folder, as one program appends to it. Another program in the same folder
// may append to it or empty it too: each change holds the file's lock (shared_file_lock.h) and
// counts the lines the file holds then.
class HistoryFile {
 public:
  // The file at `path`, holding `kept` lines at most.
  explicit HistoryFile(QString path, qsizetype kept = kHistoryLinesKept);

  // Adds `lines` at the end (each through storable_history_line), flushed and synced to the disk;
  // the file is created when missing. An append that would pass the cap rewrites the file whole
  // with the newest `kept` lines instead, as a replacement: the old file stays until the new one
  // is complete. Throws files::RecordError (files::FileInUse when another program holds the file
  // for longer than a change waits; the file's own error when it cannot be read), and the file
  // then keeps the whole records it had.
  void append(const QStringList& lines);

  // Leaves the file empty, or as it was: throws files::RecordError.
  void clear();

 private:
  void replace(const QStringList& lines);

  QString path_;
  qsizetype kept_ = kHistoryLinesKept;
};

}  // namespace zarukusu::files
