// Opening a saved equation from the open panel: everything comes back (after a restart too), the
// written form in the history, the mode, the variable buttons, and files that are refused whole.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "files/storage_samples.h"
#include "files/title_index.h"
#include "platform/control_table.h"
#include "platform/line_control.h"
#include "platform/twips.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/storage/form5.h"
#include "windows/storage/storage_windows.h"

namespace zarukusu::testing {
namespace {

using files::ExpressionFile;
using files::LabelRecord;
using platform::left_twips;
using platform::width_twips;

// Controls stand on whole pixels: a place in twips is met to the nearest pixel.
constexpr int kPixel = platform::kTwipsPerPixel;

const QString kRule = QStringLiteral("----------");

// A short equation whose display is given: one term a side, the variables named.
files::ExpressionFile equation_with(std::vector<files::LabelRecord> right,
                                    std::vector<files::LabelRecord> left,
                                    const std::vector<QString>& names = {},
                                    bool left_fixed = false) {
  files::ExpressionFile file;
  file.right_labels = std::move(right);
  file.fractions = {{0, 0, 0, 0}};
  file.right.terms = {{3, 0, 0}};
  file.left_labels = std::move(left);
  file.left.terms = {{0, 0, 1}};
  file.left_fixed = left_fixed;
  float value = 1;
  for (const QString& name : names) {
    files::VariableBlock variable;
    variable.name = name;
    variable.value = value++;
    file.variables.push_back(variable);
  }
  return file;
}

// Another equation than the sample, in every part the sample fills.
files::ExpressionFile other_equation() {
  files::ExpressionFile file =
      equation_with({{"9", false}, {"＋", false}, {"p", false}, {"", false}},
                    {{"q", false}, {"2", true}, {"", false}}, {"p", "q"});
  file.fractions = {{2, 3, 4, 4}, {0, 1, 1, 1}};
  file.right.terms = {{9, 3, 0}, {4, 0, 1}};
  file.right.groups = {{1, 2, 7}};
  file.variables[1].detail = "before";
  return file;
}

// What the record keeps of a file: no labels and no names, which live in the windows.
files::ExpressionFile held_part(files::ExpressionFile file) {
  file.right_labels.clear();
  file.left_labels.clear();
  for (files::VariableBlock& variable : file.variables) variable.name.clear();
  return file;
}

class OpenEquationTest : public StorageWindowTest {
 protected:
  QLabel& cell(const char* side, int i) { return element<QLabel>(form1(), side, i); }
  QPushButton& variable_button(int v) { return element<QPushButton>(form1(), "hensu", v); }

  void open(int row) {
    ASSERT_FALSE(list_titles(program()).isEmpty());
    choose_entry(program(), row);
    click(form1(), "Command4");
  }

