#pragma once

// Writes a side the way the keypad builds it, from a readable line of tokens:
//   numbers (a leading '-' makes a negative term), X (the unknown: value 0, variable slot 0),
//   + - * /,
//   "^(" (power start after a base), ")^" (power end; the placeholder term follows),
//   "sin(" "cos(" "tan(" "log(" "ln(" "exp(" "(" "sqrt(" "asin(" "acos(" "atan(" "sinh(" "cosh("
//   "tanh(" open a group at the next term, ")" closes the innermost one (groups are numbered in
//   closing order).

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace zarukusu::testing {

// Loads the side into the assembly buffer (and unknown_term when it holds an X). Numbers are read
// as the record's mode keeps them: floats, or doubles when m.precise is set.
void load_side(Module1& m, std::string_view side);

// Loads both sides into the side snapshots; X is variable slot 0 on either side. Set m.precise
// first for doubles.
void load_equation(Module1& m, std::string_view left, std::string_view right);

class RecordedMessages : public Messages {
 public:
  void show(std::string_view title, std::string_view text) override {
    titles.emplace_back(title);
    texts.emplace_back(text);
  }
  std::vector<std::string> titles;
  std::vector<std::string> texts;
};

// True when cell 0 of every term and group array of the buffer and the working copy is 0.
bool cells_zero_untouched(const Module1& m);

}  // namespace zarukusu::testing
