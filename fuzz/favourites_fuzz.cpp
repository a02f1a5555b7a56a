// Arbitrary bytes read as the favourites file in either mode. Every favourite read whole is
// kept, and the list read is written back in its mode as a file that reads as the same list
// without a problem. The float mode is the stricter reader: it reads the favourites the double
// mode reads, up to the first whose value no float holds, each value the float of the other's
// at most one float apart (the one is rounded once from the text, the other from the double
// nearest it).

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "files/favourites_file.h"
#include "files/record_file.h"
#include "fuzz/input_file.h"

namespace {

using zarukusu::files::Favourite;

// Values compared as stored: a NaN equals any NaN.
bool same_value(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// A value of the float mode beside the same text read by the double mode.
bool float_of(double as_float, double as_double) {
  if (std::isnan(as_float) || std::isnan(as_double))
    return std::isnan(as_float) && std::isnan(as_double);
  if (static_cast<double>(static_cast<float>(as_float)) != as_float) return false;  // not a float
  const float rounded = static_cast<float>(zarukusu::value_in_mode(as_double, false));
  const auto f = static_cast<float>(as_float);
  return (f == rounded && std::signbit(f) == std::signbit(rounded)) ||
         f == std::nextafter(rounded, std::numeric_limits<float>::infinity()) ||
         f == std::nextafter(rounded, -std::numeric_limits<float>::infinity());
}

bool same_list(const std::vector<Favourite>& a, const std::vector<Favourite>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].detail != b[i].detail || !same_value(a[i].value, b[i].value))
      return false;
  }
  return true;
}

// The list is written back in the mode it was read in and reads as the same.
void check_written_back(const zarukusu::files::FavouritesRead& read, bool precise) {
  const auto& files = zarukusu::fuzz::InputFiles::instance();
  try {
    const QString copy = files.path("copy");
    zarukusu::files::write_favourites(copy, read.favourites, precise);
    const zarukusu::files::FavouritesRead again = zarukusu::files::read_favourites(copy, precise);
    if (!again.problem.isEmpty() || !same_list(again.favourites, read.favourites)) std::abort();
  } catch (const zarukusu::files::RecordError&) {
    std::abort();  // a favourite that was read could not be written back
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = zarukusu::fuzz::InputFiles::instance().write("hensu", data, size);
  const zarukusu::files::FavouritesRead as_float = zarukusu::files::read_favourites(path, false);
  const zarukusu::files::FavouritesRead as_double = zarukusu::files::read_favourites(path, true);
  check_written_back(as_float, false);
  check_written_back(as_double, true);

  if (as_float.favourites.size() > as_double.favourites.size()) std::abort();
  if (as_float.problem.isEmpty() &&
      (!as_double.problem.isEmpty() || as_float.favourites.size() != as_double.favourites.size() ||
       as_float.cut_record_dropped != as_double.cut_record_dropped)) {
    std::abort();
  }
  for (std::size_t i = 0; i < as_float.favourites.size(); ++i) {
    const Favourite& f = as_float.favourites[i];
    const Favourite& d = as_double.favourites[i];
    if (f.name != d.name || f.detail != d.detail || !float_of(f.value, d.value)) std::abort();
  }
  return 0;
}