  // The labels of one side show the file's cells 0 … n, the last one empty, and nothing after.
  void expect_side(const char* side, const std::vector<files::LabelRecord>& labels) {
    for (int i = 0; i < kCells; ++i) {
      SCOPED_TRACE(std::string(side) + " label " + std::to_string(i));
      const QLabel& label = cell(side, i);
      if (static_cast<std::size_t>(i) >= labels.size()) {
        EXPECT_TRUE(label.isHidden());
        EXPECT_TRUE(label.text().isEmpty());
        continue;
      }
      EXPECT_FALSE(label.isHidden());
      EXPECT_EQ(label.text(), labels[static_cast<std::size_t>(i)].text);
      if (label.text().isEmpty()) continue;
      EXPECT_EQ(label.font().pointSizeF(), labels[static_cast<std::size_t>(i)].small ? 8 : 12);
      // Each cell ends where the next one starts.
      const QLabel& next = cell(side, i + 1);
      EXPECT_NEAR(left_twips(&next), left_twips(&label) + width_twips(&label), kPixel);
    }
  }
};

TEST_F(OpenEquationTest, SavedEquationComesBackWholeAfterARestart) {
  const files::ExpressionFile sample = full_sample();
  ASSERT_TRUE(sample.left_fixed);
  {
    Program first;
    first.start();
    show_equation(first, sample);
    save_as(first, "円の面積, 半径から", "circle");
    ASSERT_EQ(first.form1().form5(), nullptr);
  }

  // Another equation on display, the mode off, a chosen variable and a value typed.
  show_equation(program(), other_equation());
  control<QLabel>(form1(), "Label4").setText("p");
  control<QLineEdit>(form1(), "Text1").setText("4");
  const QStringList earlier_history = history(program());

  open(0);
  EXPECT_TRUE(messages.empty());

  expect_same(held_equation(program()), held_part(sample));
  EXPECT_EQ(program().record().left_fixed, kTrue);
  EXPECT_TRUE(control<QAction>(form1(), "default").isChecked());
  EXPECT_TRUE(control<QAction>(program().form2(), "default").isChecked());

  expect_side("R_keisu", sample.right_labels);
  expect_side("L_keisu", sample.left_labels);
  // The left side ends 50 twips before "＝".
  const QLabel& last_left = cell("L_keisu", static_cast<int>(sample.left_labels.size()) - 2);
  EXPECT_NEAR(left_twips(&last_left) + width_twips(&last_left) + 50,
              left_twips(&control<QLabel>(form1(), "Label6")), kPixel);

  for (int v = 0; v < kVarSlots; ++v) {
    SCOPED_TRACE(v);
    const bool named = static_cast<std::size_t>(v) < sample.variables.size();
    const QString name = named ? sample.variables[static_cast<std::size_t>(v)].name : QString();
    EXPECT_EQ(variable_button(v).text(), name);
    EXPECT_EQ(variable_button(v).isHidden(), !named);
    EXPECT_EQ(element<QPushButton>(program().form2(), "kou", v).text(), name);
  }

  const QString odd_value = QString::fromStdString(float_to_text(sample.variables[3].value));
  const QStringList added = {kRule, "y=2・sin(3＋x)/5＋b^(2)",
                             "(x=1.5/b=0.1/y=0/速さ=" + odd_value + ")"};
  EXPECT_EQ(history(program()), earlier_history + added);

  // Nothing of the earlier choice is left; the equation is a whole one.
  EXPECT_TRUE(control<QLineEdit>(form1(), "Text1").text().isEmpty());
  EXPECT_TRUE(control<QLabel>(form1(), "Label4").text().isEmpty());
  EXPECT_TRUE(control<QLabel>(form1(), "Label5").text().isEmpty());
  EXPECT_FALSE(control<QPushButton>(program().form2(), "Command2").isEnabled());
  // The panel is done with.
  EXPECT_TRUE(control<QGroupBox>(form1(), "Frame3").isHidden());
  EXPECT_EQ(control<QListWidget>(form1(), "List1").count(), 0);
  EXPECT_FALSE(control<QPushButton>(form1(), "Command4").isEnabled());
  EXPECT_FALSE(control<QPushButton>(form1(), "Command12").isEnabled());

  // The fraction view works on the opened row: its first division stacks.
  auto& fraction_button = control<QPushButton>(form1(), "Command3");
  ASSERT_TRUE(fraction_button.isEnabled());
  click(form1(), "Command3");
  EXPECT_FALSE(element<platform::LineControl>(form1(), "RLine", 0).isHidden());
  EXPECT_EQ(cell("R_keisu", 1).text(), "x)");
}

struct WrittenCase {
  const char* what;
  std::vector<files::LabelRecord> right;
  std::vector<files::LabelRecord> left;
  const char* line;
};

TEST_F(OpenEquationTest, HistoryWritesSmallCellsAsAnExponent) {
  const WrittenCase cases[] = {
      {"exponent between full cells",
       {{"2", false}, {"3", true}, {"+1", false}, {"", false}},
       {{"y", false}, {"", false}},
       "y=2^(3)+1"},
      {"exponent closed by the end cell",
       {{"x", false}, {"2", true}, {"", false}},
       {{"y", false}, {"", false}},
       "y=x^(2)"},
      {"two exponents, one of two cells",
       {{"a", false},
        {"2", true},
        {"＋", false},
        {"b", false},
        {"1", true},
        {"0", true},
        {"", false}},
       {{"y", false}, {"", false}},
       "y=a^(2)＋b^(10)"},
      {"exponent on the left side",
       {{"5", false}, {"", false}},
       {{"x", false}, {"2", true}, {"", false}},
       "x^(2)=5"},
      // An exponent still open after the right side's end cell closes before the left side.
      {"exponent open at the end of the right side",
       {{"2", false}, {"3", true}, {"", true}},
       {{"y", false}, {"", false}},
       ")y=2^(3"},
  };
  for (const WrittenCase& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(files::kTitleIndexName);
    put_saved(c.what, "equation", equation_with(c.right, c.left));
    open(0);
    ASSERT_TRUE(messages.empty());
    ASSERT_GE(history(program()).size(), 3);
    EXPECT_EQ(history(program()).at(history(program()).size() - 2), c.line);
  }
}

TEST_F(OpenEquationTest, ModeFollowsTheFile) {
  for (bool current : {false, true}) {
    for (bool saved : {false, true}) {
      SCOPED_TRACE("current " + std::to_string(current) + ", saved " + std::to_string(saved));
      if ((program().record().left_fixed == kTrue) != current) {
        control<QAction>(form1(), "default").trigger();
      }
      QFile::remove(files::kTitleIndexName);
      put_saved(
          "m", "mode",
          equation_with({{"3", false}, {"", false}}, {{"y", false}, {"", false}}, {"y"}, saved));
      open(0);
      EXPECT_EQ(program().record().left_fixed, saved ? kTrue : kFalse);
      EXPECT_EQ(control<QAction>(form1(), "default").isChecked(), saved);
      EXPECT_EQ(control<QAction>(program().form2(), "default").isChecked(), saved);
      EXPECT_EQ(control<QPushButton>(form1(), "Command1").text(), saved ? "右辺" : "変数選択");
      // The file's left side stays on display whichever way the mode went.
      EXPECT_EQ(cell("L_keisu", 0).text(), "y");
    }
  }
}

// "式をコピー" copies an opened equation as its history line writes it; in the left-side-fixed
// mode the right side alone.
TEST_F(OpenEquationTest, AnOpenedEquationIsCopiedInOneLine) {
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "left side fixed" : "normal");
    QFile::remove(files::kTitleIndexName);
    put_saved("c", "copied",
              equation_with({{"x", false}, {"2", true}, {"＋1", false}, {"", false}},
                            {{"y", false}, {"", false}}, {"x", "y"}, saved));
    open(0);
    ASSERT_TRUE(messages.empty());
    EXPECT_EQ(history(program()).at(history(program()).size() - 2), "y=x^(2)＋1");
    EXPECT_TRUE(control<QAction>(form1(), "copyequation").isEnabled());
    EXPECT_EQ(form1().equation_line(), saved ? "x^(2)＋1" : "y=x^(2)＋1");
  }
}

