#include "random_keys/invariants.h"

#include <QAction>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/module1.h"
#include "platform/zoom.h"
#include "support/controls.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"
#include "windows/variables/form3.h"

namespace zarukusu::testing {

namespace {

// The pieces written one after another.
template <typename... Pieces>
std::string line(const Pieces&... pieces) {
  std::ostringstream out;
  (out << ... << pieces);
  return out.str();
}

class Rules {
 public:
  void expect(bool holds, std::string what) {
    if (!holds) broken_.push_back(std::move(what));
  }
  std::vector<std::string> take() { return std::move(broken_); }

 private:
  std::vector<std::string> broken_;
};

// The closed groups 1 … count lie within terms 1 … terms, and were closed inner first: a later
// group encloses an earlier one or lies wholly after it.
void check_groups(Rules& rules, const char* side, int terms, int count,
                  const Cells<std::int16_t>& first, const Cells<std::int16_t>& last) {
  rules.expect(count >= 0 && count <= kMaxGroups, line(side, ": ", count, " groups"));
  if (count < 0 || count > kMaxGroups) return;
  for (int k = 1; k <= count; ++k) {
    rules.expect(
        1 <= first[k] && first[k] <= last[k] && last[k] <= terms,
        line(side, ": group ", k, " covers terms ", first[k], " … ", last[k], " of ", terms));
    for (int j = 1; j < k; ++j) {
      const bool encloses = first[k] <= first[j] && last[j] <= last[k];
      const bool follows = first[k] > last[j];
      rules.expect(encloses || follows, line(side, ": group ", k, " (", first[k], " … ", last[k],
                                             ") neither encloses nor follows group ", j, " (",
                                             first[j], " … ", last[j], ")"));
    }
  }
}

// A side is committed only whole: every power it starts is ended. A power end matches the
// nearest power start before it that is still open.
void check_powers(Rules& rules, const char* side, const Side& terms) {
  int open = 0;
  for (int i = 1; i < std::min<int>(terms.term_count, kMaxTerms); ++i) {
    if (terms.term_op[i] == kOpPowerStart) ++open;
    if (terms.term_op[i] == kOpPowerEnd && open > 0) --open;
  }
  rules.expect(open == 0, line(side, ": ", open, " power(s) started and not ended"));
}

void check_cell_zero(Rules& rules, const Module1& m) {
  const bool zero =
      m.buffer.term_value[0] == 0 && m.buffer.term_op[0] == 0 && m.buffer.term_var[0] == 0 &&
      m.buffer.group_func[0] == 0 && m.buffer.group_first[0] == 0 && m.buffer.group_last[0] == 0 &&
      m.left.term_value[0] == 0 && m.left.term_op[0] == 0 && m.left.term_var[0] == 0 &&
      m.right.term_value[0] == 0 && m.right.term_op[0] == 0 && m.right.term_var[0] == 0 &&
      m.left.group_first[0] == 0 && m.right.group_first[0] == 0;
  rules.expect(zero, "cell 0 of a term or group array is no longer 0");
}

void check_fractions(Rules& rules, const Module1& m) {
  // Numerator bounds are a display cell index + 1, denominator bounds the index itself.
  constexpr int kLastCell = kCells - 1;
  for (int k = 1; k <= kMaxFractions; ++k) {
    const bool inside = 0 <= m.frac_num_first[k] && m.frac_num_first[k] <= kLastCell + 1 &&
                        0 <= m.frac_num_last[k] && m.frac_num_last[k] <= kLastCell + 1 &&
                        0 <= m.frac_den_first[k] && m.frac_den_first[k] <= kLastCell &&
                        0 <= m.frac_den_last[k] && m.frac_den_last[k] <= kLastCell;
    rules.expect(inside, line("fraction record ", k, " (", m.frac_num_first[k], ", ",
                              m.frac_num_last[k], ", ", m.frac_den_first[k], ", ",
                              m.frac_den_last[k], ") lies outside the cells"));
  }
}

// Outside the double-precision mode every value the record holds is a float (or not a number),
// and the title and the check mark say which mode it is.
void check_precision(Rules& rules, Program& program) {
  const Module1& m = program.record();
  const bool precise = m.precise != kFalse;
  rules.expect(program.form1().windowTitle().endsWith(QStringLiteral("（倍精度）")) == precise,
               line("the title ", program.form1().windowTitle().toStdString(), " in the ",
                    precise ? "double" : "float", " mode"));
  rules.expect(control<QAction>(program.form1(), "precise").isChecked() == precise,
               "the check mark of 倍精度で計算する is not the mode's");
  if (precise) return;
  const auto is_float = [](double x) {
    return std::isnan(x) || double{static_cast<float>(x)} == x;
  };
  const auto check_side = [&](const char* name, const Side& side) {
    for (int i = 1; i <= std::min<int>(side.term_count, kMaxTerms); ++i) {
      rules.expect(is_float(side.term_value[i]),
                   line(name, " term ", i, " holds ", side.term_value[i], ", not a float"));
    }
  };
  check_side("buffer", m.buffer);
  check_side("left side", m.left);
  check_side("right side", m.right);
  for (int v = 0; v < kVarSlots; ++v) {
    rules.expect(is_float(m.var_value[v]), line("variable ", v, " holds ", m.var_value[v]));
    check_side("a stored expression", m.var_expr[v]);
  }
}

// Every window of the program at the program's zoom, and the rows of the band laid out at it:
// each cell of a row lying flat starts where the one before it ends.
void check_zoom(Rules& rules, Program& program) {
  Form1& form1 = program.form1();
  rules.expect(platform::zoom_of(form1) == program.zoom(),
               line("the calculation window at ", platform::zoom_of(form1), " %, the program at ",
                    program.zoom(), " %"));
  if (program.form2_loaded()) {
    rules.expect(platform::zoom_of(program.form2()) == program.zoom(),
                 line("the assembly window at ", platform::zoom_of(program.form2()), " %"));
  }
  bool stacked = false;
  for (int i = 0; i < kCells; ++i)
    stacked = stacked || !element<QWidget>(form1, "RLine", i).isHidden();
  // The mode's placeholder, and the empty cell it leaves, stand at a place of their own.
  const bool placeholder =
      program.record().left_fixed == kTrue || element<QLabel>(form1, "L_keisu", 0).text().isEmpty();
  for (const char* side : {"L_keisu", "R_keisu"}) {
    if (side[0] == 'R' ? stacked : placeholder) continue;
    for (int i = 1; i < kCells && !element<QLabel>(form1, side, i).isHidden(); ++i) {
      const QLabel& before = element<QLabel>(form1, side, i - 1);
      const QLabel& cell = element<QLabel>(form1, side, i);
      rules.expect(cell.x() == before.x() + before.width(),
                   line(side, "(", i, ") at ", cell.x(), " px, not after the cell before it at ",
                        before.x() + before.width(), " px (zoom ", program.zoom(), " %)"));
    }
  }
}

void check_windows(Rules& rules, Program& program) {
  // Only the variable settings window, modal, holds the other two disabled while it is open.
  if (program.variable_windows().form3() != nullptr) return;
  rules.expect(program.form1().isEnabled(), "the calculation window is left disabled");
  if (program.form2_loaded()) {
    rules.expect(program.form2().isEnabled(), "the assembly window is left disabled");
  }
}

}  // namespace

std::vector<std::string> broken_invariants(Program& program) {
  Rules rules;
  const Module1& m = program.record();
  if (program.form2_loaded()) {
    rules.expect(1 <= m.buffer.term_count && m.buffer.term_count <= kMaxTerms,
                 line("term_count is ", int{m.buffer.term_count}));
    check_groups(rules, "buffer", m.buffer.term_count, m.buffer.group_count, m.buffer.group_first,
                 m.buffer.group_last);
    // The buffer's terms are the ones the window shows.
    for (int i = 1; i <= std::min<int>(m.buffer.term_count, kMaxTerms); ++i) {
      rules.expect(!element<QLabel>(program.form2(), "atai", i).isHidden(),
                   line("term ", i, " of ", int{m.buffer.term_count}, " has no label shown"));
    }
    const int cur_cell = program.form2().state().cur_cell;
    rules.expect(cur_cell <= kCells - 2, line("cur_cell is ", cur_cell));
  }
  rules.expect(m.left.term_count <= kMaxTerms, line("left_count is ", int{m.left.term_count}));
  rules.expect(m.right.term_count <= kMaxTerms, line("right_count is ", int{m.right.term_count}));
  check_groups(rules, "left side", m.left.term_count, m.left.group_count, m.left.group_first,
               m.left.group_last);
  check_groups(rules, "right side", m.right.term_count, m.right.group_count, m.right.group_first,
               m.right.group_last);
  check_powers(rules, "left side", m.left);
  check_powers(rules, "right side", m.right);
  rules.expect(0 <= m.var_count && m.var_count <= kVarSlots, line("var_count is ", m.var_count));
  check_cell_zero(rules, m);
  check_fractions(rules, m);
  check_windows(rules, program);
  check_precision(rules, program);
  check_zoom(rules, program);
  return rules.take();
}

}  // namespace zarukusu::testing
