// The save window: its boxes and keys, what it writes from the calculation window, two saves
// under one file name, and every refusal, which writes nothing and keeps the window open.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "engine/module1.h"
#include "files/expression_file.h"
#include "files/storage_samples.h"
#include "files/title_index.h"
#include "platform/twips.h"
#include "windows/calculation/form1.h"
#include "windows/storage/form5.h"
#include "windows/storage/storage_windows.h"

namespace zarukusu::testing {
namespace {

using files::ExpressionFile;
using files::kTitleIndexName;
using files::read_expression_file;
using files::read_title_index;
using files::TitleEntry;

using Entries = std::vector<files::TitleEntry>;

// One cell of a row on display rewritten, the rest as shown.
void rewrite_cell(Form1& form, bool right, int index, const QString& text) {
  std::vector<Form1::DisplayCell> cells =
      (right ? form.right_row() : form.left_row()).shown_cells();
  cells.pop_back();  // the end cell
  cells.at(static_cast<std::size_t>(index)).text = text;
  if (right) {
    form.show_right_side(cells);
  } else {
    form.show_left_side(cells);
  }
}

class Form5Test : public StorageWindowTest {
 protected:
  Form5& window() {
    Form5* open = form1().form5();
    if (open == nullptr) open = open_save_window(program());
    EXPECT_NE(open, nullptr);
    return *open;
  }
  QLineEdit& box(const char* name) { return control<QLineEdit>(window(), name); }
  void press_enter(const char* name) { QTest::keyClick(&box(name), Qt::Key_Return); }
};

TEST_F(Form5Test, OpensAsAFixedDialogWithEmptyBoxes) {
  form1();
  Form5& form5 = window();
  EXPECT_EQ(form5.windowTitle(), "式保存");
  EXPECT_FALSE(form5.isModal());
  EXPECT_EQ(form5.size(), QSize(platform::twips_to_px(3540), platform::twips_to_px(1920)));
  EXPECT_EQ(form5.minimumSize(), form5.maximumSize());
  EXPECT_FALSE(form5.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form5.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(control<QLabel>(form5, "Label1").text(), "式の名前");
  EXPECT_EQ(control<QLabel>(form5, "Label2").text(), "ファイル名");
  EXPECT_EQ(control<QPushButton>(form5, "Command1").text(), "保存");
  EXPECT_EQ(control<QPushButton>(form5, "Command2").text(), "もどる");
  EXPECT_TRUE(box("Text1").text().isEmpty());
  EXPECT_TRUE(box("Text2").text().isEmpty());
  // The calculation window stays usable.
  EXPECT_TRUE(form1().isEnabled());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Form5Test, EnterMovesOnAndThenSaves) {
  show_equation(program(), full_sample());
  form1();
  Form5& form5 = window();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form5));
  type_into(box("Text1"), "式");
  EXPECT_EQ(form5.save_title(), "式");
  press_enter("Text1");
  EXPECT_TRUE(box("Text2").hasFocus());
  EXPECT_EQ(box("Text1").text(), "式");  // the Enter was swallowed
  QTest::keyClicks(&box("Text2"), "f1");
  EXPECT_EQ(form5.save_file_name(), "f1");
  EXPECT_FALSE(QFile::exists("f1"));

  press_enter("Text2");
  EXPECT_EQ(form1().form5(), nullptr);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(files::read_title_index(files::kTitleIndexName), (Entries{{"式", "f1"}}));
  EXPECT_NO_THROW(files::read_expression_file("f1", /*precise=*/false));
}

TEST_F(Form5Test, BackClosesWithoutWritingAndTheNextOpeningStartsAfresh) {
  form1();
  QTest::keyClicks(&box("Text1"), "t");
  QTest::keyClicks(&box("Text2"), "f");
  QTest::mouseClick(&control<QPushButton>(window(), "Command2"), Qt::LeftButton);
  EXPECT_EQ(form1().form5(), nullptr);
  EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty());

  EXPECT_TRUE(box("Text1").text().isEmpty());
  EXPECT_TRUE(window().save_file_name().isEmpty());

