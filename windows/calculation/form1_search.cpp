// Solving by search: the equations whose shape undoing the operations around one term cannot
// handle (the unknown in several terms, on both sides, in a function inside an exponent, ...).

#include <QLabel>

#include "engine/engine.h"
#include "engine/search_solver.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

bool Form1::inversion_solves(int unknown) {
  // With the unknown in another term too, the inversion would count that term with the value 0.
  if (!unknown_in_one_term(unknown)) return false;
  load_side(unknown_side_);
  return inversion_can_solve(program_.record());
}

void Form1::solve_unknown_by_search(int unknown) {
  Module1& m = program_.record();
  const SearchSolution solution =
      solve_by_search(m, program_.messages(), static_cast<std::int16_t>(unknown));
  // Without a root the engine has said so, and the old answer stays.
  found_no_solution_ = !solution.found;
  if (!solution.found) return;
  // The registers as a solve leaves them: the answer is a number.
  m.solve_value = solution.value;
  m.calc_failed = kFalse;
  other_roots_ = solution.other_roots;
  control<QLabel>("Answer").setText(value_text(solution.value));
  answered_ = std::isfinite(solution.value);
}

QString Form1::other_roots_note() const {
  if (!other_roots_) return {};
  return QStringLiteral("(") +
         QString::fromUtf8(kTextOtherRoots.data(), static_cast<qsizetype>(kTextOtherRoots.size())) +
         QStringLiteral(")");
}

}  // namespace zarukusu
