#pragma once

// The history kept across starts in the file "History" of the working folder: read once at
// start, every line the history list takes appended as it comes, emptied on request. A file that
// cannot be read never blocks the start: it is set aside with a message and the history starts
// anew.

#include <QString>
#include <QStringList>
#include <optional>

#include "files/history_file.h"

namespace zarukusu {

class KeptHistory {
 public:
  // Reads the file; tells and sets aside one that cannot be read. Without a file that can be
  // written (it could neither be read nor set aside) this run keeps no history.
  void load();
  // The lines of the earlier starts, once: the list shows them as if just added.
  QStringList take_stored_lines();
  // Not told when it fails: the line stays in the list, the file keeps its whole records and
  // the next line tries again.
  void append(const QStringList& lines);
  // Tells when the file could not be emptied.
  void clear();

 private:
  QStringList stored_;
  std::optional<files::HistoryFile> file_;
};

}  // namespace zarukusu
