// The runs of the PP panel: the records a continuous or one-point run writes, how a run ends,
// and what it refuses.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <ostream>

#include "files/shared_file_lock.h"
#include "platform/message_box.h"
#include "windows/assembly/form2.h"
#include "windows/pp/pp_test.h"
#include "windows/program.h"

namespace zarukusu {
namespace {

using testing::ShownMessage;

const ShownMessage kFinished{"確認", "終了しました"};
const ShownMessage kFull{"中断", "データが最大になりました"};

// `count` records of y = 2 × x ＋ 1 for x = first, first + 1, …
QStringList whole_steps(int first, int count) {
  QStringList records;
  for (int i = 0; i < count; ++i) {
    const int x = first + i;
    records << QStringLiteral("\"p%1\",%2,%3").arg(i + 1).arg(x).arg(2 * x + 1);
  }
  return records;
}

// The end of a run some of whose rows reached no result: `values` are those rows' values.
ShownMessage without_results(const char* values) {
  return {"確認", QStringLiteral("終了しました。結果の出なかった行があります：") + values};
}

struct ContinuousCase {
  const char* name;
  const char* start;
  const char* end;
  const char* step;
  QStringList records;
  ShownMessage last;
};

void PrintTo(const ContinuousCase& c, std::ostream* out) {
  *out << c.name;
}

class PpContinuousRun : public testing::PpTest,
                        public ::testing::WithParamInterface<ContinuousCase> {};

TEST_P(PpContinuousRun, WritesOneRecordPerValueAndOneHistoryLine) {
  const ContinuousCase& c = GetParam();
  set_up_line();
  continuous("table", c.start, c.end, c.step);
  click("Command6");
  go();

  EXPECT_EQ(file("table.pp"), lines(c.records));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), c.last);
  EXPECT_EQ(history().size(), c.records.size());
  expect_windows_back();
  // The panel stays as it was for the next run.
  EXPECT_FALSE(frame().isHidden());
  EXPECT_TRUE(button("Command7").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, PpContinuousRun,
    ::testing::Values(
        ContinuousCase{
            "QuarterSteps",
            "0",
            "1",
            "0.25",
            {R"("p1",0,1)", R"("p2",0.25,1.5)", R"("p3",0.5,2)", R"("p4",0.75,2.5)", R"("p5",1,3)"},
            kFinished},
        ContinuousCase{"DownwardHalfSteps",
                       "1",
                       "0",
                       "-0.5",
                       {R"("p1",1,3)", R"("p2",0.5,2)", R"("p3",0,1)"},
                       kFinished},
        // 0.1 added up in binary passes 0.3 before it gets there.
        ContinuousCase{"TenthsReachTheEnd",
                       "0",
                       "0.3",
                       "0.1",
                       {R"("p1",0,1)", R"("p2",0.1,1.2)", R"("p3",0.2,1.4)", R"("p4",0.3,1.6)"},
                       kFinished},
        // Three times 1e23 is 3.0000000000000003e+23 in binary.
        ContinuousCase{"StepsInExponentForm",
                       "1e23",
                       "3e23",
                       "1e23",
                       {R"("p1",1e+23,2e+23)", R"("p2",2e+23,4e+23)", R"("p3",3e+23,6e+23)"},
                       kFinished},
        ContinuousCase{"StepNotDividingTheRange",
                       "0",
                       "1",
                       "0.4",
                       {R"("p1",0,1)", R"("p2",0.4,1.8)", R"("p3",0.8,2.6)"},
                       kFinished},
        // A start at the end is the one value, whichever way the step points.
        ContinuousCase{"StartAtTheEndStepUp", "5", "5", "1", {R"("p1",5,11)"}, kFinished},
        ContinuousCase{"StartAtTheEndStepDown", "5", "5", "-1", {R"("p1",5,11)"}, kFinished},
        ContinuousCase{"Exactly99Values", "1", "99", "1", whole_steps(1, 99), kFull},
        ContinuousCase{"98Values", "-97", "0", "1", whole_steps(-97, 98), kFinished},
        // 2 × 2e+38 is beyond the range of the values: no number, so no number in the file.
        ContinuousCase{"FailingSteps",
                       "1e38",
                       "3e38",
                       "1e38",
                       {R"("p1",1e+38,2e+38)", R"("p2",2e+38,"")", R"("p3",3e+38,"")"},
                       without_results("2e+38、3e+38")}),
    [](const ::testing::TestParamInfo<ContinuousCase>& info) { return info.param.name; });

class PpRunTest : public testing::PpTest {};

TEST_F(PpRunTest, OnePointRunsAppendRecordsAllLabelledP1) {
  set_up_line();
  {
    QFile old("points.pp");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("\"p1\",3,7\r\n");
  }
  one_point("points", "2");
  click("Command6");
  go();
  fill("Text2", "0.5abc");  // read as far as it is a number
  go();

  EXPECT_EQ(file("points.pp"), lines({R"("p1",3,7)", R"("p1",2,5)", R"("p1",0.5,2)"}));
  EXPECT_EQ(messages, (std::vector<ShownMessage>{kFinished, kFinished}));
  EXPECT_EQ(history(), (QStringList{"x=2→y=5", "x=0.5→y=2"}));
  expect_windows_back();
}

// The panel keeps which variable "変数" picked, not what the button says: a variable named like
// the button itself is picked as any other.
TEST_F(PpRunTest, AVariableNamedLikeThePickButtonCanBeRun) {
  define(0, "変数", 0);
  define(1, "y", 0);
  set_equation("y", "2 * 変数 + 1");
  offer_unknown(1);
  one_point("named", "3");
  click("Command6");
  go();

  EXPECT_EQ(file("named.pp"), lines({R"("p1",3,7)"}));
  EXPECT_EQ(messages, (std::vector<ShownMessage>{kFinished}));
}

TEST_F(PpRunTest, ContinuousRunReplacesAnOldFile) {
  set_up_line();
  {
    QFile old("table.pp");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("\"p1\",9,19\r\n\"p2\",10,21\r\n\"p3\",11,23\r\n\"p4\",12,25\r\n");
  }
  continuous("table", "0", "1", "0.5");
  click("Command6");
  go();
  EXPECT_EQ(file("table.pp"), lines({R"("p1",0,1)", R"("p2",0.5,2)", R"("p3",1,3)"}));
}

TEST_F(PpRunTest, EnterRunsFromTheLastBoxShown) {
  set_up_line();
  one_point("enter", "1");
  click("Command6");
  QTest::keyClick(&box("Text2"), Qt::Key_Return);
  EXPECT_EQ(file("enter.pp"), lines({R"("p1",1,3)"}));
  EXPECT_EQ(messages, std::vector<ShownMessage>{kFinished});
  messages.clear();

  // In continuous mode Enter goes from box to box and runs from the step box.
  continuous("enter", "0", "1", "1");
  box("Text2").setFocus();
  QTest::keyClick(&box("Text2"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), &box("Text3"));
  QTest::keyClick(&box("Text3"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), &box("Text4"));
  EXPECT_TRUE(messages.empty());
  QTest::keyClick(&box("Text4"), Qt::Key_Return);
  EXPECT_EQ(file("enter.pp"), lines({R"("p1",0,1)", R"("p2",1,3)"}));
  EXPECT_EQ(messages, std::vector<ShownMessage>{kFinished});
}

TEST_F(PpRunTest, BothWindowsWaitWhileAContinuousRunWorks) {
  set_up_line();
  program().form2();  // the assembly window is loaded too
  struct Seen {
    bool form1_enabled, hourglass, form2_enabled;
  };
  std::vector<Seen> seen;
  const auto look = [&] {
    seen.push_back(
        {form1().isEnabled(),
         form1().testAttribute(Qt::WA_SetCursor) && form1().cursor().shape() == Qt::WaitCursor,
         program().form2().isEnabled()});
  };
  // In the middle of the run: as a step adds its history line.
  QObject::connect(form1().control<QListWidget>("List2").model(), &QAbstractItemModel::rowsInserted,
                   &form1(), look);
  platform::MessageShower recorder;
  recorder = platform::set_message_shower([&](const QString& title, const QString& text) {
    look();
    recorder(title, text);
  });
  continuous("busy", "2e38", "2e38", "1e38");
  click("Command6");
  go();
  platform::set_message_shower(recorder);

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FALSE(seen.front().form1_enabled);
  EXPECT_TRUE(seen.front().hourglass);
  EXPECT_FALSE(seen.front().form2_enabled);
  // The step's failure is told once the run is over, with both windows back, then the end.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages.front().title, "エラー");
  EXPECT_TRUE(messages.front().text.startsWith("p1: "));
  EXPECT_EQ(messages.back(), without_results("2e+38"));
  for (std::size_t i = 1; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(seen[i].form1_enabled);
    EXPECT_FALSE(seen[i].hourglass);
    EXPECT_TRUE(seen[i].form2_enabled);
  }
  EXPECT_EQ(file("busy.pp"), lines({R"("p1",2e+38,"")"}));
}

TEST_F(PpRunTest, ValueTheVariableCannotHoldHasNoResult) {
  set_up_line();
  one_point("big", "1");
  click("Command6");
  go();
  messages.clear();
  fill("Text2", "4e38");  // beyond the range of the values of variables
  go();
  EXPECT_EQ(file("big.pp"), lines({R"("p1",1,3)", R"("p1",4e+38,"")"}));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages.front().title, "エラー");
  EXPECT_EQ(messages.back(), without_results("4e+38"));
  // Nothing was computed at that value: no line, and the answer is the one before.
  EXPECT_EQ(history(), QStringList{"x=1→y=3"});
  EXPECT_EQ(answer(), "3");
}

