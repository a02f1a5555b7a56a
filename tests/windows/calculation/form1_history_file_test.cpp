// The history kept across starts: the lines of one start shown at the next and appended after,
// the newest thousand kept, "履歴を消す", and a file that cannot be read set aside without keeping
// the program from starting. A new Program in the same folder is the next start.

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <vector>

#include "files/storage_samples.h"
#include "windows/calculation/calculation_test.h"
#include "windows/storage/save_names.h"

namespace zarukusu {
namespace {

using testing::file_bytes;
using testing::put_file;
using testing::ShownMessage;

const QString kHistory = QStringLiteral("History");

QByteArray records(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += '"' + line.toUtf8() + "\"\r\n";
  return bytes;
}

class Form1HistoryFileTest : public testing::CalculationTest {
 protected:
  // One line of a computation, a = b × 2 for b = `value`, as Enter adds it: "b=1→a=2".
  void compute(const char* value) {
    if (!equation_set_) {
      define(0, "a", 0);
      define(1, "b", 0);
      set_equation("a", "b * 2");
      offer_unknown(0);
      equation_set_ = true;
    }
    enter_value(1, value);
  }
  void clear_history() { control<QAction>(form1(), "clearhistory").trigger(); }

 private:
  bool equation_set_ = false;
};

TEST_F(Form1HistoryFileTest, LinesComeBackAtTheNextStartAndNewOnesFollowThem) {
  {
    Program first;
    first.post_equation("E", "m・c^(2)");
    control<QListWidget>(first.form1(), "List2").addItem("m=2→E=18");
  }
  const QStringList earlier{"----------", "E=m・c^(2)", "()", "m=2→E=18"};
  EXPECT_EQ(file_bytes(kHistory), records(earlier));

  // The list is made at its first use, as at any start, and then holds them.
  program().start();
  EXPECT_EQ(testing::shown_window<Form1>("Form1")->findChild<QListWidget*>("List2"), nullptr);
  EXPECT_EQ(history(), earlier);

  compute("1");
  compute("2");
  const QStringList all = earlier + QStringList{"b=1→a=2", "b=2→a=4"};
  EXPECT_EQ(history(), all);
  EXPECT_EQ(file_bytes(kHistory), records(all));
  EXPECT_TRUE(messages.empty());
}

// "Clear" empties the list in view only; the next start shows the lines again.
TEST_F(Form1HistoryFileTest, ClearButtonLeavesTheFile) {
  compute("1");
  click("Command10");
  EXPECT_TRUE(history().isEmpty());
  compute("2");
  EXPECT_EQ(file_bytes(kHistory), records({"b=1→a=2", "b=2→a=4"}));
}

TEST_F(Form1HistoryFileTest, FileKeepsTheNewestThousandLines) {
  QStringList lines;
  for (int i = 1; i <= 1000; ++i) lines << QStringLiteral("line %1").arg(i);
  put_file(kHistory, records(lines));

  compute("1");
  // The list holds all that this start saw; the file the newest thousand.
  EXPECT_EQ(history(), lines + QStringList{"b=1→a=2"});
  EXPECT_EQ(file_bytes(kHistory), records(lines.sliced(1) + QStringList{"b=1→a=2"}));
  compute("2");
  EXPECT_EQ(file_bytes(kHistory), records(lines.sliced(2) + QStringList({"b=1→a=2", "b=2→a=4"})));
}

TEST_F(Form1HistoryFileTest, ClearingAsksAndEmptiesTheListAndTheFileOnYes) {
  const ShownMessage question{
      "確認", "履歴をすべて消します。消した履歴は次の起動でも表示されません。よろしいですか？"};
  put_file(kHistory, records({"b=0→a=0"}));
  compute("1");
  const QStringList lines{"b=0→a=0", "b=1→a=2"};
  ASSERT_EQ(history(), lines);

  answers = {false};
  clear_history();
  EXPECT_EQ(questions, std::vector<ShownMessage>{question});
  EXPECT_EQ(history(), lines);
  EXPECT_EQ(file_bytes(kHistory), records(lines));

  answers = {true};
  clear_history();
  EXPECT_EQ(questions, (std::vector<ShownMessage>{question, question}));
  EXPECT_TRUE(history().isEmpty());
  EXPECT_EQ(file_bytes(kHistory), QByteArray());
  compute("2");
  EXPECT_EQ(file_bytes(kHistory), records({"b=2→a=4"}));
  EXPECT_TRUE(messages.empty());
}

// One start after another, each finding a file it cannot read: the second finds the first's name
// beside it taken.
TEST_F(Form1HistoryFileTest, UnreadableFileIsSetAsideAndTheStartGoesOn) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString reason;
    QString aside;
  };
  const Case cases[] = {
      {"not UTF-8", "\"b=1→a=2\"\r\n\"\xff\"\r\n", "History: is not UTF-8 text",
       "History.unreadable"},
      {"two fields", "\"a\",\"b\"\r\n", "History, record 1: 1 of 2 fields left unread",
       "History.unreadable.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file(kHistory, c.bytes);
    messages.clear();
    Program next;
    EXPECT_EQ(messages,
              (std::vector<ShownMessage>{
                  {"エラー", "履歴ファイル「History」を読めません：" + c.reason + "\n「" + c.aside +
                                 "」に名前を変えて残し、履歴を新しく始めます。"}}));
    EXPECT_FALSE(QFile::exists(kHistory));
    auto& list = control<QListWidget>(next.form1(), "List2");
    EXPECT_TRUE(testing::lines_of(list).isEmpty());
    list.addItem("b=3→a=6");
    EXPECT_EQ(file_bytes(kHistory), records({"b=3→a=6"}));
  }
  for (const Case& c : cases) EXPECT_EQ(file_bytes(c.aside), c.bytes) << c.what;
}

TEST_F(Form1HistoryFileTest, CutLastRecordIsDroppedWithItsMessage) {
  const QByteArray whole = records({"----------", "a=b×2"});
  put_file(kHistory, whole + "\"(a=2/b=");
  compute("1");
  EXPECT_EQ(messages,
            (std::vector<ShownMessage>{
                {"エラー", "「History」の最後の記録は途中で切れていたため、読み飛ばしました"}}));
  EXPECT_EQ(history(), (QStringList{"----------", "a=b×2", "b=1→a=2"}));
  EXPECT_EQ(file_bytes(kHistory), whole + records({"b=1→a=2"}));
}

TEST_F(Form1HistoryFileTest, HistoryFileIsNoSaveName) {
  for (const char* name : {"History", "./History", "History.lock", "History.lock.rmlock"}) {
    EXPECT_TRUE(is_program_file(name)) << name;
  }
  // Told apart as the file system tells them, as the other files of the program are.
  for (const char* name : {"history", "HISTORY", "History2", "History.unreadable"}) {
    EXPECT_FALSE(is_program_file(name)) << name;
  }
}

}  // namespace
}  // namespace zarukusu
