// Computing: the dependent variables from their stored expressions, the unknown from the two
// sides of the equation, and the right side alone in the left-side-fixed mode.

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/engine.h"
#include "engine/search_solver.h"
#include "windows/assembly/form2_state.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// Where the unknown was found (unknown_side), and the sides load_side takes.
constexpr std::uint8_t kLeftSide = 1;
constexpr std::uint8_t kRightSide = 2;

// Copies an expression into the assembly buffer. The counts are taken as they are, so that the
// engine refuses a broken expression with its own message; no cell beyond the arrays is read.
// The term links stay as they were: the engine does not use them.
void load_buffer(Module1& m, std::uint8_t term_count, const Cells<float>& values,
                 const Cells<std::int16_t>& ops, std::int16_t group_count,
                 const Cells<std::int16_t>& funcs, const Cells<std::int16_t>& firsts,
                 const Cells<std::int16_t>& lasts) {
  m.group_count = group_count;
  m.term_count = term_count;
  const int terms = std::min<int>(term_count, kMaxTerms);
  for (int t = 1; t <= terms; ++t) {
    m.term_value[t] = values[t];
    m.term_op[t] = ops[t];
  }
  const int groups = std::clamp<int>(group_count, 0, kMaxGroups);
  for (int k = 1; k <= groups; ++k) {
    m.group_func[k] = funcs[k];
    m.group_first[k] = firsts[k];
    m.group_last[k] = lasts[k];
  }
}

// How many of a side's terms are linked to variable slot `unknown`.
int terms_of(int unknown, std::uint8_t count, const Cells<std::int16_t>& vars) {
  int terms = 0;
  const int last = std::min<int>(count, kMaxTerms);
  for (int t = 1; t <= last; ++t) terms += vars[t] - 1 == unknown ? 1 : 0;
  return terms;
}

// Passes the engine's messages on to the window's, and remembers that there were some.
class NoticedMessages : public Messages {
 public:
  explicit NoticedMessages(Messages& shown) : shown_(shown) {}
  void show(std::string_view title, std::string_view text) override {
    any_ = true;
    shown_.show(title, text);
  }
  bool any() const { return any_; }

 private:
  Messages& shown_;
  bool any_ = false;
};

// Passes the engine's messages on, and remembers whether one said that there is no solution.
class NoSolutionNoticed : public Messages {
 public:
  explicit NoSolutionNoticed(Messages& shown) : shown_(shown) {}
  void show(std::string_view title, std::string_view text) override {
    no_solution_ = no_solution_ || text == kTextNoSolution;
    shown_.show(title, text);
  }
  bool no_solution() const { return no_solution_; }

 private:
  Messages& shown_;
  bool no_solution_ = false;
};

// The computations borrow the assembly buffer, which the assembly window may be filling: they
// give it back as they found it.
class BorrowedBuffer {
 public:
  explicit BorrowedBuffer(Module1& m) : m_(m), kept_(AssemblyBuffer::take(m)) {}
  ~BorrowedBuffer() { kept_.put(m_); }
  BorrowedBuffer(const BorrowedBuffer&) = delete;
  BorrowedBuffer& operator=(const BorrowedBuffer&) = delete;

 private:
  Module1& m_;
  AssemblyBuffer kept_;
};

// What a result that is not a finite number shows instead of a number.
const QString kNoResult = QStringLiteral("計算できません");

}  // namespace

QString Form1::value_text(float value) {
  // A value that is not a finite number is no answer: it must not look like one.
  if (!std::isfinite(value)) return kNoResult;
  return QString::fromStdString(float_to_text(value));
}

QString Form1::result_text(float value) const {
  return program_.record().calc_failed == kTrue ? kNoResult : value_text(value);
}

