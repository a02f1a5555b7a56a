// Copying the record into the file's struct and back, and the label and fraction counts.

#include <bit>
#include <cstdint>
#include <iterator>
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
  auto mark_side = [&mark](Side& side) {
    mark(side.term_value, kStaleValue);
    for (auto* cells :
         {&side.term_op, &side.term_var, &side.group_func, &side.group_first, &side.group_last}) {
      mark(*cells, kStaleCell);
    }
    side.term_count = 9;
    side.group_count = 9;
  };
  mark_side(m.right);
  mark_side(m.left);
  for (auto* cells : {&m.frac_num_first, &m.frac_num_last, &m.frac_den_first, &m.frac_den_last}) {
    mark(*cells, kStaleCell);
  }
  mark(m.var_value, kStaleValue);
  mark(m.var_detail, std::string("stale"));
  for (int v = 0; v < kVarSlots; ++v) {
    mark_side(m.var_expr[v]);
    m.var_is_expr[v] = kTrue;
  }
  m.var_count = 9;
  m.buffer.term_count = 4;
  m.left_fixed = kTrue;
  return m;
}

// An equation as the windows leave it: a 16-bit cell past a count, a variable link, groups past
// the side's count, stale fraction cells behind the closing record.
Module1 saved_record() {
  Module1 m;
  m.right.term_count = 4;
  const float right[] = {2, -0.0f, 0.1f, 3.4028235e38f};
  const std::int16_t ops[] = {5, 6, 2, 0};
  for (int i = 1; i <= 4; ++i) {
    m.right.term_value[i] = right[i - 1];
    m.right.term_op[i] = ops[i - 1];
  }
  m.right.term_var[3] = 2;
  m.right.term_op[5] = 3;  // removed by a step back: past the count, not saved
  m.right.group_count = 2;
  m.right.group_first[1] = 3;
  m.right.group_last[1] = 4;
  m.right.group_func[1] = kFnSqrt;
  m.right.group_first[2] = 0;  // a bracket closed without an opening
  m.right.group_last[2] = 6;   // past right_count, as a step back leaves it
  m.right.group_func[2] = 0;
  m.frac_num_first[1] = 2;
  m.frac_num_last[1] = 3;
  m.frac_den_first[1] = 3;
  m.frac_den_last[1] = 3;
  m.frac_den_first[2] = 4;  // stale halves of the closing record
  m.frac_den_last[2] = 5;
  m.frac_num_first[3] = 9;  // behind the closing record: not saved
  m.left.term_count = 1;
  m.left.term_var[1] = 1;
  m.left_fixed = kTrue;
  m.var_count = 2;
  m.var_value[0] = 1.0f / 3;
  m.var_detail[0] = "横, 縦";
  m.var_value[1] = 5.5f;
  m.var_detail[1] = "a＋2";
  m.var_is_expr[1] = kTrue;
  m.var_expr[1].term_count = 2;
  m.var_expr[1].term_value[1] = 1.0f / 3;
  m.var_expr[1].term_op[1] = 3;
  m.var_expr[1].term_var[1] = 1;
  m.var_expr[1].term_value[2] = 2;
  m.var_expr[1].group_count = 1;
  m.var_expr[1].group_first[1] = 1;
  m.var_expr[1].group_last[1] = 2;
  m.var_expr[1].group_func[1] = kFnBracket;
  m.var_value[2] = 8;  // slot beyond var_count: not saved
  return m;
}

std::uint64_t bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

// Cells 1 … count (from the source) and count + 1 … 20 (still stale) of one set of arrays.
template <typename Source, typename Target>
void expect_cells(const Source& source, const Target& target, int count, const char* name) {
  for (int i = 1; i < kCells; ++i) {
    if constexpr (std::is_same_v<typename Source::value_type, double>) {
      EXPECT_EQ(bits(target[i]), bits(i <= count ? source[i] : kStaleValue))
          << name << "[" << i << "]";
    } else {
      EXPECT_EQ(target[i], i <= count ? source[i] : kStaleCell) << name << "[" << i << "]";
    }
  }
}

