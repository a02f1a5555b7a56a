// The keys of the windows that the two main ones open: the variable settings window (modal),
// the variable substitution window and the save window.

#include <QComboBox>
#include <QLineEdit>

#include "random_keys/person.h"
#include "random_keys/random_key.h"
#include "windows/storage/form5.h"
#include "windows/variables/form3.h"
#include "windows/variables/form4.h"

namespace zarukusu::testing {

namespace {

QWidget* settings(Person& person) {
  return person.form3();
}
QWidget* substitution(Person& person) {
  return person.form4();
}
QWidget* save_window(Person& person) {
  return person.form5();
}

QString text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Names as a person gives them, among them an empty one and one that no file can hold.
const std::vector<QString> kNames = {text("a"),    text("b"),  text("c"), text("x"),  text("y"),
                                     text("速度"), text("r2"), text(""),  text("q\"")};
const std::vector<QString> kMantissas = {text("1"),   text("2.5"), text("-3"),   text("0"),
                                         text("0.5"), text("100"), text("3e38"), text("9e99"),
                                         text("abc"), text("")};
const std::vector<QString> kPowers = {text("0"),  text("1"),   text("-2"), text("3"),
                                      text("40"), text("-50"), text("x"),  text("400")};
const std::vector<QString> kDetails = {text(""), text("長さ"), text("m/s"), text("d\"")};
const std::vector<QString> kTitles = {text("式1"), text("式2"), text("test"),
                                      text(""),    text("a,b"), text("t\"")};
// File names: a few reused, an empty one, the program's own files, one with a quote.
const std::vector<QString> kFileNames = {
    text("eq1"), text("eq2"),     text("eq3"),     text("式ファイル"), text("eq1"), text("eq2"),
    text("eq3"), text("FTitles"), text("./hensu"), text("f\"q"),       text("")};

// Types a name over the editable text of the settings window's combo box.
RandomKey name_key(int weight) {
  return {weight, [](Person& person) -> bool {
            auto* combo = qobject_cast<QComboBox*>(reachable(settings(person), text("Combo1")));
            if (combo == nullptr || combo->lineEdit() == nullptr) return false;
            const QString& name = person.pick(kNames);
            person.announce("Form3 Combo1 type \"" + name.toStdString() + "\"");
            person.type(*combo->lineEdit(), name);
            return true;
          }};
}

}  // namespace

std::vector<RandomKey> dialog_keys() {
  return {
      // The variable settings window.
      name_key(4),
      type_key(3, settings, text("Text1"), kMantissas),
      type_key(2, settings, text("Text2"), kPowers),
      type_key(1, settings, text("Text3"), kDetails),
      click_key(4, settings, {text("Command2")}),  // "OK"
      click_key(1, settings, {text("Command4")}),  // "消去"
      close_key(1, settings),
      keyboard_key(2, settings, {text("Combo1"), text("Text1"), text("Text2"), text("Text3")},
                   Qt::Key_Return),
      keyboard_key(1, settings, {text("Combo1")}, Qt::Key_Down),  // picks a favourite
      keyboard_key(1, settings, {text("Combo1")}, Qt::Key_Up),
      menu_key(1, settings, text("set")),  // "設定": the favourites editor
      type_key(1, settings, text("Text4"), kNames),
      type_key(1, settings, text("Text5"), kDetails),
      type_key(1, settings, text("Text6"), kMantissas),
      click_key(1, settings, {text("Command1")}),  // "リストに追加"
      click_key(1, settings, {text("Command3")}),  // "Cancel"
      keyboard_key(1, settings, {text("Text4"), text("Text5"), text("Text6")}, Qt::Key_Return),
      // The variable substitution window.
      type_key(3, substitution, text("Text1"), kNames),
      click_key(3, substitution, {text("Command1")}),  // "OK"
      keyboard_key(1, substitution, {text("Text1")}, Qt::Key_Return),
      close_key(1, substitution),
      // The save window.
      type_key(3, save_window, text("Text1"), kTitles),
      type_key(3, save_window, text("Text2"), kFileNames),
      click_key(3, save_window, {text("Command1")}),  // "保存"
      click_key(1, save_window, {text("Command2")}),  // "もどる"
      keyboard_key(2, save_window, {text("Text1"), text("Text2")}, Qt::Key_Return),
      close_key(1, save_window),
  };
}

}  // namespace zarukusu::testing
