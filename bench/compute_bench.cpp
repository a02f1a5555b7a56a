// One Enter in the calculation window's value box, as a person or a PP run gives it: the value
// is committed (four dependent variables recomputed and every linked term refreshed), the
// unknown of a 20-term equation is solved, and a line is added to a history of 10,000 lines.
// Every run checks the answer and the history line it produced.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <iterator>
#include <memory>

#include "bench/bench_check.h"
#include "engine/engine.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace {

using namespace zarukusu;

constexpr int kHistoryLines = 10'000;
// Lines the history may grow by before it is cut back, outside the timing.
constexpr int kHistorySlack = 1'000;

volatile int sink;

using bench::check;

struct Term {
  float value;
  std::int16_t op;
  std::int16_t link;  // variable slot + 1, or 0 for a number
};

// x (slot 0) is the unknown; a … h (slots 1 … 8) are typed; p, q, r, s (slots 9 … 12) depend on
// a and b. The equation has 20 terms:
//   x = a × 2 + b × 3 − c ÷ 4 + d × e − f + g ÷ h + p × 2 + q − r × s + 5 ÷ 4 + 1
constexpr const char* kNames[kVarSlots] = {"x", "a", "b", "c", "d", "e", "f",
                                           "g", "h", "p", "q", "r", "s"};
constexpr float kTyped[kVarSlots] = {0, 1.5f, 2, 3, 4, 5, 6, 7, 8};
constexpr Term kRight[] = {
    {0, kOpMultiply, 2}, {2, kOpAdd, 0},       {0, kOpMultiply, 3},  {3, kOpSubtract, 0},
    {0, kOpDivide, 4},   {4, kOpAdd, 0},       {0, kOpMultiply, 5},  {0, kOpSubtract, 6},
    {0, kOpAdd, 7},      {0, kOpDivide, 8},    {0, kOpAdd, 9},       {0, kOpMultiply, 10},
    {2, kOpAdd, 0},      {0, kOpSubtract, 11}, {0, kOpMultiply, 12}, {0, kOpAdd, 13},
    {5, kOpDivide, 0},   {4, kOpAdd, 0},       {1, kOpNone, 0}};
static_assert(std::size(kRight) == kMaxTerms - 1, "x and the right side: 20 terms");
// p = a × 2 + b, q = a − b, r = a ÷ b, s = a × a × b.
struct Dependent {
  int terms;
  Term term[3];
};
constexpr Dependent kDependent[] = {
    {3, {{0, kOpMultiply, 2}, {2, kOpAdd, 0}, {0, kOpNone, 3}}},
    {2, {{0, kOpSubtract, 2}, {0, kOpNone, 3}}},
    {2, {{0, kOpDivide, 2}, {0, kOpNone, 3}}},
    {3, {{0, kOpMultiply, 2}, {0, kOpMultiply, 2}, {0, kOpNone, 3}}},
};
constexpr int kFirstDependent = 9;

float linked_value(const Module1& m, const Term& term) {
  return term.link != 0 ? m.var_value[term.link - 1] : term.value;
}

