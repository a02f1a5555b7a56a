// The calculation window as it stands after start-up, before the user does anything.

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <optional>
#include <vector>

#include "platform/control_table.h"
#include "platform/events.h"
#include "platform/line_control.h"
#include "platform/twips.h"
#include "support/ui_fixture.h"
#include "windows/calculation/form1.h"

namespace zarukusu {
namespace {

using platform::height_twips;
using platform::left_twips;
using platform::top_twips;
using platform::width_twips;

// Controls stand on whole pixels: a place in twips is met to the nearest pixel.
constexpr int kHalfPixel = platform::kTwipsPerPixel / 2;

// Each test gets the calculation window of the fixture's program. It stays unshown until a test
// calls program().start(), as the visibility check further down relies on.
class Form1StartupTest : public testing::UiTest {
 protected:
  Form1& form1() { return program().form1(); }
};

// The object names of the controls on a window's client area, each frame's after the frame, in
// the order they lie on top of each other.
QStringList stacking(const QWidget& window) {
  QStringList names;
  // findChildren walks depth first through each parent's children list, and Qt keeps that list in
  // stacking order because raising a widget moves it to the end. A frame's name therefore comes
  // just before its contents', and two lists are equal only when the controls lie in the same
  // order.
  for (const QWidget* control : client_area(window).findChildren<QWidget*>()) {
    names << control->objectName();
  }
  return names;
}

// The window shows before its hidden parts are made; they are made in the turn of the event loop
// after its first frame, and then lie where a window made whole at once has them.
TEST_F(Form1StartupTest, ShowsBeforeItsHiddenPartsAndMakesThemRightAfterTheFirstFrame) {
  // The reference order, taken from a window built whole without going through start().
  QStringList made_whole;
  {
    // A second Program kept in its own block, so it is gone before the fixture's program starts
    // and shows its window.
    Program whole;
    // Triggering the same action the test triggers at the end, so both stacking lists are taken
    // with the history panel raised.
    control<QAction>(whole.form1(), "old").trigger();  // "履歴表示" brings its panel to the top
    made_whole = stacking(whole.form1());
  }
  // Without these two checks, an empty reference list could match by accident; they prove the
  // whole window really holds a deferred list and the last variable button.
  ASSERT_TRUE(made_whole.contains("List2"));
  ASSERT_TRUE(made_whole.contains("hensu(12)"));

  // Parts from each panel, from the variable-button, cell and line arrays, and from the panels'
  // list and box. None of them may exist before the window shows.
  const char* const hidden_parts[] = {"Frame2", "Frame3",   "Frame4",      "List2",
                                      "Text5",  "hensu(1)", "R_keisu(20)", "RLine(1)"};
  program().start();
  // The window is looked up among shown top-level windows by object name, not taken from the
  // Program. This proves its parts can be found from outside.
  auto* window = testing::shown_window<Form1>("Form1");
  ASSERT_NE(window, nullptr);
  for (const char* hidden : hidden_parts) {
    EXPECT_EQ(window->findChild<QWidget*>(hidden), nullptr)
        << hidden << " made before the window shows";
  }
  // What the first paint finds: the window without its hidden parts.
  std::optional<bool> painted_without_parts;
  // The watcher returns false so every event still reaches the window. Only the first paint is
  // recorded, because the optional is set once and then left alone.
  ControlEvents::watch(*window, [&](QEvent& event) {
    if (event.type() == QEvent::Paint && !painted_without_parts) {
      painted_without_parts = window->findChild<QWidget*>("hensu(1)") == nullptr;
    }
    return false;
  });

  // Once the window is up and the event loop has turned, every part is there to be found from
  // outside, without asking the Program for the window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Waits until a paint has actually been seen. Exposure alone does not mean the first frame was
  // drawn.
  ASSERT_TRUE(QTest::qWaitFor([&] { return painted_without_parts.has_value(); }));
  // One more turn of the event loop, in which the deferred parts are made after the first frame.
  QCoreApplication::processEvents();
  EXPECT_EQ(painted_without_parts, true);
  for (const char* hidden : hidden_parts) {
    EXPECT_NE(window->findChild<QWidget*>(hidden), nullptr)
        << hidden << " not made after the first frame";
  }
  // Checks the type as well as the name, so an object of the wrong kind under the right name would
  // fail.
  EXPECT_NE(window->findChild<QPushButton*>("hensu(12)"), nullptr);
  EXPECT_NE(window->findChild<QGroupBox*>("Frame4"), nullptr);

  control<QAction>(*window, "old").trigger();  // "履歴表示"
  EXPECT_TRUE(control<QGroupBox>(*window, "Frame4").isVisible());
  // Deferred creation must leave every control at the same stacking place as the window made whole
  // at once.
  EXPECT_EQ(stacking(*window), made_whole);
}

// Before start() the window exists but is hidden. After start() its client area measures 3510 by
// 7020 twips.
TEST_F(Form1StartupTest, IsBuiltHiddenAndFoldedToTheUpperPart) {
  Form1& window = form1();
  EXPECT_FALSE(window.isVisible()) << "only start() shows the window";
  EXPECT_EQ(window.objectName(), "Form1");
  EXPECT_EQ(window.windowTitle(), "ザルクス＜計算部＞");
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

  program().start();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(height_twips(&client_area(window)), 3510);
  EXPECT_EQ(width_twips(&client_area(window)), 7020);
  // A fixed border: the window cannot be resized, and it holds the menu bar above the client.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.height(), window.menuBar()->height() + client_area(window).height());
}

// All three panels share left 120 and top 840, so they lie over one another. Only their heights
// differ: 1815 twips, except "読み出し" at 1935.
TEST_F(Form1StartupTest, PanelsAreHiddenAtOnePlaceOverTheEntryRow) {
  struct Panel {
    const char* name;
    const char* caption;
    int width, height;
  };
  for (const Panel& panel :
       {Panel{"Frame2", "PPファイル作成", 6735, 1815}, Panel{"Frame3", "読み出し", 6735, 1935},
        Panel{"Frame4", "履歴", 6735, 1815}}) {
    SCOPED_TRACE(panel.name);
    auto* frame = find<QGroupBox>(&form1(), panel.name);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(frame->title(), QString::fromUtf8(panel.caption));
    EXPECT_EQ(left_twips(frame), 120);
    EXPECT_EQ(top_twips(frame), 840);
    EXPECT_EQ(width_twips(frame), panel.width);
    EXPECT_EQ(height_twips(frame), panel.height);
    EXPECT_TRUE(frame->font().bold());
    EXPECT_EQ(frame->font().pointSizeF(), 9);
  }
}

// Thirteen buttons, hensu(0) through hensu(12), lie in Frame1. Each stands 100 twips right of the
// previous one's right edge. For example, hensu(1) is expected at 120 + 375 + 100 = 595 twips,
// allowing half a pixel because places snap to whole pixels.
TEST_F(Form1StartupTest, VariableButtonsStandInOneHiddenRowHundredTwipsApart) {
  auto* frame = find<QGroupBox>(&form1(), "Frame1");
  ASSERT_NE(frame, nullptr);
  for (int i = 0; i <= 12; ++i) {
    SCOPED_TRACE(i);
    auto* button = find<QPushButton>(&form1(), element_name("hensu", i));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), frame);
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(width_twips(button), 375);
    EXPECT_EQ(height_twips(button), 375);
    if (i == 0) {
      EXPECT_EQ(left_twips(button), 120);
      EXPECT_EQ(top_twips(button), 240);
    } else {
      const auto& previous = element<QPushButton>(form1(), "hensu", i - 1);
      EXPECT_NEAR(left_twips(button), left_twips(&previous) + width_twips(&previous) + 100,
                  kHalfPixel);
      // Every button shares hensu(0)'s top, 240, so the row stays straight.
      EXPECT_EQ(top_twips(button), top_twips(&previous));
    }
  }
  // No fourteenth button exists.
  EXPECT_EQ(form1().findChild<QWidget*>("hensu(13)"), nullptr);
}