// Buttons past the file's variables are hidden, but one that still carries a name from the
// equation shown before comes back and is listed with the value its slot holds.
TEST_F(OpenEquationTest, NamesFromAnEarlierEquationStayListed) {
  files::ExpressionFile before = equation_with(
      {{"1", false}, {"", false}}, {{"y", false}, {"", false}}, {"u0", "u1", "u2", "u3"});
  before.variables[3].value = 2.5f;
  show_equation(program(), before);
  put_saved("two", "two",
            equation_with({{"3", false}, {"", false}}, {{"y", false}, {"", false}}, {"x", "y"}));

  open(0);
  EXPECT_EQ(program().record().var_count, 2);
  EXPECT_EQ(history(program()).last(), "(x=1/y=2/u2=3/u3=2.5)");
  for (int v = 0; v < kVarSlots; ++v) EXPECT_EQ(variable_button(v).isHidden(), v >= 4) << v;
  EXPECT_EQ(variable_button(0).text(), "x");
  EXPECT_EQ(variable_button(3).text(), "u3");
}

TEST_F(OpenEquationTest, EquationWithoutVariablesListsEmptyBrackets) {
  put_saved("none", "none",
            equation_with({{"3", false}, {"", false}}, {{"y", false}, {"", false}}));
  show_equation(program(), equation_with({{"1", false}, {"", false}}, {{"y", false}, {"", false}}));
  open(0);
  EXPECT_EQ(history(program()).last(), "()");
  for (int v = 0; v < kVarSlots; ++v) EXPECT_TRUE(variable_button(v).isHidden()) << v;
}

