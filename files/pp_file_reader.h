#pragma once

#include <QString>
#include <stdexcept>

#include "files/pp_rows.h"

namespace zarukusu::files {

// A PP file that cannot be read to its end; what() is the message for the person, in Japanese,
// naming the file and, where one is at fault, the record.
class PpReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every record of a PP file, read whole before anything is returned: a file broken anywhere
// gives no rows at all. Throws PpReadError. A last record cut short by a crash is set aside, the
// whole ones before it read; `cut_record_dropped`, where given, tells whether one was.
PpRows read_pp_file(const QString& path, bool* cut_record_dropped = nullptr);

}  // namespace zarukusu::files
