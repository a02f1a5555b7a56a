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
        m.unknown_term = static_cast<std::uint8_t>(count);
      } else {
        m.term_value[count] = std::stof(token);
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