  // "保存" from the menu while the window is open brings it forward as it is.
  QTest::keyClicks(&box("Text1"), "kept");
  Form5* open = &window();
  EXPECT_EQ(open_save_window(program()), open);
  EXPECT_EQ(box("Text1").text(), "kept");
}

// What is written comes from the calculation window: its cells (counting to the first empty
// one), the check mark of the mode and the names on the variable buttons; nothing changes there.
TEST_F(Form5Test, WritesTheShownEquationAndLeavesItAsItWas) {
  files::ExpressionFile sample = full_sample();
  show_equation(program(), sample);
  form1();
  // A cell left over past the end of the row is not part of the equation.
  element<QLabel>(form1(), "R_keisu", 9).setText("stale");
  const QStringList before = shown_state(program());
  const files::ExpressionFile held = held_equation(program());

  save_as(program(), "", "sample");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(form1().form5(), nullptr);
  expect_same(files::read_expression_file("sample", /*precise=*/false), sample);
  // An empty title is a title.
  EXPECT_EQ(file_lines(files::kTitleIndexName), QStringList{R"("","sample")"});

  EXPECT_EQ(shown_state(program()), before);
  expect_same(held_equation(program()), held);
}

// The keys 6 ÷ × 2 end the denominator with an empty term: its cell is empty, and the row goes
// on after it. The whole row is written.
TEST_F(Form5Test, WritesTheCellsAfterAnEmptyCellInTheRow) {
  files::ExpressionFile equation = full_sample();
  equation.right_labels = {{"6/", false}, {"", false}, {"・", false}, {"2", false}, {"", false}};
  equation.fractions = {{1, 1, 1, 1}, {0, 0, 0, 0}};
  show_equation(program(), equation);
  form1();

  save_as(program(), "t", "f");
  EXPECT_TRUE(messages.empty());
  expect_same(files::read_expression_file("f", /*precise=*/false), equation);
}

// Stacking a fraction takes the "/" off its numerator; the file keeps the row as it lies flat,
// and the display stays stacked.
TEST_F(Form5Test, WritesAStackedFractionAsItLiesInTheRow) {
  files::ExpressionFile equation = full_sample();
  equation.right_labels = {{"3/", false}, {"4", false}, {"＋", false}, {"1", false}, {"", false}};
  equation.fractions = {{1, 1, 1, 1}, {0, 0, 0, 0}};
  show_equation(program(), equation);
  form1().Command3_Click();
  ASSERT_EQ(element<QLabel>(form1(), "R_keisu", 0).text(), "3");
  const QStringList stacked = shown_state(program());

  save_as(program(), "t", "f");
  EXPECT_TRUE(messages.empty());
  expect_same(files::read_expression_file("f", /*precise=*/false), equation);
  EXPECT_EQ(shown_state(program()), stacked);

  // The assembly window rewrites the records while the fraction stays stacked (a new division
  // keyed there); the row is still written as it lies flat.
  program().record().frac_num_first[1] = 3;
  program().record().frac_num_last[1] = 4;
  save_as(program(), "t", "g");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(files::read_expression_file("g", /*precise=*/false).right_labels,
            equation.right_labels);
}

// The file holds the later equation; both entries open it.
TEST_F(Form5Test, TwoSavesUnderOneFileName) {
  files::ExpressionFile first = full_sample();
  show_equation(program(), first);
  form1();
  save_as(program(), "first", "same");
  files::ExpressionFile second = first;
  second.right_labels = {{"7", false}, {"", false}};
  second.right.terms = {{7, 0, 0}};
  second.variables.pop_back();
  show_equation(program(), second);
  save_as(program(), "second, later", "same");

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(files::read_title_index(files::kTitleIndexName),
            (Entries{{"first", "same"}, {"second, later", "same"}}));
  expect_same(files::read_expression_file("same", /*precise=*/false), second);

  for (int row : {0, 1}) {
    show_equation(program(), first);
    EXPECT_EQ(list_titles(program()), (QStringList{"first", "second, later"}));
    choose_entry(program(), row);
    click(form1(), "Command4");
    EXPECT_EQ(element<QLabel>(form1(), "R_keisu", 0).text(), "7") << row;
    EXPECT_EQ(program().record().var_count, 3) << row;
  }
}

