// Arbitrary bytes read as a PP table, as the PP view opens any *.pp file of the working folder.
// The rows of a table that is read are written back as a table that reads as the same numbers;
// and a one-point run's append to the bytes as they are gives the rows read with its own row
// after them, whether the bytes ended in a record cut short or not.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "files/pp_file.h"
#include "files/pp_file_reader.h"
#include "fuzz/input_file.h"

namespace {

using zarukusu::files::PpRow;
using zarukusu::files::PpRows;

// The same number, a NaN for a NaN, and the sign of a zero kept.
bool same_number(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

bool same_numbers(const PpRow& a, const PpRow& b) {
  if (!same_number(a.value, b.value) || a.result.has_value() != b.result.has_value()) return false;
  return !a.result || same_number(*a.result, *b.result);
}

// Reads a table the program wrote: it must read whole, with no record set aside.
PpRows read_written(const QString& path) {
  bool cut_record_dropped = true;
  PpRows rows = zarukusu::files::read_pp_file(path, &cut_record_dropped);
  if (cut_record_dropped) std::abort();
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zarukusu::files::PpFile;
  const auto& files = zarukusu::fuzz::InputFiles::instance();
  PpRows rows;
  try {
    rows = zarukusu::files::read_pp_file(files.write("input.pp", data, size));
  } catch (const zarukusu::files::PpReadError&) {
    return 0;  // broken: refused whole
  }
  try {
    // A continuous run numbers its records itself.
    const QString copy = files.path("copy.pp");
    PpFile rewritten(copy, PpFile::Mode::Replace);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rewritten.write(static_cast<int>(i + 1), rows[i].value, rows[i].result);
    }
    rewritten.close();
    const PpRows again = read_written(copy);
    if (again.size() != rows.size()) std::abort();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (again[i].label != zarukusu::files::pp_record_label(static_cast<int>(i + 1)) ||
          !same_numbers(again[i], rows[i])) {
        std::abort();
      }
    }

    const QString appended = files.write("appended.pp", data, size);
    PpFile point(appended, PpFile::Mode::Append);
    const PpRow added{.label = zarukusu::files::pp_record_label(1), .value = 7, .result = 15};
    point.write(1, added.value, added.result);
    point.close();
    const PpRows after = read_written(appended);
    if (after.size() != rows.size() + 1) std::abort();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (after[i].label != rows[i].label || !same_numbers(after[i], rows[i])) std::abort();
    }
    if (after.back() != added) std::abort();
  } catch (const std::runtime_error&) {
    std::abort();  // a table that was read could not be written back, or not read again
  }
  return 0;
}