// Element 0 of each cell array is visible and empty. Elements 1 to 20 are hidden at element 0's
// place with the same bold 12-point font, and element 21 does not exist. The 21 lines, 0 to 20,
// are hidden horizontal segments from 5040 to 5760 at height 480.
TEST_F(Form1StartupTest, DisplayCellsAndLinesAreMadeHiddenAtTheFirstElementsPlace) {
  QWidget& client = client_area(form1());
  // Only direct children of the client area are listed, so a cell made inside some other widget
  // would give index −1 and fail the order checks.
  const QObjectList children = client.children();
  for (const char* array : {"L_keisu", "R_keisu"}) {
    const auto& first = element<QLabel>(form1(), array, 0);
    EXPECT_FALSE(first.isHidden()) << array;
    EXPECT_TRUE(first.text().isEmpty()) << array;
    EXPECT_TRUE(first.font().bold());
    EXPECT_EQ(first.font().pointSizeF(), 12);
    for (int i = 1; i <= 20; ++i) {
      SCOPED_TRACE(element_name(array, i).toStdString());
      auto* cell = find<QLabel>(&form1(), element_name(array, i));
      ASSERT_NE(cell, nullptr);
      EXPECT_TRUE(cell->isHidden());
      EXPECT_EQ(left_twips(cell), left_twips(&first));
      EXPECT_EQ(top_twips(cell), top_twips(&first));
      EXPECT_EQ(cell->font(), first.font());
    }
    EXPECT_EQ(form1().findChild<QWidget*>(element_name(array, 21)), nullptr);
  }
  EXPECT_EQ(left_twips(&element<QLabel>(form1(), "L_keisu", 0)), 240);
  EXPECT_EQ(left_twips(&element<QLabel>(form1(), "R_keisu", 0)), 3000);

  for (int i = 0; i <= 20; ++i) {
    SCOPED_TRACE(i);
    auto* line = find<platform::LineControl>(&form1(), element_name("RLine", i));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(line->x1(), 5040);
    EXPECT_EQ(line->y1(), 480);
    EXPECT_EQ(line->x2(), 5760);
    EXPECT_EQ(line->y2(), 480);
  }

  // Made per index in the order right cell, left cell, line: each lies above the ones before.
  auto position = [&](const char* array, int i) {
    return children.indexOf(form1().findChild<QWidget*>(element_name(array, i)));
  };
  // For i = 1 the chain checks RLine(0) < R_keisu(1) < L_keisu(1) < RLine(1). Chained over every
  // index, this proves the strict order right cell, left cell, line.
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(position("RLine", i - 1), position("R_keisu", i));
    EXPECT_LT(position("R_keisu", i), position("L_keisu", i));
    EXPECT_LT(position("L_keisu", i), position("RLine", i));
  }
}

