// A side is committed only with its groups and powers closed: "左辺", "右辺", typed "=" and Enter
// refuse a side with a bracket still open, name the innermost one and change nothing, so that the
// bracket can be closed and the side committed then.

#include <QAction>
#include <QListWidget>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include "windows/assembly/assembly_test.h"
#include "windows/calculation/form1.h"

namespace zarukusu::testing {
namespace {

struct OpenCase {
  const char* name;
  Keys keys;          // leave a bracket open
  const char* shown;  // the refusal's text
  Keys closing;       // close every bracket still open
  const char* side;   // the side's text once committed
};

void PrintTo(const OpenCase& c, std::ostream* out) {
  *out << c.name;
}

QString group_open(const char* caption) {
  return QStringLiteral("括弧「%1」が閉じていません。「)」で閉じてから確定してください")
      .arg(QString::fromUtf8(caption));
}
const QString kPowerOpenText =
    QStringLiteral("「乗開始(」が閉じていません。「)乗終わり」で閉じてから確定してください");

const OpenCase kOpenCases[] = {
    {"FunctionGroup", keys({{kSin}, number("30")}), "sin(", {kClose}, "sin(30)"},
    // A group that starts a denominator: a commit would also have ended its fraction record.
    {"PlainBracketInADenominator",
     keys({number("6"), {kDivide, kOpen}, number("1"), {kPlus}, number("2")}),
     "(",
     {kClose},
     "6/(1＋2)"},
    {"NestedGroupsNameTheInnermost",
     keys({{kSin, kOpen}, number("1"), {kPlus}, number("2")}),
     "(",
     {kClose, kClose},
     "sin((1＋2))"},
    {"OuterGroupStillOpen",
     keys({{kSin, kOpen}, number("1"), {kPlus}, number("2"), {kClose}}),
     "sin(",
     {kClose},
     "sin((1＋2))"},
    {"FunctionInsideABracket",
     keys({{kOpen}, number("1"), {kPlus, kCos}, number("60")}),
     "cos(",
     {kClose, kClose},
     "(1＋cos(60))"},
    {"PowerWithOneTermExponent",
     keys({number("2"), {kPowerStart}, number("3")}),
     nullptr,
     {kPowerEnd},
     "2^(3)"},
    {"PowerWithSeveralTermExponent",
     keys({number("2"), {kPowerStart}, number("3"), {kPlus}, number("1")}),
     nullptr,
     {kPowerEnd},
     "2^(3＋1)"},
    // Both open: the one opened last is named.
    {"GroupInsideAnExponent",
     keys({number("2"), {kPowerStart, kSin}, number("30")}),
     "sin(",
     {kClose, kPowerEnd},
     "2^(sin(30))"},
    {"PowerInsideAGroup",
     keys({{kOpen}, number("1"), {kPlus}, number("2"), {kPowerStart}, number("3")}),
     nullptr,
     {kPowerEnd, kClose},
     "(1＋2^(3))"},
    {"PowerInsideAnExponent",
     keys({number("2"), {kPowerStart}, number("3"), {kPowerStart}, number("4")}),
     nullptr,
     {kPowerEnd, kPowerEnd},
     "2^(3^(4))"},
};

// How the side is committed; the other side is in place first, so that a commit that went
// through would also post the equation.
enum class Commit { RightButton, TypedEnter, LeftButton, TypedEquals, RightInFixedMode };

const char* commit_name(Commit commit) {
  switch (commit) {
    case Commit::RightButton:
      return "RightButton";
    case Commit::TypedEnter:
      return "TypedEnter";
    case Commit::LeftButton:
      return "LeftButton";
    case Commit::TypedEquals:
      return "TypedEquals";
    case Commit::RightInFixedMode:
      return "RightInFixedMode";
  }
  return "";
}

class Form2OpenBracketTest : public AssemblyTest,
                             public ::testing::WithParamInterface<std::tuple<OpenCase, Commit>> {
 protected:
  Commit commit_way() const { return std::get<Commit>(GetParam()); }

  void prepare() {
    switch (commit_way()) {
      case Commit::RightButton:
      case Commit::TypedEnter:
        press(number("1"));
        click("Command3");
        break;
      case Commit::LeftButton:
      case Commit::TypedEquals:
        press(number("1"));
        click("Command2");
        break;
      case Commit::RightInFixedMode:
        control<QAction>(form2(), "default").trigger();
        break;
    }
  }

  void commit() {
    switch (commit_way()) {
      case Commit::RightButton:
      case Commit::RightInFixedMode:
        click("Command2");
        break;
      case Commit::TypedEnter:
        type_keys(form2(), QStringLiteral("\n"));
        break;
      case Commit::LeftButton:
        click("Command3");
        break;
      case Commit::TypedEquals:
        type_keys(form2(), QStringLiteral("="));
        break;
    }
  }

  // The equation line a commit of `side` posts.
  QString posted_line(const QString& side) const {
    switch (commit_way()) {
      case Commit::RightButton:
      case Commit::TypedEnter:
        return QStringLiteral("1=") + side;
      case Commit::LeftButton:
      case Commit::TypedEquals:
        return side + QStringLiteral("=1");
      case Commit::RightInFixedMode:
        return QStringLiteral("=") + side;
    }
    return {};
  }

  QStringList history() { return lines_of(control<QListWidget>(program().form1(), "List2")); }

  // What both windows show and the keypad holds, the committed snapshots aside.
  std::string everything() {
    std::ostringstream out;
    out << dump();
    Form1& form1 = program().form1();
    for (const char* side : {"L_keisu", "R_keisu"}) {
      out << side << ':';
      for (int i = 0; i < kCells; ++i) {
        const auto& cell = element<QLabel>(form1, side, i);
        out << " [" << cell.text().toStdString() << (cell.isHidden() ? "" : "*") << ']';
      }
      out << '\n';
    }
    out << "history: " << history().join('|').toStdString() << "\nbuttons:";
    for (const char* name : {"Command2", "Command3", "Command7"}) {
      out << ' ' << name << '=' << button(name).isEnabled();
    }
    out << "\nleft_fixed " << record().left_fixed << '\n';
    return out.str();
  }
};

TEST_P(Form2OpenBracketTest, RefusedUntilTheBracketIsClosed) {
  const OpenCase& c = std::get<OpenCase>(GetParam());
  prepare();
  press(c.keys);
  ASSERT_TRUE(messages.empty());
  const std::string before = everything();
  const Side left = record().left;
  const Side right = record().right;

  commit();
  const QString text = c.shown == nullptr ? kPowerOpenText : group_open(c.shown);
  const std::vector<ShownMessage> refusal = {{"エラー", text}};
  EXPECT_EQ(messages, refusal);
  EXPECT_EQ(everything(), before);
  EXPECT_TRUE(record().left == left) << "the left snapshot changed";
  EXPECT_TRUE(record().right == right) << "the right snapshot changed";

  press(c.closing);
  commit();
  EXPECT_EQ(messages, refusal) << "the closed side was refused";
  EXPECT_EQ(history(), QStringList({"----------", posted_line(QString::fromUtf8(c.side)), "()"}));
  EXPECT_TRUE(term(1).text().isEmpty()) << "the keypad was not cleared";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form2OpenBracketTest,
    ::testing::Combine(::testing::ValuesIn(kOpenCases),
                       ::testing::Values(Commit::RightButton, Commit::TypedEnter,
                                         Commit::LeftButton, Commit::TypedEquals,
                                         Commit::RightInFixedMode)),
    [](const auto& info) {
      return std::string(std::get<OpenCase>(info.param).name) + "_" +
             commit_name(std::get<Commit>(info.param));
    });

}  // namespace
}  // namespace zarukusu::testing
