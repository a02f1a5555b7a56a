// The operator keys: they end the current term, start the next one, and lay the written form
// of the side out in display cells and fraction records for the calculation window.

#include <array>
#include <vector>

#include "windows/assembly/keypad.h"

namespace zarukusu {

namespace {

// The text each operator key shows after its term, by operator code.
const std::array<QString, kOpPowerEnd + 1> kOperatorLabels = {
    QString(),
    QStringLiteral("・"),
    QStringLiteral("/"),
    QStringLiteral("＋"),
    QStringLiteral("－"),
    QStringLiteral("("),
    QStringLiteral(")"),
};

struct OperatorKey {
  std::int16_t code;
  QString term;           // the caption of the current term label
  QString label;          // the operator label text
  std::int16_t previous;  // the operator before the current term
  bool top_level;
  std::int16_t group_count;
};

// The key's work on the display cells and fraction records, done on a copy first so that a key
// that would pass a limit is refused before it changes anything.
struct CellDraft {
  AssemblyLayout layout;
  std::vector<FractionWrite> writes;

  void write(FractionField field, int index, int value) {
    writes.push_back({field, index, static_cast<std::int16_t>(value)});
  }
  bool fits() const {
    if (layout.cur_cell > kLastCell) return false;
    for (const FractionWrite& w : writes) {
      if (w.index > kMaxFractions) return false;
    }
    return true;
  }
};

// A division at top level that does not continue a denominator: record where its numerator
// lies. The cell is taken before it advances.
void write_numerator(CellDraft& draft, const OperatorKey& key) {
  AssemblyLayout& s = draft.layout;
  int first = s.cur_cell + 1;
  // After a power the numerator starts at the power's base.
  if (key.previous == kOpPowerEnd) first = s.power_cell;
  // After a closing bracket it starts at the cell in which that group was opened.
  if (s.just_closed == kTrue) {
    first = s.group_cell.at(static_cast<std::size_t>(key.group_count)) + 1;
    s.just_closed = kFalse;
  }
  draft.write(FractionField::NumFirst, s.next_num_rec, first);
  draft.write(FractionField::NumLast, s.next_num_rec, s.cur_cell + 1);
  ++s.next_num_rec;
}

// Which texts share a cell: a product chain shares one; "＋" and "－" end their cell; a division
// at top level ends the numerator cell with "/"; a second division in a row continues the
// denominator; after a closing bracket or at the end of a denominator the operator gets a cell
// of its own; an exponent has cells of its own.
void lay_out_cells(CellDraft& draft, const OperatorKey& key) {
  AssemblyLayout& s = draft.layout;
  const int cur = s.cur_cell;
  const bool after_division = key.previous == kOpDivide && key.top_level;

  switch (key.code) {
    case kOpMultiply:
    case kOpAdd:
    case kOpSubtract:
      if (after_division || s.just_closed == kTrue) {
        if (after_division) {
          draft.write(FractionField::DenLast, s.next_den_rec, cur);
          ++s.next_den_rec;
        }
        s.cell_text[cur] += key.term;
        s.cell_text[cur + 1] = key.label;
        s.cur_cell = cur + 2;
      } else {
        s.cell_text[cur] += key.term + key.label;
        if (key.code != kOpMultiply) s.cur_cell = cur + 1;
      }
      break;
    case kOpDivide:
      if (!key.top_level) {
        s.cell_text[cur] += key.term + key.label;
        s.cur_cell = cur + 1;
      } else if (key.previous == kOpDivide) {
        draft.write(FractionField::DenLast, s.next_den_rec, cur);
        s.cell_text[cur] += key.term + kOperatorLabels[kOpMultiply];
      } else {
        s.cell_text[cur] += key.term + key.label;
        write_numerator(draft, key);
        draft.write(FractionField::DenFirst, s.next_den_rec, cur + 1);
        s.cur_cell = cur + 1;
      }
      break;
    case kOpPowerStart:
      s.in_exponent = kTrue;
      if (after_division) s.fraction_mode = kFractionPower;
      s.cell_text[cur] += key.term;
      s.cur_cell = cur + 1;
      s.power_cell = s.cur_cell;
      break;
    case kOpPowerEnd:
      s.in_exponent = kFalse;
      if ((key.previous == kOpDivide || s.fraction_mode == kFractionPower) && key.top_level) {
        draft.write(FractionField::DenLast, s.next_den_rec, cur);
        ++s.next_den_rec;
        s.fraction_mode = kFractionNone;
      }
      s.cell_text[cur] += key.term;
      s.cur_cell = cur + 1;
      break;
  }
  s.just_closed = kFalse;
}

}  // namespace

void Keypad::operator_key(int index) {
  Module1& r = record();
  const int t = r.buffer.term_count;
  const OperatorKey key{
      .code = static_cast<std::int16_t>(index),
      .term = term_text(t),
      .label = kOperatorLabels.at(static_cast<std::size_t>(index)),
      .previous = t > 1 ? r.buffer.term_op[t - 1] : std::int16_t{kOpNone},
      .top_level = at_top_level(),
      .group_count = r.buffer.group_count,
  };
  CellDraft draft{.layout = state_, .writes = {}};
  lay_out_cells(draft, key);
  // The next term needs label t + 1.
  if (t >= kMaxTerms || !draft.fits()) {
    refuse_beyond_limits();
    return;
  }

  set_digits({});
  set_number_keys_enabled(true);
  if (key.term.isEmpty()) r.buffer.term_value[t] = 0;
  set_operator_text(t, key.label);

  static_cast<AssemblyLayout&>(state_) = draft.layout;
  for (const FractionWrite& write : draft.writes) write_fraction(write);
  // The power's placeholder term takes no digits.
  if (key.code == kOpPowerEnd) set_number_keys_enabled(false);
  if (state_.in_exponent == kTrue) state_.cell_small[state_.cur_cell] = kTrue;

  r.buffer.term_op[t] = key.code;
  set_term_text(t + 1, {});
  if (state_.in_exponent == kTrue) view_.size_term(t + 1, kExponentPoints);
  view_.lay_out_operator(t, key.code == kOpPowerEnd, state_.in_exponent == kTrue);

  r.buffer.term_count = static_cast<std::uint8_t>(t + 1);
  push_layout_snapshot();
}

}  // namespace zarukusu
