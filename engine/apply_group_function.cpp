#include <optional>

#include "engine/calculation.h"
#include "engine/engine.h"

namespace zarukusu {
namespace detail {

FunctionResult apply_function(int code, double x) {
  if (const std::string_view error = domain_error(code, x); !error.empty()) return {{}, error};
  return {function_value(code, x), {}};
}

}  // namespace detail

void apply_group_function(Module1& m, Messages& messages, std::uint8_t k) {
  detail::Calculation calculation(m, messages);
  calculation.apply_group(k);
  calculation.finish_evaluation();
}

}  // namespace zarukusu
