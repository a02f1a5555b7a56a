// The PP view opened on a table of 99 rows, from making the window to its first painted frame
// (offscreen), beside the same rows in a window that holds the table alone at the same size:
// what the graph adds to opening the view.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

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

// Shows the window and runs the events until it is exposed and painted; returns when its first
// paint began.
std::chrono::steady_clock::time_point show_until_painted(QWidget& window) {
  bench::FirstPaint paint;
  window.installEventFilter(&paint);
  window.show();
  check(bench::wait_for_first_frame(window, paint), "the window is painted");
  window.removeEventFilter(&paint);
  return paint.painted_at;
}

// Deletes a window measured and runs what its deletion left in the event queue (the graph's
// scene posts deferred deletions and updates), so that none of it is timed in the next run.
void dispose(QWidget* window) {
  delete window;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double seconds_since(std::chrono::steady_clock::time_point start,
                     std::chrono::steady_clock::time_point end) {
  return std::chrono::duration<double>(end - start).count();
}

// The view's size and font, which the table alone takes too.
struct ViewLook {
  QSize size;
  QFont font;
};

ViewLook view_look() {
  QWidget owner;
  pp::PpView view(owner, QStringLiteral("table.pp"));
  return {view.size(), view.font()};
}

// A view of `rows` as a continuous run over x for y opens it.
pp::PpView* filled_view(QWidget& owner, const files::PpRows& rows) {
  auto* view = new pp::PpView(owner, QStringLiteral("table.pp"));
  view->set_names(QStringLiteral("x"), QStringLiteral("y"));
  view->set_rows(rows);
  return view;
}

void BM_ViewFirstPaint(benchmark::State& state) {
  const files::PpRows rows = table();
  QWidget owner;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pp::PpView* view = filled_view(owner, rows);
    state.SetIterationTime(seconds_since(start, show_until_painted(*view)));
    check(view->chart_view().chart()->series().size() == 2, "the broken line");
    dispose(view);
  }
}
BENCHMARK(BM_ViewFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// Until the graph, made in the turn after the first paint, is painted too (an upper bound: the
// turn that made it may have painted it once already).
void BM_ViewGraphPainted(benchmark::State& state) {
  const files::PpRows rows = table();
  QWidget owner;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pp::PpView* view = filled_view(owner, rows);
    show_until_painted(*view);
    QChartView* graph = nullptr;
    while ((graph = view->findChild<QChartView*>(QStringLiteral("PpChart"))) == nullptr) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Painted at once, whether or not the turn that made it painted it already.
    graph->viewport()->repaint();
    state.SetIterationTime(seconds_since(start, std::chrono::steady_clock::now()));
    check(graph->chart()->series().size() == 2, "the broken line");
    dispose(view);
  }
}
BENCHMARK(BM_ViewGraphPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same window with the table alone: the view's table (its rows, texts and look), its two
// buttons and its layout, size and font, with an empty place where the graph goes.
QWidget* table_alone_window(const files::PpRows& rows, const ViewLook& look) {
  auto* window = new QWidget;
  window->setFont(look.font);
  auto* cells = new QTableWidget(0, 3, window);
  cells->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cells->setMinimumWidth(260);
  cells->verticalHeader()->hide();
  cells->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  cells->setHorizontalHeaderLabels(
      {QStringLiteral("記録"), QStringLiteral("x"), QStringLiteral("y")});
  cells->setRowCount(kRows);
  for (int r = 0; r < kRows; ++r) {
    const files::PpRow& row = rows[static_cast<std::size_t>(r)];
    const QString texts[] = {row.label, pp::entry_text(row.value),
                             row.result ? pp::entry_text(*row.result) : QString()};
    for (int c = 0; c < 3; ++c) {
      auto* cell = new QTableWidgetItem(texts[c]);
      if (c > 0) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      cells->setItem(r, c, cell);
    }
  }
  auto* graph_place = new QWidget(window);
  graph_place->setMinimumSize(420, 320);
  auto* halves = new QHBoxLayout;
  halves->addWidget(cells, 2);
  halves->addWidget(graph_place, 5);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(new QPushButton(QStringLiteral("表をコピー"), window));
  buttons->addWidget(new QPushButton(QStringLiteral("グラフをPNGで保存…"), window));
  auto* layout = new QVBoxLayout(window);
  layout->addLayout(halves);
  layout->addLayout(buttons);
  window->resize(look.size);
  return window;
}

void BM_TableAloneFirstPaint(benchmark::State& state) {
  const files::PpRows rows = table();
  const ViewLook look = view_look();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QWidget* window = table_alone_window(rows, look);
    state.SetIterationTime(seconds_since(start, show_until_painted(*window)));
    check(window->findChild<QTableWidget*>()->rowCount() == kRows, "the rows");
    dispose(window);
  }
}
BENCHMARK(BM_TableAloneFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The view and the table alone opened in turn, so that the load of a shared machine falls on
// both alike: the medians of each and their ratio, the figure the view is held to.
void BM_ViewOverTableAlone(benchmark::State& state) {
  const files::PpRows rows = table();
  const ViewLook look = view_look();
  QWidget owner;
  std::vector<double> view_times;
  std::vector<double> table_times;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    pp::PpView* view = filled_view(owner, rows);
    const double view_time = seconds_since(start, show_until_painted(*view));
    dispose(view);
    start = std::chrono::steady_clock::now();
    QWidget* window = table_alone_window(rows, look);
    const double table_time = seconds_since(start, show_until_painted(*window));
    dispose(window);
    view_times.push_back(view_time);
    table_times.push_back(table_time);
    state.SetIterationTime(view_time);
  }
  const double view_median = median(view_times);
  const double table_median = median(table_times);
  state.counters["view_ms"] = view_median * 1e3;
  state.counters["table_ms"] = table_median * 1e3;
  state.counters["ratio"] = view_median / table_median;
}
BENCHMARK(BM_ViewOverTableAlone)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
