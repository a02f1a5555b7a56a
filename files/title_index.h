#pragma once

#include <QString>
#include <vector>

namespace zarukusu::files {

// The title index of the saved equations, in the current directory.
inline constexpr const char* kTitleIndexName = "FTitles";

struct TitleEntry {
  QString title;
  QString file;  // the expression file's name as typed, no extension added
  bool operator==(const TitleEntry&) const = default;
};

// Every entry, oldest first. A missing index is an empty one; a malformed one throws
// files::RecordError naming the file. A last entry cut short by a crash is set aside, the whole
// ones before it read; `cut_record_dropped`, where given, tells whether one was.
std::vector<TitleEntry> read_title_index(const QString& path, bool* cut_record_dropped = nullptr);

// Adds one entry at the end, creating the index if it is missing, after cutting the index back
// to its whole entries; on an error (a text that cannot be stored, a file that cannot be
// written) the index is left with those. The caller holds the index's lock.
void append_title(const QString& path, const TitleEntry& entry);

// Replaces the whole index with these entries (none leaves an empty file); the old index stays
// until the new one is complete.
void write_title_index(const QString& path, const std::vector<TitleEntry>& entries);

}  // namespace zarukusu::files
