// Arbitrary bytes read as the favourites file. Every favourite read whole is kept, and the list
// read is written back as a file that reads as the same list without a problem.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/favourites_file.h"
#include "files/record_file.h"
#include "fuzz/input_file.h"

namespace {

using zarukusu::files::Favourite;

// Floats compared as stored: a NaN equals a NaN of the same bits.
bool same_float(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

bool same_list(const std::vector<zarukusu::files::Favourite>& a,
               const std::vector<zarukusu::files::Favourite>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].detail != b[i].detail || !same_float(a[i].value, b[i].value))
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& files = zarukusu::fuzz::InputFiles::instance();
  const zarukusu::files::FavouritesRead read =
      zarukusu::files::read_favourites(files.write("hensu", data, size));
  try {
    const QString copy = files.path("copy");
    zarukusu::files::write_favourites(copy, read.favourites);
    const zarukusu::files::FavouritesRead again = zarukusu::files::read_favourites(copy);
    if (!again.problem.isEmpty() || !same_list(again.favourites, read.favourites)) std::abort();
  } catch (const zarukusu::files::RecordError&) {
    std::abort();  // a favourite that was read could not be written back
  }
  return 0;
}
