#pragma once

// What each click of the fraction key does to the right side's row: which division it stacks
// as a numerator over a line over a denominator, or puts back into the row, from left to right,
// and what the row then shows. The calculation window draws the move; this decides it, from the
// record's fraction records and the row as it lies flat, with no window.

#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "engine/module1.h"
#include "windows/calculation/band_row.h"

namespace zarukusu {

// One fraction record in cell indices of the right side: numerator N … L, denominator D … E.
struct Fraction {
  int n, l, d, e;
  bool operator==(const Fraction&) const = default;
};

struct FractionMove {
  enum class Kind { Stack, PutBack };
  Kind kind;
  Fraction fraction;
  int line;  // the fraction line the move shows or hides: the record's place, from 0
  bool operator==(const FractionMove&) const = default;
};

class FractionSteps {
 public:
  // The move of the next click, none when it does nothing; the steps and what the row shows
  // are advanced past it.
  std::optional<FractionMove> click(const Module1& record, const BandRow& row);

  // Cell i of the row as the view shows it ends with "/": the row's text does, and stacking
  // has not taken it.
  bool ends_with_slash(const BandRow& row, int i) const;
  bool line_shown(int line) const { return line_shown_.at(static_cast<std::size_t>(line)); }

  // The row is written afresh and lies flat: nothing of it is stacked. The next click goes on
  // from where the steps stood.
  void lay_flat();
  // Back to where the steps stood when the row last lay flat; returns the clicks taken since,
  // for the caller to take again on the row written anew.
  int back_to_flat();

 private:
  // Record k, when it describes fraction k of the row: its cells in the row in order, the row's
  // end cell after both, and after the denominator of the fraction before it.
  std::optional<Fraction> in_row(const Module1& record, const BandRow& row, int k) const;
  std::optional<FractionMove> stack(const Module1& record, const BandRow& row, int k);
  std::optional<FractionMove> put_back(const Module1& record, const BandRow& row, int k);

  std::uint8_t step_ = 0;   // the fraction the next click handles, from 0
  std::int16_t phase_ = 0;  // 0: the next click stacks; -1: it puts back
  // The row's cells whose "/" stacking took and putting back has not yet given back.
  std::set<int> slash_taken_;
  std::array<bool, kCells> line_shown_{};
  // Where the steps stood when the row last lay flat, and the clicks since.
  std::uint8_t flat_step_ = 0;
  std::int16_t flat_phase_ = 0;
  int clicks_since_flat_ = 0;
};

}  // namespace zarukusu
