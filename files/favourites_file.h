#pragma once

// The favourites file: one record a favourite variable (name, detail, value), in list order,
// with no header and no count.

#include <QString>
#include <vector>

namespace zarukusu::files {

struct Favourite {
  QString name;
  QString detail;
  double value = 0;
  bool operator==(const Favourite&) const = default;
};

inline constexpr const char* kFavouritesFile = "hensu";

struct FavouritesRead {
  std::vector<Favourite> favourites;  // every record read whole, in file order
  // Why the file could not be read to its end; empty when it was, or when there is no file.
  QString problem;
  // The file was read to its end but for a last record cut short by a crash, set aside.
  bool cut_record_dropped = false;
};

// Reads the records one by one and stops at the first that cannot be read, keeping those
// before it. A missing file is an empty list. A last line without a line end is a record cut
// short: it is set aside, not read. Each value is read as the mode keeps it
// (RecordReader::number_in_mode), whichever mode wrote it: outside the double-precision mode it
// is rounded to a float, and a finite value beyond the range of a float cannot be read.
FavouritesRead read_favourites(const QString& path, bool precise);

// Replaces the file with the given list, or leaves it as it was: throws files::RecordError
// (a text the notation cannot hold, a file that cannot be written) before anything is replaced.
// In the double-precision mode each value is written with every digit; otherwise as the
// shortest text of its float.
void write_favourites(const QString& path, const std::vector<Favourite>& favourites, bool precise);

}  // namespace zarukusu::files
