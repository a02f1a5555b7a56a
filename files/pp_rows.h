#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "files/texts.h"

namespace zarukusu::files {

// One record of a PP file as the view shows it.
struct PpRow {
  QString label;                 // "p1" …
  double value = 0;              // the value given to the varied variable
  std::optional<double> result;  // none where the step reached no number
  // Why the row has no result (or what the computation said at it), as its run gathered it;
  // empty when unknown, as for a row read back from a file.
  QString reason;

  bool operator==(const PpRow&) const = default;
};

using PpRows = std::vector<PpRow>;

// A row the view marks: it has no result, or its run said something about it.
inline bool marked(const PpRow& row) {
  return !row.result || !row.reason.isEmpty();
}

// What is said about a marked row: its reason, or for a row without one that it has no result.
inline QString reason_text(const PpRow& row) {
  if (!row.reason.isEmpty()) return row.reason;
  return row.result ? QString() : text_of(kNoResultText);
}

}  // namespace zarukusu::files
