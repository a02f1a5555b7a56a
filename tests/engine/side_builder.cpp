/*
 * Turns a side written as space-separated tokens into the term and group arrays of m.buffer, and
 * copies two such sides into m.left and m.right as an equation. The arrays count from 1: each term
 * holds its value, the operator after it and whether it is the unknown, and each group holds its
 * first and last term and function code. load_equation reads the buffer back after each load_side
 * call, before the next one overwrites it.
 */
#include "side_builder.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace zarukusu::testing {

// For "sin( X ) * 2": sin( opens a group at term 1, X becomes term 1 and the unknown, ) closes
// group 1 over terms 1 to 1, * goes on term 1, and 2 becomes term 2.
void load_side(Module1& m, std::string_view side) {
  static const std::map<std::string, int> kFunctions = {
      {"sin(", kFnSin},   {"cos(", kFnCos},   {"tan(", kFnTan},   {"log(", kFnLog},
      {"ln(", kFnLn},     {"exp(", kFnExp},   {"(", kFnBracket},  {"sqrt(", kFnSqrt},
      {"asin(", kFnAsin}, {"acos(", kFnAcos}, {"atan(", kFnAtan}, {"sinh(", kFnSinh},
      {"cosh(", kFnCosh}, {"tanh(", kFnTanh}};
  static const std::map<std::string, int> kOperators = {{"*", kOpMultiply},
                                                        {"/", kOpDivide},
                                                        {"+", kOpAdd},
                                                        {"-", kOpSubtract},
                                                        {"^(", kOpPowerStart}};

  int count = 0;
  bool need_term = true;
  std::vector<std::pair<int, int>> open;  // first term, function code
  int groups = 0;
  std::istringstream tokens{std::string(side)};
  for (std::string token; tokens >> token;) {
    if (auto f = kFunctions.find(token); f != kFunctions.end()) {
      // A group opened where a value is due begins at the next term; otherwise it begins at the
      // current one.
      open.emplace_back(need_term ? count + 1 : count, f->second);
    } else if (token == ")") {
      if (open.empty()) throw std::invalid_argument("unbalanced )");
      ++groups;
      // Groups are numbered in the order they close, so an inner group comes before the one around
      // it.
      m.buffer.group_first[groups] = static_cast<std::int16_t>(open.back().first);
      m.buffer.group_func[groups] = static_cast<std::int16_t>(open.back().second);
      m.buffer.group_last[groups] = static_cast<std::int16_t>(count);
      open.pop_back();
    } else if (auto o = kOperators.find(token); o != kOperators.end()) {
      m.buffer.term_op[count] = static_cast<std::int16_t>(o->second);
      need_term = true;
    } else if (token == ")^") {
      // The power's end goes on the exponent's last term, then a zero placeholder term follows and
      // takes the next operator: "X ^( 2 )^" gives three terms.
      m.buffer.term_op[count] = kOpPowerEnd;
      m.buffer.term_value[++count] = 0;  // the placeholder
      m.buffer.term_op[count] = 0;
      need_term = false;
    } else {
      if (!need_term) throw std::invalid_argument("two values in a row: " + token);
      ++count;
      m.buffer.term_op[count] = 0;
      if (token == "X") {
        m.buffer.term_value[count] = 0;
        m.buffer.term_var[count] = 1;  // variable slot 0
        m.unknown_term = static_cast<std::uint8_t>(count);
      } else {
        // A typed number as the mode keeps it: the nearest float, or the nearest double.
        m.buffer.term_value[count] = m.precise != kFalse ? std::stod(token) : std::stof(token);
        m.buffer.term_var[count] = 0;
      }
      need_term = false;
    }
  }
  m.buffer.term_count = static_cast<std::uint8_t>(count);
  m.buffer.group_count = static_cast<std::int16_t>(groups);
}

// Slot 0 of each array lies before the first term, so a nonzero value there means something wrote
// below index 1.
bool cells_zero_untouched(const Module1& m) {
  return m.buffer.term_value[0] == 0 && m.buffer.term_op[0] == 0 && m.buffer.group_first[0] == 0 &&
         m.buffer.group_last[0] == 0 && m.buffer.group_func[0] == 0 && m.work.term_value[0] == 0 &&
         m.work.term_op[0] == 0 && m.work.group_first[0] == 0 && m.work.group_last[0] == 0 &&
         m.work.group_func[0] == 0;
}

}  // namespace zarukusu::testing

namespace zarukusu::testing {

void load_equation(Module1& m, std::string_view left, std::string_view right) {
  load_side(m, left);
  m.left.term_count = m.buffer.term_count;
  m.left.term_value = m.buffer.term_value;
  m.left.term_op = m.buffer.term_op;
  m.left.term_var = m.buffer.term_var;
  m.left.group_count = m.buffer.group_count;
  m.left.group_first = m.buffer.group_first;
  m.left.group_last = m.buffer.group_last;
  m.left.group_func = m.buffer.group_func;
  // load_side sets term_var only on the terms it writes, so the left side's flags are cleared
  // before the right side is read.
  m.buffer.term_var = {};
  m.buffer.group_count = 0;
  load_side(m, right);
  m.right.term_count = m.buffer.term_count;
  m.right.term_value = m.buffer.term_value;
  m.right.term_op = m.buffer.term_op;
  m.right.term_var = m.buffer.term_var;
  m.right.group_count = m.buffer.group_count;
  m.right.group_first = m.buffer.group_first;
  m.right.group_last = m.buffer.group_last;
  m.right.group_func = m.buffer.group_func;
}

}  // namespace zarukusu::testing
