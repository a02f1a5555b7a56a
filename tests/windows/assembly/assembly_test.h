#pragma once

// Driving the assembly window by its keys, and reading back what it shows and holds.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/ui_fixture.h"
#include "windows/assembly/form2.h"

namespace zarukusu::testing {

// A key of the keypad by its control array and index. A variable key is stood in for by
// writing the variable into the current term as that key does (name in the label, value and
// link in the buffer).
struct Key {
  const char* array;
  int index;
  const char* name = nullptr;  // variables only
  float value = 0;
};

inline Key digit(int d) {
  return {"command", d};
}
inline Key variable(const char* name, int slot, float value) {
  return {"kou", slot, name, value};
}
inline const Key kPoint{"command", 10};
inline const Key kTimes{"para", kOpMultiply};
inline const Key kDivide{"para", kOpDivide};
inline const Key kPlus{"para", kOpAdd};
inline const Key kMinus{"para", kOpSubtract};
inline const Key kPowerStart{"para", kOpPowerStart};
inline const Key kPowerEnd{"para", kOpPowerEnd};
inline const Key kSin{"func", kFnSin};
inline const Key kCos{"func", kFnCos};
inline const Key kLog{"func", kFnLog};
inline const Key kOpen{"func", kFnBracket};
inline const Key kClose{"func", kFnClose};
inline const Key kSqrt{"func", kFnSqrt};

using Keys = std::vector<Key>;

// Concatenates key runs: keys({number("12"), {kPlus}, number("3")}).
Keys keys(std::initializer_list<Keys> runs);
// The digit and point keys of a number written with "." as the point.
Keys number(const std::string& text);
// `run` repeated `times` times.
Keys repeat(const Keys& run, int times);

// Clicks each key on the program's keypad as a person would (a variable is written in directly,
// see Key), the keypad shown first.
void press_keys(Program& program, const Keys& keys);

class AssemblyTest : public UiTest {
 protected:
  Form2& form2();  // shown
  Module1& record() { return program().record(); }

  // Clicks each key as a person would (a variable is written in directly, see Key).
  void press(const Keys& keys) { press_keys(program(), keys); }
  void press(const Key& key) { press_keys(program(), {key}); }
  void click(const char* name) { testing::click(button(name)); }  // a button by its name

  QLabel& term(int i) { return element<QLabel>(form2(), "atai", i); }
  QLabel& operator_label(int i) { return element<QLabel>(form2(), "action", i); }
  QPushButton& button(const char* name) { return control<QPushButton>(form2(), name); }

  // The display cells as a commit would write them: the cells so far, the current term's text
  // appended to the last.
  QStringList shown_cells();
  // Indices of the cells marked small.
  std::vector<int> small_cells();

  // Everything the window shows and holds for the side being built, one line per part, so that
  // two windows can be compared and a difference read at a glance.
  std::string dump();
  static std::string dump(Program& program);
};

}  // namespace zarukusu::testing
