// The PP view opened on a table of 99 rows, from making the window to its first painted frame
// (offscreen), beside the same rows in a window that holds the table alone at the same size:
// what the graph adds to opening the view.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QEvent>
#include <QHeaderView>
#include <QLineSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cmath>

#include "bench/bench_check.h"
#include "bench/first_paint.h"
#include "files/pp_rows.h"
#include "windows/pp/pp_steps.h"
#include "windows/pp/pp_view.h"

namespace {

using namespace zarukusu;
using bench::check;

constexpr int kRows = 99;

// 99 rows of y = x × x − 10 for x from -4.9 by 0.1, one of them without a result.
files::PpRows table() {
  files::PpRows rows;
  for (int i = 0; i < kRows; ++i) {
    const double x = -4.9 + 0.1 * i;
    std::optional<double> y = x * x - 10;
    if (i == 50) y.reset();
    rows.push_back({QStringLiteral("p%1").arg(i + 1), x, y, {}});
  }
  return rows;
}

// Shows the window and runs the events until it is exposed and painted.
void show_until_painted(QWidget& window) {
  bench::FirstPaint paint;
  window.installEventFilter(&paint);
  window.show();
  check(bench::wait_for_first_frame(window, paint), "the window is painted");
  window.removeEventFilter(&paint);
}

QSize view_size() {
  QWidget owner;
  pp::PpView view(owner, QStringLiteral("table.pp"));
  return view.size();
}

void BM_ViewFirstPaint(benchmark::State& state) {
  const files::PpRows rows = table();
  QWidget owner;
  for (auto _ : state) {
    auto* view = new pp::PpView(owner, QStringLiteral("table.pp"));
    view->set_names(QStringLiteral("x"), QStringLiteral("y"));
    view->set_rows(rows);
    show_until_painted(*view);
    state.PauseTiming();
    check(view->findChild<QChartView*>()->chart()->series().size() == 2, "the broken line");
    delete view;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ViewFirstPaint)->Unit(benchmark::kMillisecond);

// The same rows and texts as the view's table, in a window of the view's size.
void BM_TableAloneFirstPaint(benchmark::State& state) {
  const files::PpRows rows = table();
  const QSize size = view_size();
  for (auto _ : state) {
    auto* window = new QWidget;
    auto* cells = new QTableWidget(0, 3, window);
    cells->verticalHeader()->hide();
    cells->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cells->setHorizontalHeaderLabels(
        {QStringLiteral("記録"), QStringLiteral("x"), QStringLiteral("y")});
    cells->setRowCount(kRows);
    for (int r = 0; r < kRows; ++r) {
      const files::PpRow& row = rows[static_cast<std::size_t>(r)];
      cells->setItem(r, 0, new QTableWidgetItem(row.label));
      cells->setItem(r, 1, new QTableWidgetItem(pp::entry_text(row.value)));
      cells->setItem(r, 2,
                     new QTableWidgetItem(row.result ? pp::entry_text(*row.result) : QString()));
    }
    (new QVBoxLayout(window))->addWidget(cells);
    window->resize(size);
    show_until_painted(*window);
    state.PauseTiming();
    check(cells->rowCount() == kRows, "the rows");
    delete window;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TableAloneFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
