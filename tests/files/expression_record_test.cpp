// Copying the record into the file's struct and back, and the label and fraction counts.

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

#include "files/expression_file.h"
#include "files/expression_record.h"
#include "files/folder_fixture.h"
#include "files/record_file.h"
#include "files/storage_samples.h"

namespace zarukusu {
namespace {

using files::apply_record;
using files::capture_record;
using files::ExpressionFile;
using files::LabelRecord;
using files::RecordError;

constexpr float kStaleValue = 7.25f;
constexpr std::int16_t kStaleCell = 77;

// A record whose every cell holds a mark, so that a cell the file does not name can be seen
// to keep it.
Module1 stale_record() {
  Module1 m;
  auto mark = [](auto& cells, auto value) { cells.fill(value); };
  for (auto* cells :
       {&m.right_op, &m.right_var, &m.right_group_func, &m.right_group_first, &m.right_group_last,
        &m.left_op, &m.left_var, &m.left_group_func, &m.left_group_first, &m.left_group_last,
        &m.frac_num_first, &m.frac_num_last, &m.frac_den_first, &m.frac_den_last}) {
    mark(*cells, kStaleCell);
  }
  mark(m.right_value, kStaleValue);
  mark(m.left_value, kStaleValue);
  mark(m.var_value, kStaleValue);
  mark(m.var_detail, std::string("stale"));
  for (int v = 0; v < kVarSlots; ++v) {
    mark(m.var_term_value[v], kStaleValue);
    for (auto* cells : {&m.var_term_op[v], &m.var_term_var[v], &m.var_group_func[v],
                        &m.var_group_first[v], &m.var_group_last[v]}) {
      mark(*cells, kStaleCell);
    }
    m.var_term_count[v] = 9;
    m.var_group_count[v] = 9;
    m.var_is_expr[v] = kTrue;
  }
  m.right_count = m.left_count = 9;
  m.right_group_count = m.left_group_count = 9;
  m.var_count = 9;
  m.term_count = 4;
  m.left_fixed = kTrue;
  return m;
}

// An equation as the windows leave it: a 16-bit cell past a count, a variable link, groups past
// the side's count, stale fraction cells behind the closing record.
Module1 saved_record() {
  Module1 m;
  m.right_count = 4;
  const float right[] = {2, -0.0f, 0.1f, 3.4028235e38f};
  const std::int16_t ops[] = {5, 6, 2, 0};
  for (int i = 1; i <= 4; ++i) {
    m.right_value[i] = right[i - 1];
    m.right_op[i] = ops[i - 1];
  }
  m.right_var[3] = 2;
  m.right_op[5] = 3;  // removed by a step back: past the count, not saved
  m.right_group_count = 2;
  m.right_group_first[1] = 3;
  m.right_group_last[1] = 4;
  m.right_group_func[1] = kFnSqrt;
  m.right_group_first[2] = 0;  // a bracket closed without an opening
  m.right_group_last[2] = 6;   // past right_count, as a step back leaves it
  m.right_group_func[2] = 0;
  m.frac_num_first[1] = 2;
  m.frac_num_last[1] = 3;
  m.frac_den_first[1] = 3;
  m.frac_den_last[1] = 3;
  m.frac_den_first[2] = 4;  // stale halves of the closing record
  m.frac_den_last[2] = 5;
  m.frac_num_first[3] = 9;  // behind the closing record: not saved
  m.left_count = 1;
  m.left_var[1] = 1;
  m.left_fixed = kTrue;
  m.var_count = 2;
  m.var_value[0] = 1.0f / 3;
  m.var_detail[0] = "横, 縦";
  m.var_value[1] = 5.5f;
  m.var_detail[1] = "a＋2";
  m.var_is_expr[1] = kTrue;
  m.var_term_count[1] = 2;
  m.var_term_value[1][1] = 1.0f / 3;
  m.var_term_op[1][1] = 3;
  m.var_term_var[1][1] = 1;
  m.var_term_value[1][2] = 2;
  m.var_group_count[1] = 1;
  m.var_group_first[1][1] = 1;
  m.var_group_last[1][1] = 2;
  m.var_group_func[1][1] = kFnBracket;
  m.var_value[2] = 8;  // slot beyond var_count: not saved
  return m;
}

std::uint32_t bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

// Cells 1 … count (from the source) and count + 1 … 20 (still stale) of one set of arrays.
template <typename Source, typename Target>
void expect_cells(const Source& source, const Target& target, int count, const char* name) {
  for (int i = 1; i < kCells; ++i) {
    if constexpr (std::is_same_v<typename Source::value_type, float>) {
      EXPECT_EQ(bits(target[i]), bits(i <= count ? source[i] : kStaleValue))
          << name << "[" << i << "]";
    } else {
      EXPECT_EQ(target[i], i <= count ? source[i] : kStaleCell) << name << "[" << i << "]";
    }
  }
}

class ExpressionRecordTest : public testing::FolderTest {};

TEST_F(ExpressionRecordTest, SavedRecordComesBackCellForCellThroughTheFile) {
  const Module1 saved = saved_record();
  files::ExpressionFile file = files::capture_record(saved);
  file.right_labels = {{"2", false}, {"3", true}, {"/", false}, {"5", false}};
  file.left_labels = {{"x", false}, {"", false}};
  file.variables[0].name = "x";
  file.variables[1].name = "y";
  files::write_expression_file("eq", file);

  Module1 opened = stale_record();
  files::apply_record(files::read_expression_file("eq"), opened);

  ASSERT_EQ(opened.right_count, 4);
  expect_cells(saved.right_value, opened.right_value, 4, "right_value");
  expect_cells(saved.right_op, opened.right_op, 4, "right_op");
  expect_cells(saved.right_var, opened.right_var, 4, "right_var");
  ASSERT_EQ(opened.right_group_count, 2);
  expect_cells(saved.right_group_first, opened.right_group_first, 2, "right_group_first");
  expect_cells(saved.right_group_last, opened.right_group_last, 2, "right_group_last");
  expect_cells(saved.right_group_func, opened.right_group_func, 2, "right_group_func");
  ASSERT_EQ(opened.left_count, 1);
  expect_cells(saved.left_value, opened.left_value, 1, "left_value");
  expect_cells(saved.left_op, opened.left_op, 1, "left_op");
  expect_cells(saved.left_var, opened.left_var, 1, "left_var");
  ASSERT_EQ(opened.left_group_count, 0);
  expect_cells(saved.left_group_first, opened.left_group_first, 0, "left_group_first");
  // Records 1 and 2: the second closes the list and keeps its stale denominator cells.
  expect_cells(saved.frac_num_first, opened.frac_num_first, 2, "frac_num_first");
  expect_cells(saved.frac_num_last, opened.frac_num_last, 2, "frac_num_last");
  expect_cells(saved.frac_den_first, opened.frac_den_first, 2, "frac_den_first");
  expect_cells(saved.frac_den_last, opened.frac_den_last, 2, "frac_den_last");

  ASSERT_EQ(opened.var_count, 2);
  for (int v = 0; v < kVarSlots; ++v) {
    const bool kept = v < 2;
    EXPECT_EQ(bits(opened.var_value[v]), bits(kept ? saved.var_value[v] : kStaleValue)) << v;
    EXPECT_EQ(opened.var_detail[v], kept ? saved.var_detail[v] : "stale") << v;
    EXPECT_EQ(opened.var_is_expr[v], kept ? saved.var_is_expr[v] : kTrue) << v;
    EXPECT_EQ(opened.var_term_count[v], kept ? saved.var_term_count[v] : 9) << v;
    EXPECT_EQ(opened.var_group_count[v], kept ? saved.var_group_count[v] : 9) << v;
    const int terms = kept ? saved.var_term_count[v] : 0;
    const int groups = kept ? saved.var_group_count[v] : 0;
    expect_cells(saved.var_term_value[v], opened.var_term_value[v], terms, "var_term_value");
    expect_cells(saved.var_term_op[v], opened.var_term_op[v], terms, "var_term_op");
    expect_cells(saved.var_term_var[v], opened.var_term_var[v], terms, "var_term_var");
    expect_cells(saved.var_group_first[v], opened.var_group_first[v], groups, "var_group_first");
    expect_cells(saved.var_group_last[v], opened.var_group_last[v], groups, "var_group_last");
    expect_cells(saved.var_group_func[v], opened.var_group_func[v], groups, "var_group_func");
  }
  // Cell 0 is never written, and fields outside the file are the caller's.
  EXPECT_EQ(opened.right_op[0], kStaleCell);
  EXPECT_EQ(opened.term_count, 4);
}

// The flag is the menu item's check mark: saved from the record, switched on opening by the
// menu item itself.
TEST_F(ExpressionRecordTest, LeftFixedFlagIsSavedButNotApplied) {
  Module1 m;
  EXPECT_FALSE(files::capture_record(m).left_fixed);
  m.left_fixed = kTrue;
  files::ExpressionFile file = files::capture_record(m);
  EXPECT_TRUE(file.left_fixed);

  file.right_labels = file.left_labels = {{"", false}};
  file.left_fixed = false;
  files::apply_record(file, m);
  EXPECT_EQ(m.left_fixed, kTrue);
}

TEST_F(ExpressionRecordTest, OnlyTheNormalFontSizeIsNotSmall) {
  EXPECT_FALSE(files::is_small_label(12));
  EXPECT_TRUE(files::is_small_label(8));
}

TEST_F(ExpressionRecordTest, FractionCountStopsAtTheFirstEmptyRecordAndAtTwenty) {
  Module1 m;
  EXPECT_EQ(files::count_fraction_records(m), 1);
  m.frac_num_first[1] = 1;
  m.frac_num_first[2] = 3;
  m.frac_num_first[4] = 5;  // after the end of the list
  EXPECT_EQ(files::count_fraction_records(m), 3);
  m.frac_num_first.fill(2);
  EXPECT_EQ(files::count_fraction_records(m), 20);
  EXPECT_EQ(files::capture_record(m).fractions.size(), 20u);
}

// A count the record's arrays cannot hold is refused before any cell past them is read.
TEST_F(ExpressionRecordTest, CaptureRefusesCountsBeyondTheArrays) {
  struct Case {
    const char* what;
    void (*spoil)(Module1&);
    const char* fault;
  };
  const Case cases[] = {
      {"right_count 21", [](Module1& m) { m.right_count = 21; }, "right term count 21"},
      {"right_count 255", [](Module1& m) { m.right_count = 255; }, "right term count 255"},
      {"left_group_count 21", [](Module1& m) { m.left_group_count = 21; }, "left group count 21"},
      {"left_group_count -1", [](Module1& m) { m.left_group_count = -1; }, "left group count -1"},
      {"var_count 14", [](Module1& m) { m.var_count = 14; }, "variable count 14"},
      {"var_count -1", [](Module1& m) { m.var_count = -1; }, "variable count -1"},
      {"var_term_count 21",
       [](Module1& m) {
         m.var_count = 13;
         m.var_term_count[12] = 21;
       },
       "variable 12 term count 21"},
  };
  for (const Case& c : cases) {
    Module1 m;
    c.spoil(m);
    try {
      files::capture_record(m);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const files::RecordError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos)
          << c.what << ": " << error.what();
    }
  }
}

// Applying is all or nothing: a fault in the last variable leaves every cell as it was.
TEST_F(ExpressionRecordTest, ApplyRefusesAStructBeyondTheBoundsBeforeWritingAnything) {
  files::ExpressionFile file = testing::full_sample();
  file.variables.back().expression.terms.resize(21);
  Module1 m = stale_record();
  EXPECT_THROW(files::apply_record(file, m), files::RecordError);
  EXPECT_EQ(m.frac_num_first[1], kStaleCell);
  EXPECT_EQ(m.right_count, 9);
  EXPECT_EQ(bits(m.right_value[1]), bits(kStaleValue));
  EXPECT_EQ(m.var_count, 9);
  EXPECT_EQ(m.var_detail[0], "stale");
}

}  // namespace
}  // namespace zarukusu
