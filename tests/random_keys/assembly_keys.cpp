// The keys of the assembly window: the keypad, the commits, the variable keys and its mode menu.

#include <QAbstractButton>

#include "engine/module1.h"
#include "random_keys/person.h"
#include "random_keys/random_key.h"
#include "windows/assembly/form2.h"
#include "windows/program.h"

namespace zarukusu::testing {

namespace {

QWidget* assembly(Person& person) {
  return person.form2();
}

// A variable key that carries a name: a left click puts that variable into the current term.
RandomKey named_variable_key(int weight) {
  return {weight, [](Person& person) -> bool {
            Form2* form = person.form2();
            std::vector<QString> named;
            for (int v = 0; v < kVarSlots; ++v) {
              const QString name = QStringLiteral("kou(%1)").arg(v);
              auto* key = qobject_cast<QAbstractButton*>(reachable(form, name));
              if (key != nullptr && !key->text().isEmpty()) named.push_back(name);
            }
            if (named.empty()) return false;
            return click_key(1, assembly, {person.pick(named)}).press(person);
          }};
}

// A right click on a variable key: mostly the next free slot or a defined one, as a person
// defining variables from the left would, sometimes any key.
RandomKey variable_settings_key(int weight) {
  return {weight, [](Person& person) -> bool {
            const int defined = person.program().record().var_count;
            const int slot = person.chance(80) ? person.roll(std::min(defined + 1, kVarSlots))
                                               : person.roll(kVarSlots);
            return click_key(1, assembly, elements("kou", {slot}), Qt::RightButton).press(person);
          }};
}

}  // namespace

std::vector<RandomKey> assembly_keys() {
  return {
      click_key(40, assembly, elements("command", 0, 9)),
      click_key(4, assembly, elements("command", {10})),
      click_key(16, assembly, elements("para", kOpMultiply, kOpSubtract)),
      click_key(6, assembly, elements("para", kOpPowerStart, kOpPowerEnd)),
      click_key(7, assembly,
                elements("func", {kFnSin, kFnCos, kFnTan, kFnLog, kFnLn, kFnExp, kFnBracket,
                                  kFnSqrt, kFnAsin, kFnAcos, kFnAtan, kFnSinh, kFnCosh, kFnTanh})),
      click_key(6, assembly, elements("func", {kFnClose})),
      click_key(6, assembly, {QStringLiteral("Command5")}),  // "一つ戻る"
      click_key(1, assembly, {QStringLiteral("Command1")}),  // "式を消す"
      click_key(4, assembly, {QStringLiteral("Command2")}),  // "右辺"
      click_key(3, assembly, {QStringLiteral("Command3")}),  // "左辺"
      click_key(3, assembly, {QStringLiteral("Command7")}),  // "戻す"
      named_variable_key(6),
      click_key(1, assembly, elements("kou", 0, kVarSlots - 1)),
      variable_settings_key(2),
      click_key(1, assembly, {QStringLiteral("Command4")}),  // "変数"
      menu_key(1, assembly, QStringLiteral("default")),      // "左辺を固定"
      close_key(1, assembly),
  };
}

}  // namespace zarukusu::testing