void Form1::connect_compute_handlers() {
  connect(&*Command2_, &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::load_side(std::uint8_t side) {
  Module1& m = program_.record();
  if (side == kLeftSide) {
    load_buffer(m, m.left_count, m.left_value, m.left_op, m.left_group_count, m.left_group_func,
                m.left_group_first, m.left_group_last);
  } else {
    load_buffer(m, m.right_count, m.right_value, m.right_op, m.right_group_count,
                m.right_group_func, m.right_group_first, m.right_group_last);
  }
}

void Form1::recompute_dependent_variables(int changed) {
  Module1& m = program_.record();
  const BorrowedBuffer borrowed(m);
  const int typed = changed;
  const float value = m.var_value[typed];
  const int last = std::min<int>(m.var_count, kVarSlots - 1);
  // Slot order, once each: a variable that refers to another dependent variable keeps that
  // one's old value in its own expression.
  for (int i = 0; i <= last; ++i) {
    if (m.var_is_expr[i] == kFalse) continue;
    auto& term_values = m.var_term_value[i];
    const int terms = std::min<int>(m.var_term_count[i], kMaxTerms);
    for (int t = 1; t <= terms; ++t) {
      if (m.var_term_var[i][t] - 1 == typed) term_values[t] = value;
    }
    load_buffer(m, m.var_term_count[i], term_values, m.var_term_op[i], m.var_group_count[i],
                m.var_group_func[i], m.var_group_first[i], m.var_group_last[i]);
    evaluate_expression(m, program_.messages());
    // A failed evaluation leaves a NaN: the variable then shows that it has no value.
    m.var_value[i] = m.calc_result;
    store_linked_value(i, m.var_value[i]);
  }
}

void Form1::compute_right_side() {
  Module1& m = program_.record();
  const BorrowedBuffer borrowed(m);
  roots_note_.clear();
  found_no_solution_ = false;
  load_side(kRightSide);
  evaluate_expression(m, program_.messages());
  show_answer(result_text(m.calc_result));
  answered_ = m.calc_failed != kTrue && std::isfinite(m.calc_result);
}

void Form1::Command2_Click() {
  Module1& m = program_.record();
  const BorrowedBuffer borrowed(m);
  roots_note_.clear();
  found_no_solution_ = false;
  answered_ = false;

  const int unknown = offered_unknown();
  // Without a defined variable there is nothing to compute.
  if (unknown < 0 || unknown >= kVarSlots) return;

  if (m.var_value[unknown] != 0) {
    show_answer(value_text(m.var_value[unknown]));
    answered_ = std::isfinite(m.var_value[unknown]);
    return;
  }

  // The last matching term wins: the right side before the left, a later term before an
  // earlier one.
  unknown_side_ = 0;
  const int left = std::min<int>(m.left_count, kMaxTerms);
  for (int t = 1; t <= left; ++t) {
    if (m.left_var[t] - 1 != unknown) continue;
    unknown_side_ = kLeftSide;
    m.unknown_term = static_cast<std::uint8_t>(t);
  }
  const int right = std::min<int>(m.right_count, kMaxTerms);
  for (int t = 1; t <= right; ++t) {
    if (m.right_var[t] - 1 != unknown) continue;
    unknown_side_ = kRightSide;
    m.unknown_term = static_cast<std::uint8_t>(t);
  }
  if (unknown_side_ == 0) return;

  // The inversion solves every shape it can undo, exactly as it always has; the search takes
  // the others.
  if (!inversion_solves(unknown)) {
    // A side without the unknown that has no value leaves nothing to search against: the
    // engine says why, and the answer shows that nothing was computed.
    if (known_side_fails(unknown)) {
      show_answer(kNoResult);
      return;
    }
    solve_unknown_by_search(unknown);
    return;
  }

  load_side(unknown_side_ == kLeftSide ? kRightSide : kLeftSide);
  evaluate_expression(m, program_.messages());
  if (m.calc_failed == kTrue) {
    // The other side has no value: there is nothing to solve against.
    show_answer(kNoResult);
    return;
  }
  const float solved_before = m.solve_value;
  m.solve_value = m.calc_result;
  load_side(unknown_side_);
  NoSolutionNoticed messages(program_.messages());
  solve_for_unknown(m, messages);
  if (messages.no_solution()) {
    // No value of the unknown fits (a square root equal to a negative value): as after a search
    // without a root, the older answer stays and nothing was solved.
    m.solve_value = solved_before;
    found_no_solution_ = true;
    return;
  }
  show_answer(result_text(m.solve_value));
  answered_ = m.calc_failed != kTrue && std::isfinite(m.solve_value);
}

bool Form1::unknown_in_one_term(int unknown) const {
  const Module1& m = program_.record();
  const int terms =
      terms_of(unknown, m.left_count, m.left_var) + terms_of(unknown, m.right_count, m.right_var);
  return terms <= 1;
}

bool Form1::known_side_fails(int unknown) {
  Module1& m = program_.record();
  // The search takes a side that shows a message as having no value there (a division by zero
  // would drop a term): such a side leaves no equation to search.
  auto fails = [&](std::uint8_t side) {
    load_side(side);
    NoticedMessages messages(program_.messages());
    evaluate_expression(m, messages);
    return messages.any() || m.calc_failed == kTrue || !std::isfinite(m.calc_result);
  };
  if (terms_of(unknown, m.left_count, m.left_var) == 0 && fails(kLeftSide)) return true;
  return terms_of(unknown, m.right_count, m.right_var) == 0 && fails(kRightSide);
}

}  // namespace zarukusu