TEST_F(Form1StartupTest, EntryRowAndButtonsShowTheirDesignedState) {
  Form1& window = form1();
  // At start-up "算出" (Command2) and Command3 are disabled, while Command11 is enabled.
  EXPECT_FALSE(control<QPushButton>(window, "Command2").isEnabled());
  EXPECT_FALSE(control<QPushButton>(window, "Command3").isEnabled());
  EXPECT_TRUE(control<QPushButton>(window, "Command11").isEnabled());
  EXPECT_EQ(control<QPushButton>(window, "Command1").text(), "変数選択");
  EXPECT_EQ(control<QPushButton>(window, "Command2").text(), "算出");

  const auto& answer = control<QLabel>(window, "Answer");
  EXPECT_EQ(answer.text(), "Answer");
  EXPECT_TRUE(answer.font().bold());
  EXPECT_EQ(answer.font().pointSizeF(), 12);

  EXPECT_TRUE(control<QLineEdit>(window, "Text1").text().isEmpty());
  EXPECT_EQ(control<QLineEdit>(window, "Text1").font().pointSizeF(), 12);
  EXPECT_TRUE(control<QLabel>(window, "Label4").text().isEmpty());
  // Alignment is a flag set, so only the right-align bit is tested and any vertical flag is
  // ignored.
  EXPECT_TRUE(control<QLabel>(window, "Label4").alignment() & Qt::AlignRight);
  EXPECT_NE(control<QLabel>(window, "Label4").frameShape(), QFrame::NoFrame);
  EXPECT_NE(control<QLabel>(window, "Label5").frameShape(), QFrame::NoFrame);
  EXPECT_EQ(control<QLabel>(window, "Label6").text(), "＝");
  EXPECT_EQ(control<QLabel>(window, "Label3").text(), "＝");
  EXPECT_EQ(control<QLabel>(window, "Label10").text(), "分数表示→");
  EXPECT_EQ(control<QLabel>(window, "Label11").text(), "＜組み立て部＞→");
  EXPECT_EQ(control<QGroupBox>(window, "Frame1").title(), "変数");
}

