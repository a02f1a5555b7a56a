/*
 * Applies a group function to a value, giving the domain message instead when the argument is
 * outside it, and runs one group's step on a record as a complete evaluation.
 */
#include <optional>

#include "engine/calculation.h"
#include "engine/engine.h"

namespace zarukusu {
namespace detail {

FunctionResult apply_function(int code, double x, bool precise) {
  if (const std::string_view error = domain_error(code, x, precise); !error.empty()) {
    return {{}, error};
  }
  return {precise ? precise_function_value(code, x) : function_value(code, x), {}};
}

}  // namespace detail

void apply_group_function(Module1& m, Messages& messages, std::uint8_t k) {
  detail::Calculation calculation(m, messages);
  calculation.apply_group(k);
  // Without this a failed run would leave its last value in calc_result; here it becomes NaN and
  // calc_failed is set.
  calculation.finish_evaluation();
}

}  // namespace zarukusu