TEST_F(PpRunTest, ValueWithoutASolutionHasNoResult) {
  // 0 = y × y ＋ x has roots ±1 at x = -1, only 0 at x = 0, and none at x = 1: the answer of
  // the step before must not be written for it.
  define(0, "x", 0);
  define(1, "y", 0);
  set_equation("0", "y * y + x");
  offer_unknown(1);
  continuous("roots", "-1", "1", "1");
  click("Command6");
  go();
  EXPECT_EQ(file("roots.pp"), lines({R"("p1",-1,1)", R"("p2",0,0)", R"("p3",1,"")"}));
  // The run went on; its box of reasons names the row, and its end the value without a result.
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{"エラー", "p3: 解が見つかりません"},
                                                 without_results("1")}));
}

TEST_F(PpRunTest, WithoutAVariablePickedTheRunGoesOnWithTheChosenOne) {
  set_up_line();
  choose(0);
  continuous("chosen", "0", "1", "1");
  go();
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{"エラー", "変数名が不正です"}, kFinished}));
  EXPECT_EQ(file("chosen.pp"), lines({R"("p1",0,1)", R"("p2",1,3)"}));
}

TEST_F(PpRunTest, RefusedNamesWriteNothing) {
  set_up_line();
  struct Case {
    const char* name;
    const char* message;
  };
  for (const Case& c : {
           Case{"", "ファイル名を入力してください"},
           // Only the extension typed: no name before it.
           Case{".pp", "ファイル名を入力してください"},
           Case{".PP", "ファイル名を入力してください"},
           Case{"sub/table", "ファイル名に「/」や「\\」は使えません"},
           Case{"sub\\table", "ファイル名に「/」や「\\」は使えません"},
           Case{"hensu",
                "「hensu」はこのプログラムのデータファイルの名前です。"
                "別のファイル名を入力してください"},
           Case{"FTitles",
                "「FTitles」はこのプログラムのデータファイルの名前です。"
                "別のファイル名を入力してください"},
       }) {
    SCOPED_TRACE(c.name);
    for (const int m : {1, 2}) {
      if (m == 1) {
        one_point(c.name, "1");
      } else {
        continuous(c.name, "0", "1", "1");
      }
      messages.clear();
      go();
      EXPECT_EQ(messages, (std::vector<ShownMessage>{{"エラー", c.message}}));
      EXPECT_TRUE(QDir::current().isEmpty());
      EXPECT_TRUE(history().isEmpty());
      expect_windows_back();
    }
  }
}

