#pragma once

// The keypad's own state (windows/assembly/keypad.h): what the keys have laid out so far, and
// what one step back needs to return to the start of a term.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/module1.h"

namespace zarukusu {

// What was last entered into the current term.
inline constexpr std::uint8_t kEntryPlain = 0;
inline constexpr std::uint8_t kEntryVariable = 2;
inline constexpr std::uint8_t kEntryFunction = 4;

// Why a group or power was opened right after a division at top level.
inline constexpr std::uint8_t kFractionNone = 0;
inline constexpr std::uint8_t kFractionPower = 1;
inline constexpr std::uint8_t kFractionGroup = 2;

// A display cell past this one leaves no room for the end cell a committed side needs.
inline constexpr int kLastCell = kCells - 2;
inline constexpr int kMaxFractions = kCells - 1;

// The keypad's layout state, changed by every key.
struct AssemblyLayout {
  std::uint8_t entry_kind = kEntryPlain;
  std::int16_t in_exponent = kFalse;
  // Function and bracket keys pressed since the last clear, closed groups included.
  std::uint8_t groups_opened = 0;
  std::uint8_t cur_cell = 0;
  std::uint8_t power_cell = 0;
  Cells<std::uint8_t> group_cell{};  // per group slot: the cell current when it was opened
  std::int16_t just_closed = kFalse;
  Cells<std::int16_t> cell_small{};  // the cell belongs to an exponent
  Cells<QString> cell_text{};
  std::uint8_t next_num_rec = 1;
  std::uint8_t next_den_rec = 1;
  std::uint8_t fraction_mode = kFractionNone;
};

// One cell of the fraction records, and the value it held before the keypad wrote it.
enum class FractionField { NumFirst, NumLast, DenFirst, DenLast };
struct FractionWrite {
  FractionField field;
  int index;
  std::int16_t value;
};

// Everything as it stood when a term was started (after the operator key that ended the
// previous term, or after a clear). One step back returns to one of these, so the buffer, the
// groups, the cells and the fraction records always describe exactly what the labels show.
struct TermStart {
  AssemblyLayout layout;
  Side buffer;  // the assembly buffer
  bool number_keys_enabled = true;
  std::size_t fraction_writes = 0;  // length of the fraction log at that moment
};

struct Form2State : AssemblyLayout {
  // Entry i is the start of term i + 1: at most one entry per term.
  std::vector<TermStart> undo_stack;
  // Every fraction record cell the keypad wrote since the last clear, with its old value, so
  // that one step back gives back exactly what the keys took and nothing another window wrote.
  std::vector<FractionWrite> fraction_log;
  // Texts of the committed sides and of the variables, for the history of Form1.
  QString right_text;
  QString left_text;
  QString vars_text;
};

}  // namespace zarukusu
