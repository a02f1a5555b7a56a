#pragma once

// One row of the calculation window's equation band as it lies flat: the text and size written
// to each of its labels and how many labels from the first are on display. The labels are drawn
// from it; the fraction view moves labels and takes a "/" off a numerator's last cell, and leaves
// the row as it is, so saving and laying the band out again read the row, never the labels.

#include <QString>
#include <array>
#include <stdexcept>
#include <vector>

#include "engine/module1.h"

namespace zarukusu {

struct BandCell {
  QString text;
  bool small = false;  // a cell of an exponent, shown at 8 points instead of 12
};

class BandRow {
 public:
  // Cell `index` as last written; a label never written is empty and of the normal size.
  const BandCell& cell(int index) const { return cells_.at(checked(index)); }
  void write(int index, const BandCell& cell) { cells_.at(checked(index)) = cell; }
  void set_text(int index, const QString& text) { cells_.at(checked(index)).text = text; }

  // Labels 0 … shown() - 1 are on display; the first always is.
  int shown() const { return shown_; }
  // The row ends at label `end`, shown empty; the labels after it are emptied and hidden.
  void end_at(int end) {
    for (std::size_t i = checked(end); i < cells_.size(); ++i) cells_[i].text.clear();
    shown_ = end + 1;
  }

  // Only the first label stays on display; it is emptied too unless `keep_first`.
  void take_away(bool keep_first) {
    for (std::size_t i = keep_first ? 1 : 0; i < cells_.size(); ++i) cells_[i].text.clear();
    shown_ = 1;
  }

  // The shown cells, the last of them the end cell.
  std::vector<BandCell> shown_cells() const { return {cells_.begin(), cells_.begin() + shown_}; }

 private:
  static std::size_t checked(int index) {
    if (index < 0 || index >= kCells) throw std::out_of_range("a row has 21 labels");
    return static_cast<std::size_t>(index);
  }

  std::array<BandCell, kCells> cells_{};
  int shown_ = 1;
};

}  // namespace zarukusu