TEST_F(PpRunTest, NameTypedWithItsExtensionIsTakenWithoutIt) {
  set_up_line();
  open_panel();
  click("Command6");
  for (const char* typed : {"speed.pp", "speed.PP", "speed.Pp"}) {
    SCOPED_TRACE(typed);
    one_point(typed, "1");
    go();
    // Beside the table only the history the run added to.
    EXPECT_EQ(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"History", "speed.pp"}));
    EXPECT_EQ(file("speed.pp"), lines({R"("p1",1,3)"}));
    ASSERT_TRUE(QFile::remove("speed.pp"));
  }
}

TEST_F(PpRunTest, ValuesBeyondTheRangeOfNumbersAreRefused) {
  set_up_line();
  continuous("huge", "0", "1e999", "1");
  click("Command6");
  go();
  one_point("huge", "-1e999");
  go();
  const ShownMessage refusal{"エラー", "値が大きすぎます"};
  EXPECT_EQ(messages, (std::vector<ShownMessage>{refusal, refusal}));
  EXPECT_TRUE(QDir::current().isEmpty());
  EXPECT_TRUE(history().isEmpty());
  expect_windows_back();
}

TEST_F(PpRunTest, FileThatCannotBeWrittenIsReported) {
  set_up_line();
  // A folder stands where the file would go.
  ASSERT_TRUE(QDir::current().mkdir("taken.pp"));
  const ShownMessage failure{"エラー", "PPファイル「taken.pp」に書き込めません"};

  continuous("taken", "0", "1", "1");
  click("Command6");
  go();
  EXPECT_EQ(messages, std::vector<ShownMessage>{failure});
  expect_windows_back();

  messages.clear();
  one_point("taken", "1");
  go();
  EXPECT_EQ(messages, std::vector<ShownMessage>{failure});
  expect_windows_back();

  EXPECT_EQ(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{"taken.pp"});
}

// Another program appending to the same table holds it for longer than a run waits: the point
// is not written, and the table is left as it was.
TEST_F(PpRunTest, OnePointRunWhileAnotherProgramHoldsTheTableWritesNothing) {
  set_up_line();
  const QByteArray old = lines({R"("p1",3,7)"});
  {
    QFile table("held.pp");
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(old);
  }
  QLockFile other(files::lock_file_path("held.pp"));
  ASSERT_TRUE(other.tryLock(0));

  one_point("held", "2");
  click("Command6");
  go();
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{"エラー", files::file_in_use_text("held.pp")}}));
  EXPECT_EQ(file("held.pp"), old);
  expect_windows_back();
}

}  // namespace
}  // namespace zarukusu
