// A continuous PP run of 99 values over a 20-term equation, y = 2 × x ＋ 1 ＋ … ＋ 1, with the
// message boxes recorded instead of shown: each value goes through the value box, its commit,
// the solve and a history line, and into the file. Every run checks the file it wrote and the
// message it ended with.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "bench/bench_check.h"
#include "engine/engine.h"
#include "platform/message_box.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace {

using namespace zarukusu;

constexpr int kRecords = 99;
// x, then the ones after 2 × x: 20 terms on the right.
constexpr int kOnes = kMaxTerms - 2;

volatile int sink;

using bench::check;

class RunBench {
 public:
  RunBench() {
    check(dir_.isValid() && QDir::setCurrent(dir_.path()), "a fresh current directory");
    platform::set_message_shower([this](const QString& title, const QString& text) {
      last_message_ = title + QStringLiteral(": ") + text;
    });

    Module1& m = program_.record();
    Form1& window = program_.form1();
    for (int v = 0; v < 2; ++v) {
      auto& button = window.element<QPushButton>("hensu", v);
      button.setText(v == 0 ? QStringLiteral("x") : QStringLiteral("y"));
      button.show();
    }
    m.var_count = 2;
    m.left.term_count = 1;
    m.left.term_var[1] = 2;  // y
    m.right.term_count = kMaxTerms;
    m.right.term_value[1] = 2;
    m.right.term_op[1] = kOpMultiply;
    m.right.term_var[2] = 1;  // x
    m.right.term_op[2] = kOpAdd;
    for (int t = 3; t <= kMaxTerms; ++t) {
      m.right.term_value[t] = 1;
      m.right.term_op[t] = t < kMaxTerms ? kOpAdd : kOpNone;
    }

    program_.start();
    QApplication::processEvents();
    window.control<QPushButton>("Command1").click();  // offers x
    window.control<QPushButton>("Command1").click();  // offers y
    window.control<QAction>("pp").trigger();
    window.control<QLineEdit>("Text5").setText(QStringLiteral("table"));
    window.element<QRadioButton>("ModeOption", 2).click();
    window.control<QLineEdit>("Text2").setText(QStringLiteral("1"));
    window.control<QLineEdit>("Text3").setText(QStringLiteral("99"));
    window.control<QLineEdit>("Text4").setText(QStringLiteral("1"));
    window.control<QPushButton>("Command6").click();  // x
    check(window.control<QPushButton>("Command6").text() == QStringLiteral("x"), "x picked");

    for (int x = 1; x <= kRecords; ++x) {
      expected_ += QStringLiteral("\"p%1\",%2,%3\r\n").arg(x).arg(x).arg(2 * x + kOnes).toUtf8();
    }
  }
  ~RunBench() { platform::set_message_shower({}); }

  void go() { program_.form1().control<QPushButton>("Command7").click(); }

  // The file, the closing message and the history lines of the run just made; the history is
  // emptied for the next one.
  void check_run() {
    QFile file(QStringLiteral("table.pp"));
    check(file.open(QIODevice::ReadOnly) && file.readAll() == expected_, "the records");
    check(last_message_ == QStringLiteral("中断: データが最大になりました"), "the limit");
    auto& history = program_.form1().control<QListWidget>("List2");
    check(history.count() == kRecords, "one history line per value");
    sink = history.count();
    history.clear();
  }

 private:
  QTemporaryDir dir_;
  Program program_;
  QString last_message_;
  QByteArray expected_;
};

// The run alone, or followed by the events it leaves behind (the list's layout, a repaint) as
// a desktop's event loop runs them.
void run(benchmark::State& state, bool run_events) {
  const QString old_dir = QDir::currentPath();
  {
    auto bench = std::make_unique<RunBench>();
    for (auto _ : state) {
      bench->go();
      if (run_events) QApplication::processEvents();
      state.PauseTiming();
      bench->check_run();
      state.ResumeTiming();
    }
  }
  QDir::setCurrent(old_dir);
}

void BM_ContinuousRun(benchmark::State& state) {
  run(state, false);
}
BENCHMARK(BM_ContinuousRun)->Unit(benchmark::kMillisecond);

void BM_ContinuousRunWithEvents(benchmark::State& state) {
  run(state, true);
}
BENCHMARK(BM_ContinuousRunWithEvents)->Unit(benchmark::kMillisecond);

}  // namespace
