// Arbitrary bytes read as the title index. An index that is read is written back, by rewriting
// and by appending its last entry, as a file that reads as the same entries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/input_file.h"
#include "platform/record_file.h"
#include "storage/title_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarukusu::storage;
  const auto& files = zarukusu::fuzz::InputFiles::instance();
  std::vector<TitleEntry> entries;
  try {
    entries = read_title_index(files.write(kTitleIndexName, data, size));
  } catch (const zarukusu::platform::RecordError&) {
    return 0;  // malformed: refused whole
  }
  try {
    const QString copy = files.path("copy");
    if (entries.empty()) {
      write_title_index(copy, entries);
    } else {
      write_title_index(copy, {entries.begin(), entries.end() - 1});
      append_title(copy, entries.back());
    }
    if (read_title_index(copy) != entries) std::abort();
  } catch (const zarukusu::platform::RecordError&) {
    std::abort();  // an entry that was read could not be written back
  }
  return 0;
}
