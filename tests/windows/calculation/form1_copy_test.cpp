// Copying from the calculation window: the answer by its context menu and by Ctrl+C, and the
// lines of the history.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "windows/calculation/calculation_test.h"

namespace zarukusu {
namespace {

const QString kUntouched = QStringLiteral("(nothing copied)");

class Form1CopyTest : public testing::CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    clipboard().setText(kUntouched);
  }
  static QClipboard& clipboard() { return *QGuiApplication::clipboard(); }
  static QString copied() { return clipboard().text(); }

  // a = b × 2.5, b = 5: Answer shows 12.5.
  void compute() {
    define(0, "a", 0);
    define(1, "b", 0);
    set_equation("a", "b * 2.5");
    offer_unknown(0);
    enter_value(1, "5");
    ASSERT_EQ(answer(), "12.5");
  }

  // Opens the Answer's context menu as a right click does, and chooses its item "コピー".
  void copy_from_context_menu() {
    QLabel& shown = label("Answer");
    const QPoint at = shown.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, shown.mapToGlobal(at));
    QApplication::sendEvent(&shown, &event);
    auto& menu = control<QMenu>(form1(), "AnswerMenu");
    ASSERT_TRUE(menu.isVisible());
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.front()->text(), "コピー");
    items.front()->trigger();
    menu.hide();
  }

  QListWidget& list() { return control<QListWidget>(form1(), "List2"); }
};

TEST_F(Form1CopyTest, ContextMenuCopiesTheSelectionOrTheWholeAnswer) {
  // Before the first answer the caption "Answer" is no answer: nothing is copied.
  form1();
  copy_from_context_menu();
  EXPECT_EQ(copied(), kUntouched);

  compute();
  QLabel& shown = label("Answer");
  EXPECT_TRUE(shown.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
  copy_from_context_menu();
  EXPECT_EQ(copied(), "12.5");

  shown.setSelection(0, 2);
  copy_from_context_menu();
  EXPECT_EQ(copied(), "12");

  // A new answer drops the old selection.
  enter_value(1, "4");
  ASSERT_EQ(answer(), "10");
  copy_from_context_menu();
  EXPECT_EQ(copied(), "10");
}

TEST_F(Form1CopyTest, SelectingTheAnswerWithTheMouseLeavesTheFocusInTheValueBox) {
  compute();
  choose(1);
  type("7");
  QLabel& shown = label("Answer");
  QTest::mousePress(&shown, Qt::LeftButton, {}, QPoint(1, shown.height() / 2));
  QTest::mouseMove(&shown, QPoint(shown.width() - 1, shown.height() / 2));
  QTest::mouseRelease(&shown, Qt::LeftButton, {}, QPoint(shown.width() - 1, shown.height() / 2));
  EXPECT_EQ(QApplication::focusWidget(), &text1());
  // The value typed is not committed by the click.
  EXPECT_EQ(record().var_value[1], 5.0F);
}

TEST_F(Form1CopyTest, CtrlCCopiesTheAnswerWhereNoTextIsSelected) {
  compute();
  const struct {
    const char* where;
    const char* control;
  } places[] = {{"value box without a selection", "Text1"},
                {"a button", "Command1"},
                {"PP file name box without a selection", "Text5"}};
  control<QAction>(form1(), "pp").trigger();
  for (const auto& place : places) {
    SCOPED_TRACE(place.where);
    clipboard().setText(kUntouched);
    auto& target = control<QWidget>(form1(), place.control);
    target.setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(&target)) box->deselect();
    ASSERT_EQ(QApplication::focusWidget(), &target);
    testing::press_copy(target);
    EXPECT_EQ(copied(), "12.5");
  }

  // The answer's own selection is what Ctrl+C copies.
  label("Answer").setSelection(3, 1);
  testing::press_copy(button("Command1"));
  EXPECT_EQ(copied(), "5");
}

TEST_F(Form1CopyTest, ABoxWithASelectionKeepsCtrlCForItself) {
  compute();
  choose(1);  // Text1 shows 5, all of it selected
  testing::press_copy(text1());
  EXPECT_EQ(copied(), "5");

  // Read-only (a dependent variable's value) the box still copies its own selection.
  define_dependent(2, "d", "b * 3");
  choose(2);
  ASSERT_TRUE(text1().isReadOnly());
  ASSERT_EQ(text1().selectedText(), "15");
  testing::press_copy(text1());
  EXPECT_EQ(copied(), "15");

  control<QAction>(form1(), "pp").trigger();
  auto& name_box = control<QLineEdit>(form1(), "Text5");
  name_box.setFocus();
  testing::type_into(name_box, "table");
  name_box.setSelection(0, 3);
  testing::press_copy(name_box);
  EXPECT_EQ(copied(), "tab");
  EXPECT_EQ(name_box.text(), "table");
}

TEST_F(Form1CopyTest, SelectedHistoryLinesAreCopiedTopToBottom) {
  compute();
  enter_value(1, "2");
  enter_value(1, "3");
  ASSERT_EQ(history(), (QStringList{"b=5→a=12.5", "b=2→a=5", "b=3→a=7.5"}));
  control<QAction>(form1(), "old").trigger();
  auto& lines = list();
  lines.setFocus();

  struct Case {
    const char* what;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> clicks;
    const char* copied;
  };
  const Case cases[] = {
      {"one line", {{1, Qt::NoModifier}}, "b=2→a=5"},
      {"Ctrl+click adds a line",
       {{2, Qt::NoModifier}, {0, Qt::ControlModifier}},
       "b=5→a=12.5\nb=3→a=7.5"},
      {"Shift+click selects a run",
       {{0, Qt::NoModifier}, {2, Qt::ShiftModifier}},
       "b=5→a=12.5\nb=2→a=5\nb=3→a=7.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clipboard().setText(kUntouched);
    for (const auto& [row, modifiers] : c.clicks) {
      const QPoint at = lines.visualItemRect(lines.item(row)).center();
      QTest::mouseClick(lines.viewport(), Qt::LeftButton, modifiers, at);
    }
    testing::press_copy(lines);
    EXPECT_EQ(copied(), QString::fromUtf8(c.copied));
  }

  // No line selected: Ctrl+C in the list copies the answer.
  lines.clearSelection();
  testing::press_copy(lines);
  EXPECT_EQ(copied(), "7.5");
}

TEST_F(Form1CopyTest, DoubleClickAmongSelectedLinesTakesTheLineDoubleClicked) {
  compute();
  enter_value(1, "2");
  control<QAction>(form1(), "old").trigger();
  auto& lines = list();
  lines.selectAll();
  // The second click of a double click on line 1 with Ctrl held: the line stays selected.
  lines.setCurrentRow(1, QItemSelectionModel::NoUpdate);
  Q_EMIT lines.itemDoubleClicked(lines.item(1));
  EXPECT_EQ(element<QLabel>(form1(), "Takeout", 1).text(), "b=2→a=5");
}

}  // namespace
}  // namespace zarukusu
