#include "windows/calculation/fraction_steps.h"

namespace zarukusu {

namespace {

constexpr std::int16_t kStacking = 0;
constexpr std::int16_t kPuttingBack = -1;

constexpr int kLastRecord = kCells - 1;

// Whether the list of records goes on to record k.
bool listed(const Module1& record, int k) {
  return k <= kLastRecord && record.frac_num_first[k] != 0;
}

}  // namespace

bool FractionSteps::ends_with_slash(const BandRow& row, int i) const {
  return row.cell(i).text.endsWith('/') && !slash_taken_.contains(i);
}

// (A numerator that starts where a bracket opened in the denominator before, as in
// 3÷6sin(×)÷2, shares a cell with it: the two cannot both be stacked.)
std::optional<Fraction> FractionSteps::in_row(const Module1& record, const BandRow& row,
                                              int k) const {
  if (k < 1 || k > kLastRecord) return std::nullopt;
  const Fraction f{record.frac_num_first[k] - 1, record.frac_num_last[k] - 1,
                   record.frac_den_first[k], record.frac_den_last[k]};
  // The last shown label is the row's end cell.
  const int row_end = row.shown() - 1;
  if (f.n < 0 || f.n > f.l || f.l >= f.d || f.d > f.e || f.e >= row_end) return std::nullopt;
  if (k > 1 && f.n <= record.frac_den_last[k - 1]) return std::nullopt;
  return f;
}

std::optional<FractionMove> FractionSteps::stack(const Module1& record, const BandRow& row, int k) {
  const std::optional<Fraction> f = in_row(record, row, k);
  if (!f || !ends_with_slash(row, f->l)) return std::nullopt;
  const FractionMove move{FractionMove::Kind::Stack, *f, step_};
  slash_taken_.insert(f->l);
  line_shown_.at(static_cast<std::size_t>(step_)) = true;
  return move;
}

std::optional<FractionMove> FractionSteps::put_back(const Module1& record, const BandRow& row,
                                                    int k) {
  const std::optional<Fraction> f = in_row(record, row, k);
  if (!f || !line_shown(k - 1) || ends_with_slash(row, f->l)) return std::nullopt;
  const FractionMove move{FractionMove::Kind::PutBack, *f, step_};
  slash_taken_.erase(f->l);
  line_shown_.at(static_cast<std::size_t>(step_)) = false;
  return move;
}

// A record that does not describe the row on display (left from a longer expression, written
// by a left side, or with halves from different divisions) ends the pass as the end of the list
// would: the steps turn to the other pass and go on with its first fraction. So one click turns
// at most twice (stacking ends, nothing to put back, stacking starts anew), and stacking that
// fails on the first record does nothing.
std::optional<FractionMove> FractionSteps::click(const Module1& record, const BandRow& row) {
  ++clicks_since_flat_;
  if (record.frac_num_first[1] == 0) return std::nullopt;  // no division

  for (int turn = 0; turn < 3; ++turn) {
    const int k = step_ + 1;
    if (phase_ == kStacking) {
      if (const std::optional<FractionMove> move = stack(record, row, k)) {
        ++step_;
        if (!listed(record, step_ + 1)) {
          phase_ = kPuttingBack;
          step_ = 0;
        }
        return move;
      }
      if (step_ == 0) return std::nullopt;
      phase_ = kPuttingBack;
    } else if (phase_ == kPuttingBack) {
      if (const std::optional<FractionMove> move = put_back(record, row, k)) {
        ++step_;
        if (!listed(record, step_ + 1)) {
          phase_ = kStacking;
          step_ = 0;
        }
        return move;
      }
      phase_ = kStacking;
    } else {
      return std::nullopt;
    }
    step_ = 0;
  }
  return std::nullopt;
}

void FractionSteps::lay_flat() {
  slash_taken_.clear();
  line_shown_.fill(false);
  flat_step_ = step_;
  flat_phase_ = phase_;
  clicks_since_flat_ = 0;
}

int FractionSteps::back_to_flat() {
  const int clicks = clicks_since_flat_;
  step_ = flat_step_;
  phase_ = flat_phase_;
  clicks_since_flat_ = 0;
  return clicks;
}

}  // namespace zarukusu
