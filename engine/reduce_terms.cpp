/*
 * Reduces terms first to last through one Calculation reporting to messages, then finishes its
 * evaluation.
 */
#include "engine/calculation.h"
#include "engine/engine.h"

namespace zarukusu {

void reduce_terms(Module1& m, Messages& messages, std::int16_t first, std::int16_t last) {
  detail::Calculation calculation(m, messages);
  calculation.reduce(first, last);
  calculation.finish_evaluation();
}

}  // namespace zarukusu
