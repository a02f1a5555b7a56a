// The expression file: its records in order, reading back what was written, the hand-written
// golden file, and every file or struct the reader and the writer refuse.

#include <QDir>
#include <QFileInfo>
#include <ostream>
#include <string>

#include "files/expression_file.h"
#include "files/expression_record.h"
#include "files/folder_fixture.h"
#include "files/record_file.h"
#include "files/storage_samples.h"

namespace zarukusu {
namespace {

using files::ExpressionFile;
using files::LabelRecord;
using files::read_expression_file;
using files::RecordError;
using files::write_expression_file;
using testing::expect_same;
using testing::file_bytes;
using testing::file_lines;

QString fixture(const QString& name) {
  return QStringLiteral(ZARUKUSU_TEST_DATA "/storage/") + name;
}

// The message of the error the call throws, or a failure when it throws none.
template <typename Call>
std::string error_of(Call&& call) {
  try {
    call();
  } catch (const files::RecordError& error) {
    return error.what();
  }
  ADD_FAILURE() << "no error";
  return {};
}

class ExpressionFileTest : public testing::FolderTest {};

TEST_F(ExpressionFileTest, EveryFieldReadsBackAsWritten) {
  for (const files::ExpressionFile& written : {testing::full_sample(), testing::largest_sample()}) {
    files::write_expression_file("eq", written);
    expect_same(files::read_expression_file("eq", /*precise=*/false), written);
  }
}

// A one-cell right side and a one-term left side, built as the save window builds them: the
// table's records in order, with their types, and nothing after the last variable block.
TEST_F(ExpressionFileTest, RecordsFollowTheTableInOrder) {
  Module1 record;
  record.right.term_count = 1;
  record.right.term_value[1] = 3;
  record.frac_num_last[1] = 5;  // left behind by an earlier layout: written as it is
  record.left.term_count = 1;
  record.left.term_var[1] = 1;
  record.var_count = 1;
  files::ExpressionFile file = files::capture_record(record);
  file.right_labels = {{"3", false}, {"", false}};
  file.left_labels = {{"a", false}, {"", false}};
  file.variables[0].name = "a";
  files::write_expression_file("eq", file);

  const QStringList expected = {
      "1",  // right label count: only label 0 shows, label 1 ends the side
      R"("3",0)",    R"("",0)",
      "1",  // fraction count: no fraction, the closing record is still written
      "0,5,0,0",
      "1",  // right_count
      "3,0,0",
      "0",  // right_group_count
      "1",  // left label count
      R"("a",0)",    R"("",0)",
      "1",  // left_count
      "0,0,1",
      "0",  // left_group_count
      "#FALSE#",
      "1",            // var_count
      R"("a",0,"")",  // a variable without a stored expression still has four records
      "0",           "0",       "#FALSE#"};
  EXPECT_EQ(file_lines("eq"), expected);

  file.variables.clear();
  files::write_expression_file("eq", file);
  const QStringList lines = file_lines("eq");
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines.mid(14), (QStringList{"#FALSE#", "0"}));  // the file ends after var_count
}

TEST_F(ExpressionFileTest, GoldenFileBecomesItsStruct) {
  const files::ExpressionFile file =
      files::read_expression_file(fixture("golden_expression"), /*precise=*/false);

  files::ExpressionFile expected;
  expected.right_labels = {{"a/", false}, {"b", false}, {"＋", false},
                           {"c", false},  {"2", true},  {"", false}};
  expected.fractions = {{1, 1, 1, 1}, {0, 0, 0, 0}};
  expected.right.terms = {{1.5f, 2, 1}, {0.1f, 3, 2}, {101.5f, 5, 3}, {2, 6, 0}, {0, 0, 0}};
  expected.left_labels = {{"sin(y)", false}, {"", false}};
  expected.left.terms = {{0, 0, 4}};
  expected.left.groups = {{1, 1, 1}};
  expected.left_fixed = false;
  expected.variables.resize(4);
  expected.variables[0] = {"a", 1.5f, "", {}, false};
  expected.variables[1] = {"b", 0.1f, "幅, cm", {}, false};
  expected.variables[2] = {"c", 101.5f, "a＋100", {{{1.5f, 3, 1}, {100, 0, 0}}, {{1, 2, 7}}}, true};
  expected.variables[3] = {"y", 0, "", {}, false};
  expect_same(file, expected);

  // The writer produces the same bytes: the fixture is in the program's own notation.
  files::write_expression_file("eq", file);
  EXPECT_EQ(file_bytes("eq"), file_bytes(fixture("golden_expression")));
}

struct BrokenFile {
  const char* name;
  const char* fault;  // part of the message that says what is wrong
};

void PrintTo(const BrokenFile& file, std::ostream* out) {
  *out << file.name;
}

class BrokenExpressionFileTest : public ExpressionFileTest,
                                 public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenExpressionFileTest, IsRefusedWithAMessageNamingTheFile) {
  const QString path = fixture(QStringLiteral("broken/") + GetParam().name);
  const std::string message =
      error_of([&] { files::read_expression_file(path, /*precise=*/false); });
  EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    ExpressionFileFixtures, BrokenExpressionFileTest,
    ::testing::Values(BrokenFile{"missing", "cannot be opened"},
                      BrokenFile{"empty", "no record left"},
                      BrokenFile{"truncated", "no record left"},
                      BrokenFile{"trailing_garbage", "records follow the last variable block"},
                      BrokenFile{"wrong_type", "expected a number"},
                      BrokenFile{"short_record", "the record ends before field 3"},
                      BrokenFile{"extra_field", "left unread"},
                      BrokenFile{"flag_as_number", "expected #TRUE# or #FALSE#"},
                      BrokenFile{"label_count_21", "right label count 21 is outside 0 to 20"},
                      BrokenFile{"small_flag_2", "small flag 2"},
                      BrokenFile{"fraction_count_0", "fraction record count 0 is outside 1 to 20"},
                      BrokenFile{"fraction_cell_22", "last numerator cell 22 is outside 0 to 21"},
                      BrokenFile{"term_count_25", "right term count 25 is outside 0 to 20"},
                      BrokenFile{"operator_code_7", "operator code 7 is outside 0 to 6"},
                      BrokenFile{"variable_link_14", "variable link 14 is outside 0 to 13"},
                      BrokenFile{"group_count_21", "left group count 21 is outside 0 to 20"},
                      BrokenFile{"group_bound_21", "last term 21 is outside 0 to 20"},
                      BrokenFile{"variable_count_14", "variable count 14 is outside 0 to 13"},
                      BrokenFile{"variable_term_count_21",
                                 "variable 0 term count 21 is outside 0 to 20"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

// Every broken file above differs from this one in one place.
TEST_F(ExpressionFileTest, MinimalFileTheBrokenOnesComeFromIsRead) {
  const files::ExpressionFile file =
      files::read_expression_file(fixture("minimal_expression"), /*precise=*/false);
  EXPECT_EQ(file.right.terms.size(), 1u);
  ASSERT_EQ(file.variables.size(), 1u);
  EXPECT_EQ(file.variables[0].name, "y");
}

// A struct the file could not hold, or could not give back, is refused before the old file
// is touched; nothing is left beside it.
TEST_F(ExpressionFileTest, RefusedWriteLeavesTheOldFileAsItWas) {
  struct Case {
    const char* what;
    void (*spoil)(files::ExpressionFile&);
    const char* fault;
  };
  const Case cases[] = {
      {"no label 0", [](files::ExpressionFile& f) { f.left_labels.clear(); }, "left labels"},
      {"22 labels", [](files::ExpressionFile& f) { f.right_labels.resize(22); },
       "right label count 21 is outside 0 to 20"},
      {"no fraction record", [](files::ExpressionFile& f) { f.fractions.clear(); },
       "fraction record count 0"},
      {"21 fraction records", [](files::ExpressionFile& f) { f.fractions.resize(21); },
       "fraction record count 21"},
      {"fraction cell -1", [](files::ExpressionFile& f) { f.fractions[1].den_last = -1; },
       "fraction record 2: the last denominator cell -1"},
      {"21 terms", [](files::ExpressionFile& f) { f.right.terms.resize(21); },
       "right term count 21"},
      {"operator code 7", [](files::ExpressionFile& f) { f.left.terms[0].op = 7; },
       "left term 1: the operator code 7"},
      {"variable link -1", [](files::ExpressionFile& f) { f.right.terms[2].var = -1; },
       "right term 3: the variable link -1"},
      {"21 groups", [](files::ExpressionFile& f) { f.left.groups.resize(21); },
       "left group count 21"},
      {"function code 16", [](files::ExpressionFile& f) { f.right.groups[0].func = 16; },
       "right group 1: the function code 16"},
      {"14 variables", [](files::ExpressionFile& f) { f.variables.resize(14); },
       "variable count 14"},
      {"21 variable groups",
       [](files::ExpressionFile& f) { f.variables[1].expression.groups.resize(21); },
       "variable 1 group count 21"},
      {"quote in a name", [](files::ExpressionFile& f) { f.variables[3].name = "a\"b"; },
       "double quote"},
      {"line end in a detail", [](files::ExpressionFile& f) { f.variables[0].detail = "a\r\nb"; },
       "line end"},
      {"quote in a label", [](files::ExpressionFile& f) { f.left_labels[0].text = "\""; },
       "double quote"},
  };
  files::write_expression_file("eq", testing::full_sample());
  const QByteArray old = file_bytes("eq");
  for (const Case& c : cases) {
    files::ExpressionFile file = testing::full_sample();
    c.spoil(file);
    const std::string message = error_of([&] { files::write_expression_file("eq", file); });
    EXPECT_NE(message.find("eq: cannot be written"), std::string::npos)
        << c.what << ": " << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(file_bytes("eq"), old) << c.what;
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{"eq"}) << c.what;
  }
}

TEST_F(ExpressionFileTest, ReplacingADirectoryFailsAndLeavesItAsItWas) {
  ASSERT_TRUE(QDir::current().mkpath("eq/inside"));
  const std::string message =
      error_of([] { files::write_expression_file("eq", testing::full_sample()); });
  EXPECT_NE(message.find("eq"), std::string::npos) << message;
  EXPECT_TRUE(QFileInfo("eq/inside").isDir());
  EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"eq"});
}

TEST_F(ExpressionFileTest, WritingIntoAMissingDirectoryFailsWithoutCreatingIt) {
  const std::string message =
      error_of([] { files::write_expression_file("no_such_dir/eq", testing::full_sample()); });
  EXPECT_NE(message.find("no_such_dir/eq"), std::string::npos) << message;
  EXPECT_TRUE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
}  // namespace zarukusu