// Each row gives a control's parent frame, its caption, whether it is hidden and whether it is
// enabled. Only Label8, Label9, Text3 and Text4 start hidden, and only Command12, Command4 and
// Command7 start disabled.
TEST_F(Form1StartupTest, PanelsHoldTheirControlsInTheirDesignedStates) {
  Form1& window = form1();
  struct Control {
    const char* name;
    const char* frame;
    const char* caption;
    bool hidden;
    bool enabled;
  };
  const Control controls[] = {
      {"Command12", "Frame3", "削除", false, false},
      {"Command4", "Frame3", "Open", false, false},
      {"Command5", "Frame3", "Cancel", false, true},
      {"Command6", "Frame2", "変数", false, true},
      {"Command7", "Frame2", "GO!", false, false},
      {"Command8", "Frame2", "Cancel", false, true},
      {"Command10", "Frame4", "Clear", false, true},
      {"Command9", "Frame4", "Close", false, true},
      {"ModeOption(1)", "Frame2", "１点ずつ", false, true},
      {"ModeOption(2)", "Frame2", "連続変化", false, true},
      {"Label12", "Frame2", "ファイル名", false, true},
      {"Label1", "Frame2", "＝", false, true},
      {"Label2", "Frame2", "のとき", false, true},
      {"Label8", "Frame2", "まで", true, true},
      {"Label9", "Frame2", "ずつ変化させる", true, true},
      {"Takeout(1)", "Frame4", "", false, true},
      {"Takeout(2)", "Frame4", "", false, true},
      {"Text5", "Frame2", "", false, true},
      {"Text2", "Frame2", "", false, true},
      {"Text3", "Frame2", "", true, true},
      {"Text4", "Frame2", "", true, true},
      {"List1", "Frame3", "", false, true},
      {"List2", "Frame4", "", false, true},
  };
  for (const Control& expected : controls) {
    SCOPED_TRACE(expected.name);
    auto* control = find<QWidget>(&window, expected.name);
    ASSERT_NE(control, nullptr);
    // The direct parent must be the frame itself, not some inner widget.
    EXPECT_EQ(control->parentWidget()->objectName(), expected.frame);
    EXPECT_EQ(control->isHidden(), expected.hidden);
    EXPECT_EQ(control->isEnabled(), expected.enabled);
    QString caption;
    // The caption comes from whichever of button, label or line edit the control is; radio buttons
    // count as buttons. A list matches none of these, so its caption stays empty and is compared
    // with "".
    if (auto* button = qobject_cast<QAbstractButton*>(control)) caption = button->text();
    if (auto* label = qobject_cast<QLabel*>(control)) caption = label->text();
    if (auto* box = qobject_cast<QLineEdit*>(control)) caption = box->text();
    EXPECT_EQ(caption, QString::fromUtf8(expected.caption));
  }
  EXPECT_TRUE(element<QRadioButton>(window, "ModeOption", 1).isChecked());
  EXPECT_FALSE(element<QRadioButton>(window, "ModeOption", 2).isChecked());
  EXPECT_EQ(control<QLineEdit>(window, "Text4").maxLength(), 4);
  EXPECT_EQ(control<QLineEdit>(window, "Text2").font().pointSizeF(), 9.75);
  EXPECT_TRUE(element<QLabel>(window, "Takeout", 1).wordWrap());
  EXPECT_EQ(control<QListWidget>(window, "List1").count(), 0);
  EXPECT_EQ(control<QListWidget>(window, "List2").count(), 0);
  // The panels' contents keep the ordinary face, not their frame's bold caption.
  EXPECT_FALSE(control<QPushButton>(window, "Command4").font().bold());
  EXPECT_FALSE(control<QListWidget>(window, "List2").font().bold());
}