// Terms 1 … terms and groups 1 … groups as saved, every cell past them as it stood.
void expect_side(const Side& saved, const Side& opened, int terms, int groups,
                 const std::string& name) {
  expect_cells(saved.term_value, opened.term_value, terms, (name + "_value").c_str());
  expect_cells(saved.term_op, opened.term_op, terms, (name + "_op").c_str());
  expect_cells(saved.term_var, opened.term_var, terms, (name + "_var").c_str());
  expect_cells(saved.group_first, opened.group_first, groups, (name + "_group_first").c_str());
  expect_cells(saved.group_last, opened.group_last, groups, (name + "_group_last").c_str());
  expect_cells(saved.group_func, opened.group_func, groups, (name + "_group_func").c_str());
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
  files::apply_record(files::read_expression_file("eq", /*precise=*/false), opened);

  ASSERT_EQ(opened.right.term_count, 4);
  ASSERT_EQ(opened.right.group_count, 2);
  expect_side(saved.right, opened.right, 4, 2, "right");
  ASSERT_EQ(opened.left.term_count, 1);
  ASSERT_EQ(opened.left.group_count, 0);
  expect_side(saved.left, opened.left, 1, 0, "left");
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
    EXPECT_EQ(opened.var_expr[v].term_count, kept ? saved.var_expr[v].term_count : 9) << v;
    EXPECT_EQ(opened.var_expr[v].group_count, kept ? saved.var_expr[v].group_count : 9) << v;
    const int terms = kept ? saved.var_expr[v].term_count : 0;
    const int groups = kept ? saved.var_expr[v].group_count : 0;
    expect_side(saved.var_expr[v], opened.var_expr[v], terms, groups, "var_term");
  }
  // Cell 0 is never written, and fields outside the file are the caller's.
  EXPECT_EQ(opened.right.term_op[0], kStaleCell);
  EXPECT_EQ(opened.buffer.term_count, 4);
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

// A detail is kept as written, a leading U+FEFF included: it is text, not a byte order mark.
TEST_F(ExpressionRecordTest, DetailKeepsEveryCharacterThroughTheRecord) {
  files::ExpressionFile file = testing::full_sample();
  const QString details[] = {QString(QChar(0xFEFF)) + "a", QString(QChar(0xFEFF)), "長さ, m"};
  file.variables.resize(std::size(details));
  for (std::size_t v = 0; v < std::size(details); ++v) file.variables[v].detail = details[v];
  Module1 m;
  files::apply_record(file, m);
  const files::ExpressionFile captured = files::capture_record(m);
  ASSERT_EQ(captured.variables.size(), std::size(details));
  for (std::size_t v = 0; v < std::size(details); ++v) {
    EXPECT_EQ(captured.variables[v].detail, details[v]) << v;
  }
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
      {"right_count 21", [](Module1& m) { m.right.term_count = 21; }, "right term count 21"},
      {"right_count 255", [](Module1& m) { m.right.term_count = 255; }, "right term count 255"},
      {"left_group_count 21", [](Module1& m) { m.left.group_count = 21; }, "left group count 21"},
      {"left_group_count -1", [](Module1& m) { m.left.group_count = -1; }, "left group count -1"},
      {"var_count 14", [](Module1& m) { m.var_count = 14; }, "variable count 14"},
      {"var_count -1", [](Module1& m) { m.var_count = -1; }, "variable count -1"},
      {"var_term_count 21",
       [](Module1& m) {
         m.var_count = 13;
         m.var_expr[12].term_count = 21;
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
  EXPECT_EQ(m.right.term_count, 9);
  EXPECT_EQ(bits(m.right.term_value[1]), bits(kStaleValue));
  EXPECT_EQ(m.var_count, 9);
  EXPECT_EQ(m.var_detail[0], "stale");
}

}  // namespace
}  // namespace zarukusu
