// Arbitrary bytes read as the title index. An index that is read is written back, by rewriting
// and by appending its last entry, as a file that reads as the same entries; and an entry
// appended to the bytes as they are follows the entries read, whether the bytes ended in an
// entry cut short or not.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "files/record_file.h"
#include "files/title_index.h"
#include "fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarukusu::files;
  const auto& files = zarukusu::fuzz::InputFiles::instance();
  std::vector<zarukusu::files::TitleEntry> entries;
  try {
    entries = zarukusu::files::read_title_index(
        files.write(zarukusu::files::kTitleIndexName, data, size));
  } catch (const zarukusu::files::RecordError&) {
    return 0;  // malformed: refused whole
  }
  try {
    const QString copy = files.path("copy");
    if (entries.empty()) {
      zarukusu::files::write_title_index(copy, entries);
    } else {
      zarukusu::files::write_title_index(copy, {entries.begin(), entries.end() - 1});
      zarukusu::files::append_title(copy, entries.back());
    }
    if (zarukusu::files::read_title_index(copy) != entries) std::abort();

    const QString appended = files.write("appended", data, size);
    const zarukusu::files::TitleEntry added{"式", "f"};
    zarukusu::files::append_title(appended, added);
    bool cut_record_dropped = true;
    std::vector<zarukusu::files::TitleEntry> after =
        zarukusu::files::read_title_index(appended, &cut_record_dropped);
    if (cut_record_dropped || after.empty() || after.back() != added) std::abort();
    after.pop_back();
    if (after != entries) std::abort();
  } catch (const zarukusu::files::RecordError&) {
    std::abort();  // an entry that was read could not be written back
  }
  return 0;
}