// A refused file changes nothing: not the record, not the display, not the mode, not the files.
struct RefusedFile {
  const char* fixture;  // in tests/data/storage/broken; "" for none on disk
  const char* reason;   // part of the message
};

class RefusedFileTest : public OpenEquationTest,
                        public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFileTest, ChangesNothing) {
  const QString name = QStringLiteral("broken");
  const QString fixture = QString::fromUtf8(GetParam().fixture);
  if (fixture == "largest") {
    files::write_expression_file(name, largest_sample());
  } else if (!fixture.isEmpty()) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZARUKUSU_TEST_DATA "/storage/broken/") + fixture, name));
  }
  put_saved("good", "good",
            equation_with({{"3", false}, {"", false}}, {{"y", false}, {"", false}}));
  files::append_title(files::kTitleIndexName, {"bad", name});

  show_equation(program(), full_sample());
  const QStringList before = shown_state(program());
  const files::ExpressionFile held = held_equation(program());
  const QByteArray index = file_bytes(files::kTitleIndexName);
  const bool on_disk = QFile::exists(name);
  const QByteArray content = on_disk ? file_bytes(name) : QByteArray();

  ASSERT_EQ(list_titles(program()), (QStringList{"good", "bad"}));
  choose_entry(program(), 1);
  click(form1(), "Command4");

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "エラー");
  EXPECT_TRUE(messages[0].text.contains("「broken」")) << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.contains(GetParam().reason)) << messages[0].text.toStdString();

  EXPECT_EQ(shown_state(program()), before);
  expect_same(held_equation(program()), held);
  EXPECT_EQ(program().record().left_fixed, kTrue);
  EXPECT_EQ(file_bytes(files::kTitleIndexName), index);
  EXPECT_EQ(QFile::exists(name), on_disk);
  if (on_disk) {
    EXPECT_EQ(file_bytes(name), content);
  }
  // The panel stays as it was, for another choice.
  EXPECT_FALSE(control<QGroupBox>(form1(), "Frame3").isHidden());
  EXPECT_TRUE(control<QListWidget>(form1(), "List1").item(1)->isSelected());
}

INSTANTIATE_TEST_SUITE_P(
    OpenEquation, RefusedFileTest,
    ::testing::Values(RefusedFile{"", "cannot be opened"},
                      RefusedFile{"truncated", "no record left"},
                      RefusedFile{"wrong_type", "expected a number"},
                      RefusedFile{"term_count_25", "right term count 25 is outside 0 to 20"},
                      RefusedFile{"variable_count_14", "variable count 14"},
                      // Labels 0 … 20 all hold text: one cell more than a side can show.
                      RefusedFile{"largest", "20 個を超えています"}),
    [](const ::testing::TestParamInfo<RefusedFile>& info) {
      const std::string name = info.param.fixture;
      return name.empty() ? std::string("missing") : name;
    });

}  // namespace
}  // namespace zarukusu::testing
