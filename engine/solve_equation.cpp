#include "engine/solve_equation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/calculation.h"
#include "engine/engine.h"
#include "engine/search_solver.h"

namespace zarukusu {
namespace {

// Passes the engine's messages on to be shown, and keeps them for the result.
class KeptMessages : public Messages {
 public:
  KeptMessages(Messages& shown, std::vector<ShownMessage>& kept) : shown_(shown), kept_(kept) {}
  void show(std::string_view title, std::string_view text) override {
    kept_.push_back({std::string(title), std::string(text)});
    shown_.show(title, text);
  }

 private:
  Messages& shown_;
  std::vector<ShownMessage>& kept_;
};

// How many of a side's terms are linked to variable slot `var`.
int terms_of(const Side& side, int var) {
  int terms = 0;
  const int last = std::min<int>(side.term_count, kMaxTerms);
  for (int t = 1; t <= last; ++t) terms += side.term_var[t] - 1 == var ? 1 : 0;
  return terms;
}

// The last term of `side` linked to `var`; 0 when there is none.
int last_term_of(const Side& side, int var) {
  int found = 0;
  const int last = std::min<int>(side.term_count, kMaxTerms);
  for (int t = 1; t <= last; ++t) {
    if (side.term_var[t] - 1 == var) found = t;
  }
  return found;
}

EvaluationStatus status_of(const detail::Calculation& calculation) {
  if (calculation.broken_record()) return EvaluationStatus::kBroken;
  if (calculation.failed()) return EvaluationStatus::kNoValue;
  return calculation.showed_message() ? EvaluationStatus::kError : EvaluationStatus::kValue;
}

// The outcome of a solve whose known side had no value.
SolveStatus solve_status_of(EvaluationStatus status) {
  switch (status) {
    case EvaluationStatus::kBroken:
      return SolveStatus::kBroken;
    case EvaluationStatus::kError:
      return SolveStatus::kError;
    default:
      return SolveStatus::kNoValue;
  }
}

// Messages are not shown: the search that lists the other roots is the program's own business.
class Unshown : public Messages {
 public:
  void show(std::string_view, std::string_view) override {}
};

// Two roots closer than this, relative to their size, are one: the inversion and the search reach
// the same root along different roundings.
bool same_root(double a, double b) {
  return std::fabs(a - b) <= 1e-4 * std::max(std::fabs(a), std::fabs(b));
}

// After the inversion: the roots the search confirms besides the answer. The registers stay as
// the inversion left them.
void add_other_roots(Module1& m, int unknown, SolveResult& result) {
  const double calc_result = m.calc_result;
  const std::int16_t calc_failed = m.calc_failed;
  Unshown unshown;
  const SearchSolution solution =
      zarukusu::solve_by_search(m, unshown, static_cast<std::int16_t>(unknown));
  m.calc_result = calc_result;
  m.calc_failed = calc_failed;
  result.roots = {result.value};
  for (const double root : solution.roots) {
    if (!same_root(root, result.value)) result.roots.push_back(root);
  }
  result.more_roots = solution.more_roots;
}

// The unknown in one term (m.unknown_term) of a shape the inversion undoes: the other side's
// value, then the inversion of the unknown's side.
void solve_by_inversion(Module1& m, const Side& known, const Side& unknown_side, Messages& messages,
                        SolveResult& result) {
  const EvaluationResult other = evaluate_side(m, known, messages);
  if (other.status != EvaluationStatus::kValue && other.status != EvaluationStatus::kError) {
    // The other side has no value: there is nothing to solve against.
    result.status = solve_status_of(other.status);
    return;
  }
  const double solved_before = m.solve_value;
  m.solve_value = other.value;
  m.solve_refused = kFalse;
  detail::Calculation calculation(m, messages);
  calculation.solve(unknown_side);
  calculation.finish_solve();
  if (calculation.found_no_solution()) {
    // As after a search without a root, nothing was solved.
    m.solve_value = solved_before;
    result.status = SolveStatus::kNoSolution;
    return;
  }
  result.value = m.solve_value;
  if (calculation.failed()) {
    result.status = calculation.broken_record() ? SolveStatus::kBroken : SolveStatus::kNoValue;
  } else if (calculation.stopped()) {
    result.status = SolveStatus::kRefused;
  } else if (!result.messages.empty()) {
    result.status = SolveStatus::kError;
  } else {
    result.status = SolveStatus::kSolved;
  }
}

// A side without the unknown that has no value, or shows a message, leaves no equation to
// search: the search would take it as having no value at any trial. kValue when it has one.
EvaluationStatus known_side_status(Module1& m, const Side& side, Messages& messages) {
  detail::Calculation calculation(m, messages);
  detail::evaluate_planned(calculation, side);
  if (calculation.broken_record()) return EvaluationStatus::kBroken;
  if (calculation.showed_message() || calculation.failed() || !std::isfinite(m.calc_result)) {
    return EvaluationStatus::kNoValue;
  }
  return EvaluationStatus::kValue;
}

void solve_by_search(Module1& m, int unknown, Messages& messages, SolveResult& result) {
  const SearchSolution solution =
      zarukusu::solve_by_search(m, messages, static_cast<std::int16_t>(unknown));
  if (solution.broken) {
    result.status = SolveStatus::kBroken;
    return;
  }
  if (!solution.found) {
    result.status = SolveStatus::kNoSolution;
    return;
  }
  // The registers as a solve leaves them: the answer is a number.
  m.solve_value = solution.value;
  m.calc_failed = kFalse;
  result.status = SolveStatus::kSolved;
  result.value = solution.value;
  result.roots = solution.roots;
  result.more_roots = solution.more_roots;
}

}  // namespace

bool EvaluationResult::has_value() const {
  return status == EvaluationStatus::kValue && std::isfinite(value);
}

bool SolveResult::has_value() const {
  return status == SolveStatus::kSolved && std::isfinite(value);
}

EvaluationResult evaluate_side(Module1& m, const Side& side, Messages& messages) {
  EvaluationResult result;
  KeptMessages kept(messages, result.messages);
  detail::Calculation calculation(m, kept);
  detail::evaluate_planned(calculation, side);
  result.status = status_of(calculation);
  result.value = m.calc_result;
  return result;
}

SolveResult solve_equation(Module1& m, int unknown, Messages& messages) {
  SolveResult result;
  result.precise = m.precise != kFalse;
  if (unknown < 0 || unknown >= kVarSlots) return result;
  KeptMessages kept(messages, result.messages);

  const int right_term = last_term_of(m.right, unknown);
  const int left_term = last_term_of(m.left, unknown);
  if (right_term == 0 && left_term == 0) return result;
  const bool on_right = right_term != 0;
  const int term = on_right ? right_term : left_term;
  const Side& unknown_side = on_right ? m.right : m.left;
  const Side& known_side = on_right ? m.left : m.right;
  m.unknown_term = static_cast<std::uint8_t>(term);

  // The inversion solves every shape it can undo. With the unknown in another term too, it
  // would count that term with the value 0: the search takes those, and the shapes it cannot
  // undo.
  const bool one_term = terms_of(m.left, unknown) + terms_of(m.right, unknown) == 1;
  if (one_term && inversion_can_solve(unknown_side, term)) {
    solve_by_inversion(m, known_side, unknown_side, kept, result);
    if (result.status == SolveStatus::kSolved) add_other_roots(m, unknown, result);
    return result;
  }
  for (const Side* side : {&m.left, &m.right}) {
    if (terms_of(*side, unknown) != 0) continue;
    const EvaluationStatus status = known_side_status(m, *side, kept);
    if (status != EvaluationStatus::kValue) {
      result.status = solve_status_of(status);
      return result;
    }
  }
  solve_by_search(m, unknown, kept, result);
  return result;
}

void store_linked_value(Module1& m, int var, double value) {
  for (Side* side : {&m.left, &m.right}) {
    const int last = std::min<int>(side->term_count, kMaxTerms);
    for (int t = 1; t <= last; ++t) {
      if (side->term_var[t] - 1 == var) side->term_value[t] = value;
    }
  }
}

void recompute_dependent_variables(Module1& m, int changed, Messages& messages) {
  if (changed < 0 || changed >= kVarSlots) return;
  const double value = m.var_value[changed];
  const int last = std::min<int>(m.var_count, kVarSlots - 1);
  // Slot order, once each: a variable that refers to another dependent variable keeps that
  // one's old value in its own expression.
  for (int i = 0; i <= last; ++i) {
    if (m.var_is_expr[i] == kFalse) continue;
    Side& expression = m.var_expr[i];
    const int terms = std::min<int>(expression.term_count, kMaxTerms);
    for (int t = 1; t <= terms; ++t) {
      if (expression.term_var[t] - 1 == changed) expression.term_value[t] = value;
    }
    // An evaluation without a result leaves a NaN: the variable then shows that it has no value.
    const EvaluationResult evaluated = evaluate_side(m, expression, messages);
    m.var_value[i] =
        evaluated.has_value() ? evaluated.value : std::numeric_limits<double>::quiet_NaN();
    store_linked_value(m, i, m.var_value[i]);
  }
  store_linked_value(m, changed, m.var_value[changed]);
}

}  // namespace zarukusu
