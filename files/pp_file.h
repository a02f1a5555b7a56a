#pragma once

#include <QString>
#include <optional>

#include "files/record_file.h"

namespace zarukusu::files {

// The file of a typed PP file name: the name with ".pp" appended, in the current directory.
QString pp_file_path(const QString& name);

// The label of a record: "p" and its number.
QString pp_record_label(int record_no);

// A PP file being written: one record per computed value, ("p" + the record number, the value,
// the result), in the delimited record notation.
class PpFile {
 public:
  enum class Mode {
    Replace,  // a continuous run: created, or an old file replaced
    Append,   // a one-point run: added to the end, created if missing, under the file's lock
  };

  // Throws files::RecordError when the file cannot be created or opened.
  PpFile(const QString& path, Mode mode);

  // A step without a finite result has an empty text where the result stands, which no reader
  // of the file can take for a number. Throws files::RecordError.
  void write(int record_no, double value, std::optional<double> result);
  // Keeps what was written; without it the file stays as it was. Throws files::RecordError, or
  // files::FileInUse when another program holds the file for longer than a change waits.
  void close();

 private:
  QString path_;
  Mode mode_;
  files::RecordFile file_;
};

}  // namespace zarukusu::files
