// The keys of the calculation window: choosing variables, typing values, computing, the fraction
// view, the mode menu, the history panel, saving and opening equations, and PP files.

#include <QListWidget>

#include "engine/module1.h"
#include "random_keys/person.h"
#include "random_keys/random_key.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu::testing {

namespace {

QWidget* calculation(Person& person) {
  return &person.program().form1();
}

// Values as a person types them: ordinary ones, angles, zero, text that is no number, numbers
// beyond the range of a value, and numbers as the Japanese input method types them.
const std::vector<QString> kValues = {
    QStringLiteral("1"),
    QStringLiteral("2"),
    QStringLiteral("0"),
    QStringLiteral("-3"),
    QStringLiteral("0.5"),
    QStringLiteral("3.14"),
    QStringLiteral("30"),
    QStringLiteral("90"),
    QStringLiteral("100"),
    QStringLiteral("1e30"),
    QStringLiteral("1e39"),
    QStringLiteral("-1e-40"),
    QStringLiteral("abc"),
    QStringLiteral(""),
    QStringLiteral("7.5x"),
    QStringLiteral("1e400"),
    QStringLiteral("１６"),
    QStringLiteral("－０．５"),
    // Every digit a double holds, and beyond the floats' range but within the doubles'.
    QStringLiteral("0.12345678901234567"),
    QStringLiteral("-1.2345678901234567E+300"),
};

// The PP panel's boxes: names of PP files, among them refused ones, and the values of a run.
const std::vector<QString> kPpNames = {QStringLiteral("run1"),  QStringLiteral("run2"),
                                       QStringLiteral(""),      QStringLiteral("a/b"),
                                       QStringLiteral("hensu"), QStringLiteral("表")};
const std::vector<QString> kPpStarts = {QStringLiteral("0"),   QStringLiteral("1"),
                                        QStringLiteral("-2"),  QStringLiteral("0.5"),
                                        QStringLiteral("abc"), QStringLiteral("1e400")};
const std::vector<QString> kPpEnds = {QStringLiteral("5"), QStringLiteral("10"),
                                      QStringLiteral("0"), QStringLiteral("100"),
                                      QStringLiteral("x")};
const std::vector<QString> kPpSteps = {QStringLiteral("1"),  QStringLiteral("0.5"),
                                       QStringLiteral("-1"), QStringLiteral("0"),
                                       QStringLiteral("2"),  QStringLiteral("1e-3")};

// A click, or a double click, on one line of a list box of the window.
RandomKey list_line_key(int weight, const char* list_name, bool twice) {
  return {weight, [list_name, twice](Person& person) -> bool {
            auto* list = qobject_cast<QListWidget*>(
                reachable(calculation(person), QString::fromUtf8(list_name)));
            if (list == nullptr || list->count() == 0) return false;
            const int row = person.roll(list->count());
            QListWidgetItem* item = list->item(row);
            list->scrollToItem(item);
            const QPoint place = list->visualItemRect(item).center();
            person.announce("Form1 " + std::string(list_name) +
                            (twice ? " double click" : " click") + " line " + std::to_string(row));
            if (twice) {
              person.double_click(*list->viewport(), place);
            } else {
              person.click_at(*list->viewport(), place);
            }
            return true;
          }};
}

std::vector<QString> display_cells() {
  std::vector<QString> cells = elements("L_keisu", 0, kCells - 1);
  for (const QString& cell : elements("R_keisu", 0, kCells - 1)) cells.push_back(cell);
  return cells;
}

}  // namespace

std::vector<RandomKey> calculation_keys() {
  const QString text1 = QStringLiteral("Text1");
  return {
      click_key(3, calculation, {QStringLiteral("Command11")}),  // shows the assembly window
      click_key(4, calculation, elements("hensu", 0, kVarSlots - 1)),
      type_key(4, calculation, text1, kValues),
      keyboard_key(4, calculation, {text1}, Qt::Key_Return),
      keyboard_key(1, calculation, {text1}, Qt::Key_Down),
      click_key(3, calculation, {QStringLiteral("Command1")}),  // "変数選択"
      click_key(1, calculation, {QStringLiteral("Command1")}, Qt::RightButton),
      click_key(3, calculation, {QStringLiteral("Command2")}),  // "算出"
      click_key(3, calculation, {QStringLiteral("Command3")}),  // the fraction view
      click_key(1, calculation, display_cells()),
      menu_key(1, calculation, QStringLiteral("default")),       // "左辺を固定"
      menu_key(1, calculation, QStringLiteral("precise")),       // "倍精度で計算する"
      menu_key(1, calculation, QStringLiteral("copyequation")),  // "式をコピー"
      // "表示": the band is laid out again at each zoom.
      menu_key(1, calculation, QStringLiteral("zoomin")),
      menu_key(1, calculation, QStringLiteral("zoomout")),
      menu_key(1, calculation, QStringLiteral("zoomreset")),
      // The history panel.
      menu_key(1, calculation, QStringLiteral("old")),
      menu_key(1, calculation, QStringLiteral("clearhistory")),  // "履歴を消す"
      click_key(2, calculation, {QStringLiteral("Command9")}),   // "Close"
      click_key(1, calculation, {QStringLiteral("Command10")}),  // "Clear"
      list_line_key(1, "List2", true), click_key(1, calculation, elements("Takeout", 1, 2)),
      // Saving, and the open and delete panel.
      menu_key(2, calculation, QStringLiteral("sav")),
      menu_key(2, calculation, QStringLiteral("akeru")), list_line_key(4, "List1", false),
      click_key(4, calculation, {QStringLiteral("Command4")}),   // "Open"
      click_key(1, calculation, {QStringLiteral("Command12")}),  // "削除"
      click_key(1, calculation, {QStringLiteral("Command5")}),   // "Cancel"
      // The PP panel.
      menu_key(1, calculation, QStringLiteral("pp")),
      click_key(1, calculation, elements("ModeOption", 1, 2)),
      click_key(2, calculation, {QStringLiteral("Command6")}),  // "変数"
      type_key(2, calculation, QStringLiteral("Text5"), kPpNames),
      type_key(2, calculation, QStringLiteral("Text2"), kPpStarts),
      type_key(1, calculation, QStringLiteral("Text3"), kPpEnds),
      type_key(1, calculation, QStringLiteral("Text4"), kPpSteps),
      keyboard_key(1, calculation,
                   {QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text4")},
                   Qt::Key_Return),
      click_key(2, calculation, {QStringLiteral("Command7")}),  // "GO!"
      click_key(1, calculation, {QStringLiteral("Command8")}),  // "Cancel"
  };
}

}  // namespace zarukusu::testing