// Each menu's item count, object names, separators and captions are checked in order, along with
// the order of the menus on the bar.
TEST_F(Form1StartupTest, MenusHoldTheirItemsWithSeparatorsInDesignedOrder) {
  struct Item {
    const char* name;
    const char* caption;  // "-": a separator
  };
  struct Menu {
    const char* name;
    const char* caption;
    std::vector<Item> items;
  };
  const Menu menus[] = {
      {"menu",
       "メニュー",
       {{"sav", "保存"},
        {"akeru", "読み出し"},
        {"copyequation", "式をコピー"},
        {"bar1", "-"},
        {"old", "履歴表示"},
        {"clearhistory", "履歴を消す"},
        {"bar2", "-"},
        {"pp", "PPファイル"},
        {"ppview", "PPファイルを見る"},
        {"bar3", "-"},
        {"end", "終了"}}},
      {"menu2", "モード", {{"default", "左辺を固定"}, {"precise", "倍精度で計算する"}}},
      {"menu4",
       "表示",
       {{"zoomin", "拡大"}, {"zoomout", "縮小"}, {"zoomreset", "標準の大きさ"}}},
      {"menu3",
       "使い方",
       {{"helpfile1", "簡易ヘルプ"},
        {"helpfile2", "ＨＴＭＬ版ヘルプ"},
        {"bar4", "-"},
        {"version", "バージョン情報"}}},
  };
  const QList<QAction*> bar = form1().menuBar()->actions();
  // Equal counts let the index m address the table and the bar together. The bar's order is menu,
  // menu2, menu4, menu3, not the numeric order of the names.
  ASSERT_EQ(bar.size(), qsizetype(std::size(menus)));
  for (qsizetype m = 0; m < bar.size(); ++m) {
    SCOPED_TRACE(menus[m].name);
    auto* menu = find<QMenu>(&form1(), menus[m].name);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(bar[m]->menu(), menu);
    EXPECT_EQ(menu->title(), QString::fromUtf8(menus[m].caption));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), qsizetype(menus[m].items.size()));
    for (qsizetype i = 0; i < actions.size(); ++i) {
      const Item& item = menus[m].items[i];
      SCOPED_TRACE(item.name);
      EXPECT_EQ(actions[i]->objectName(), item.name);
      // A caption of "-" in the table marks a separator, whose text is not compared.
      const bool separator = QString::fromUtf8(item.caption) == "-";
      EXPECT_EQ(actions[i]->isSeparator(), separator);
      if (!separator) {
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(item.caption));
      }
    }
  }
  // The "左辺を固定" item starts checkable and unchecked, and the record's left_fixed agrees with it.
  const auto& mode_item = control<QAction>(form1(), "default");
  EXPECT_TRUE(mode_item.isCheckable());
  EXPECT_FALSE(mode_item.isChecked());
  EXPECT_EQ(program().record().left_fixed, kFalse);
}

}  // namespace
}  // namespace zarukusu
