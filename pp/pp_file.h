#pragma once

#include <QString>
#include <optional>

#include "platform/record_file.h"

namespace zarukusu::pp {

// The file of a typed PP file name: the name with ".pp" appended, in the current directory.
QString pp_file_path(const QString& name);

// Why a typed PP file name cannot be used, as the message that says so; empty when it can.
// An empty name, and a name that would lead out of the current directory; the names of the
// program's own data files are kept for those files.
QString pp_name_refusal(const QString& name);

// The label of a record: "p" and its number.
QString pp_record_label(int record_no);

// What a run says when its file cannot be created, opened or written.
QString pp_file_failure(const QString& path);

// A PP file being written: one record per computed value, ("p" + the record number, the value,
// the result), in the delimited record notation.
class PpFile {
 public:
  enum class Mode {
    Replace,  // a continuous run: created, or an old file replaced
    Append,   // a one-point run: added to the end, created if missing
  };

  // Throws platform::RecordError when the file cannot be created or opened.
  PpFile(const QString& path, Mode mode);

  // A step without a finite result has an empty text where the result stands, which no reader
  // of the file can take for a number. Throws platform::RecordError.
  void write(int record_no, double value, std::optional<double> result);
  // Keeps what was written; without it the file stays as it was. Throws platform::RecordError.
  void close();

 private:
  platform::RecordFile file_;
};

}  // namespace zarukusu::pp