class EnterBench {
 public:
  EnterBench() {
    Module1& m = program_.record();
    Form1& window = program_.form1();
    for (int v = 0; v < kVarSlots; ++v) {
      auto& button = window.element<QPushButton>("hensu", v);
      button.setText(kNames[v]);
      button.show();
      m.var_value[v] = kTyped[v];
    }
    m.var_count = kVarSlots;
    for (int d = 0; d < 4; ++d) {
      const int slot = kFirstDependent + d;
      m.var_is_expr[slot] = kTrue;
      m.var_expr[slot].term_count = static_cast<std::uint8_t>(kDependent[d].terms);
      for (int t = 1; t <= kDependent[d].terms; ++t) {
        const Term& term = kDependent[d].term[t - 1];
        m.var_expr[slot].term_value[t] = linked_value(m, term);
        m.var_expr[slot].term_op[t] = term.op;
        m.var_expr[slot].term_var[t] = term.link;
      }
    }
    m.left.term_count = 1;
    m.left.term_var[1] = 1;
    m.right.term_count = std::size(kRight);
    for (int t = 1; t <= m.right.term_count; ++t) {
      m.right.term_value[t] = linked_value(m, kRight[t - 1]);
      m.right.term_op[t] = kRight[t - 1].op;
      m.right.term_var[t] = kRight[t - 1].link;
    }

    auto& list = window.control<QListWidget>("List2");
    for (int i = 0; i < kHistoryLines; ++i) list.addItem(QStringLiteral("b=2→x=%1").arg(i));

    program_.start();
    window.activateWindow();
    QApplication::processEvents();
    window.control<QPushButton>("Command1").click();  // offers x
    window.element<QPushButton>("hensu", 1).click();  // a goes into the value box
    check(window.control<QLabel>("Label4").text() == QStringLiteral("a＝"), "variable a chosen");
    // Both typed values once, so that the recomputed dependent variables are settled.
    enter(kValues[0]);
    enter(kValues[1]);
    for (int i = 0; i < 2; ++i) {
      enter(kValues[i]);
      expected_[i] = list.item(list.count() - 1)->text();
      check(expected_[i].startsWith(QStringLiteral("a=")) && !expected_[i].endsWith("x=0") &&
                !expected_[i].contains(QStringLiteral("計算できません")),
            "history line of a solved equation");
    }
    check(expected_[0] != expected_[1], "the two values give two answers");
    trim();
  }

  QString enter(const char* value) {
    Form1& window = program_.form1();
    auto& text1 = window.control<QLineEdit>("Text1");
    text1.setText(QString::fromLatin1(value));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&text1, &press);
    return window.control<QLabel>("Answer").text();
  }

  // Back to the history's size, outside the timing.
  void trim() {
    auto& list = program_.form1().control<QListWidget>("List2");
    while (list.count() > kHistoryLines) delete list.takeItem(list.count() - 1);
  }
  bool history_full() { return history().count() >= kHistoryLines + kHistorySlack; }
  QListWidget& history() { return program_.form1().control<QListWidget>("List2"); }
  void show_history() {
    program_.form1().control<QGroupBox>("Frame4").show();
    QApplication::processEvents();
  }

  static constexpr const char* kValues[2] = {"1.5", "2.5"};
  QString expected_[2];

 private:
  Program program_;
};

// The Enter alone, or followed by the events it leaves behind (the list's layout, a repaint)
// as a desktop's event loop runs them, with the history panel hidden or shown.
void run(benchmark::State& state, bool run_events, bool panel_shown) {
  auto bench = std::make_unique<EnterBench>();
  if (panel_shown) bench->show_history();
  int i = 0;
  for (auto _ : state) {
    const QString answer = bench->enter(EnterBench::kValues[i]);
    if (run_events) QApplication::processEvents();
    const QListWidget& list = bench->history();
    check(list.item(list.count() - 1)->text() == bench->expected_[i], "history line");
    sink = static_cast<int>(answer.size());
    i = 1 - i;
    if (bench->history_full()) {
      state.PauseTiming();
      bench->trim();
      state.ResumeTiming();
    }
  }
  state.counters["history_lines"] = bench->history().count();
}

void BM_Enter(benchmark::State& state) {
  run(state, false, false);
}
BENCHMARK(BM_Enter)->Unit(benchmark::kMicrosecond);

void BM_EnterWithEventsPanelHidden(benchmark::State& state) {
  run(state, true, false);
}
BENCHMARK(BM_EnterWithEventsPanelHidden)->Unit(benchmark::kMicrosecond);

void BM_EnterWithEventsPanelShown(benchmark::State& state) {
  run(state, true, true);
}
BENCHMARK(BM_EnterWithEventsPanelShown)->Unit(benchmark::kMicrosecond);

}  // namespace
