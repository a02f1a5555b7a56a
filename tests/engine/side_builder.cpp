#include "side_builder.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace zarukusu::testing {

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
      open.emplace_back(need_term ? count + 1 : count, f->second);
    } else if (token == ")") {
      if (open.empty()) throw std::invalid_argument("unbalanced )");
      ++groups;
      m.group_first[groups] = static_cast<std::int16_t>(open.back().first);
      m.group_func[groups] = static_cast<std::int16_t>(open.back().second);
      m.group_last[groups] = static_cast<std::int16_t>(count);
      open.pop_back();
    } else if (auto o = kOperators.find(token); o != kOperators.end()) {
      m.term_op[count] = static_cast<std::int16_t>(o->second);
      need_term = true;
    } else if (token == ")^") {
      m.term_op[count] = kOpPowerEnd;
      m.term_value[++count] = 0;  // the placeholder
      m.term_op[count] = 0;
      need_term = false;
    } else {
      if (!need_term) throw std::invalid_argument("two values in a row: " + token);
      ++count;
      m.term_op[count] = 0;
      if (token == "X") {
        m.term_value[count] = 0;
        m.term_var[count] = 1;  // variable slot 0
        m.unknown_term = static_cast<std::uint8_t>(count);
      } else {
        m.term_value[count] = std::stof(token);
        m.term_var[count] = 0;
      }
      need_term = false;
    }
  }
  m.term_count = static_cast<std::uint8_t>(count);
  m.group_count = static_cast<std::int16_t>(groups);
}

bool cells_zero_untouched(const Module1& m) {
  return m.term_value[0] == 0 && m.term_op[0] == 0 && m.group_first[0] == 0 &&
         m.group_last[0] == 0 && m.group_func[0] == 0 && m.work_value[0] == 0 &&
         m.work_op[0] == 0 && m.work_group_first[0] == 0 && m.work_group_last[0] == 0 &&
         m.work_group_func[0] == 0;
}

}  // namespace zarukusu::testing

namespace zarukusu::testing {

void load_equation(Module1& m, std::string_view left, std::string_view right) {
  load_side(m, left);
  m.left_count = m.term_count;
  m.left_value = m.term_value;
  m.left_op = m.term_op;
  m.left_var = m.term_var;
  m.left_group_count = m.group_count;
  m.left_group_first = m.group_first;
  m.left_group_last = m.group_last;
  m.left_group_func = m.group_func;
  m.term_var = {};
  m.group_count = 0;
  load_side(m, right);
  m.right_count = m.term_count;
  m.right_value = m.term_value;
  m.right_op = m.term_op;
  m.right_var = m.term_var;
  m.right_group_count = m.group_count;
  m.right_group_first = m.group_first;
  m.right_group_last = m.group_last;
  m.right_group_func = m.group_func;
}

}  // namespace zarukusu::testing