struct Refusal {
  const char* what;
  QString title;
  QString file_name;
  std::function<void(Program&)> change;  // to the equation shown, before saving
  const char* message;                   // part of the message
};

TEST_F(Form5Test, RefusalsWriteNothingAndKeepTheWindowOpen) {
  const Refusal refusals[] = {
      {"no file name", "t", "", nullptr, "ファイル名を入力してください"},
      {"the title index", "t", "FTitles", nullptr, "プログラムが使うファイル"},
      {"the title index by a path", "t", "./FTitles", nullptr, "プログラムが使うファイル"},
      {"the favourites", "t", "hensu", nullptr, "プログラムが使うファイル"},
      {"a quote in the title", "a \"b\"", "f", nullptr, "「\"」と改行を使えません"},
      {"a quote in the file name", "t", "f\"", nullptr, "「\"」と改行を使えません"},
      {"a line break in the title", "one\ntwo", "f", nullptr, "「\"」と改行を使えません"},
      {"a quote in a variable name", "t", "f",
       [](Program& p) { p.session().name_button(1, "b\""); }, "変数「b\"」"},
      {"a line break in a detail", "t", "f",
       [](Program& p) { p.record().var_detail[2] = "one\r\ntwo"; }, "変数「y」"},
      // A variable keyed into a side and renamed since: its old name stays in the cells.
      {"a quote in a right-side cell", "t", "f",
       [](Program& p) { rewrite_cell(p.form1(), /*right=*/true, 1, "2・q\""); },
       "式の表示「2・q\"」"},
      {"a quote in a left-side cell", "t", "f",
       [](Program& p) { rewrite_cell(p.form1(), /*right=*/false, 0, "q\""); }, "式の表示「q\"」"},
  };
  show_equation(program(), full_sample());
  form1();
  // The program's own files, which must come out as they were.
  put_file(files::kTitleIndexName, "\"old\",\"old\"\r\n");
  put_file("hensu", "\"g\",\"重力\",9.8\r\n");
  const QStringList files = QDir::current().entryList(QDir::Files);

  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    messages.clear();
    if (refusal.change) refusal.change(program());
    const QStringList before = shown_state(program());

    box("Text1").setText(refusal.title);
    box("Text2").setText(refusal.file_name);
    QTest::mouseClick(&control<QPushButton>(window(), "Command1"), Qt::LeftButton);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "エラー");
    EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(refusal.message)))
        << messages[0].text.toStdString();
    EXPECT_EQ(QDir::current().entryList(QDir::Files), files);
    EXPECT_EQ(file_bytes(files::kTitleIndexName), "\"old\",\"old\"\r\n");
    EXPECT_EQ(file_bytes("hensu"), "\"g\",\"重力\",9.8\r\n");
    EXPECT_NE(form1().form5(), nullptr);
    EXPECT_EQ(box("Text1").text(), refusal.title);
    EXPECT_EQ(shown_state(program()), before);
    show_equation(program(), full_sample());
  }
}

TEST_F(Form5Test, AFileThatCannotBeWrittenIsReportedAndAddsNoTitle) {
  show_equation(program(), full_sample());
  form1();
  ASSERT_TRUE(QDir::current().mkdir("folder"));
  save_as(program(), "t", "folder");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "エラー");
  EXPECT_TRUE(messages[0].text.contains("「folder」に書き込めません"))
      << messages[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(files::kTitleIndexName));
  EXPECT_NE(form1().form5(), nullptr);
}

// The expression file is complete before the title is added; a title index that cannot take it
// is reported, and the window stays open.
TEST_F(Form5Test, ATitleIndexThatCannotBeWrittenIsReported) {
  show_equation(program(), full_sample());
  form1();
  ASSERT_TRUE(QDir::current().mkdir(files::kTitleIndexName));
  save_as(program(), "t", "kept");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "エラー");
  EXPECT_TRUE(messages[0].text.contains("「FTitles」に書き込めません"))
      << messages[0].text.toStdString();
  expect_same(files::read_expression_file("kept", /*precise=*/false), full_sample());
  EXPECT_NE(form1().form5(), nullptr);
}

}  // namespace
}  // namespace zarukusu::testing
