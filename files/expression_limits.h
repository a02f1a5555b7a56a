#pragma once

#include <QString>
#include <optional>

#include "engine/module1.h"
#include "files/expression_file.h"

namespace zarukusu::files {

// The bounds an expression file keeps to, so that whatever it holds can be applied to the
// record and shown without an index past an array's end. Each is as wide as what the program
// itself can write: a group left behind by one step back may reach past its side's term count,
// and a closing bracket without an open group leaves first term and function code 0.
struct Bounds {
  int low;
  int high;
};
inline constexpr Bounds kLabelCount{0, kCells - 1};  // labels 0 … n
inline constexpr int kMaxFractionRecords = 20;
inline constexpr Bounds kFractionCount{1, kMaxFractionRecords};
inline constexpr Bounds kTermCount{0, kMaxTerms};
inline constexpr Bounds kGroupCount{0, kMaxGroups};
inline constexpr Bounds kVariableCount{0, kVarSlots};
inline constexpr Bounds kCellNumber{0, kCells};  // cell index, or cell index + 1
inline constexpr Bounds kOperatorCode{kOpNone, kOpPowerEnd};
inline constexpr Bounds kVariableLink{0, kVarSlots};  // 0, or slot + 1
inline constexpr Bounds kTermIndex{0, kMaxTerms};
inline constexpr Bounds kFunctionCode{0, kFnTanh};

// Each returns what is wrong, or nothing when the value keeps to its bounds.
std::optional<QString> out_of_bounds(const QString& what, int value, Bounds bounds);
std::optional<QString> fraction_fault(const FractionRecord& fraction);
std::optional<QString> term_fault(const TermRecord& term);
std::optional<QString> group_fault(const GroupRecord& group);
// The first fault of a whole struct, naming the item ("right term 3: …").
std::optional<QString> expression_file_fault(const ExpressionFile& file);

}  // namespace zarukusu::files
