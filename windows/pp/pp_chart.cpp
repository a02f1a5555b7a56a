#include "windows/pp/pp_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/fonts.h"
#include "platform/twips.h"

namespace zarukusu::pp {

namespace {

// One colour for every stretch, so that they read as one broken line.
const QColor kLineColour(0x1f, 0x5f, 0xa8);
constexpr double kAxisPoints = 9;

bool has_point(const files::PpRow& row) {
  return row.result && std::isfinite(*row.result) && std::isfinite(row.value);
}

// The range an axis shows for values from `low` to `high`: a single value gets room around it.
std::pair<double, double> axis_range(double low, double high) {
  if (low < high) return {low, high};
  const double room = low == 0 ? 1 : std::fabs(low) / 10;
  return {low - room, high + room};
}

QValueAxis* make_axis(const QString& title, std::pair<double, double> range, int zoom) {
  const double points = kAxisPoints * zoom / platform::kDesignedZoom;
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setTitleFont(platform::designed_font(points, true));
  axis->setLabelsFont(platform::designed_font(points));
  axis->setRange(range.first, range.second);
  return axis;
}

}  // namespace

void draw_pp_chart(QChart& chart, const files::PpRows& rows, const QString& varied,
                   const QString& unknown, int zoom) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }

  // The rows in the order of their values; the file's order for equal values.
  std::vector<const files::PpRow*> ordered;
  for (const files::PpRow& row : rows) {
    if (std::isfinite(row.value)) ordered.push_back(&row);
  }
  std::stable_sort(
      ordered.begin(), ordered.end(),
      [](const files::PpRow* a, const files::PpRow* b) { return a->value < b->value; });

  std::vector<QLineSeries*> stretches;
  QLineSeries* current = nullptr;
  double y_low = 0, y_high = 0;
  bool any_y = false;
  for (const files::PpRow* row : ordered) {
    if (!has_point(*row)) {
      current = nullptr;
      continue;
    }
    if (current == nullptr) {
      current = new QLineSeries;
      current->setPen(QPen(kLineColour, 2));
      current->setColor(kLineColour);
      // A stretch of one row is a point without a line: the marker keeps it visible.
      current->setPointsVisible(true);
      stretches.push_back(current);
    }
    current->append(row->value, *row->result);
    y_low = any_y ? std::min(y_low, *row->result) : *row->result;
    y_high = any_y ? std::max(y_high, *row->result) : *row->result;
    any_y = true;
  }

  const double x_low = ordered.empty() ? 0 : ordered.front()->value;
  const double x_high = ordered.empty() ? 0 : ordered.back()->value;
  QValueAxis* x_axis = make_axis(varied, axis_range(x_low, x_high), zoom);
  QValueAxis* y_axis = make_axis(unknown, axis_range(y_low, y_high), zoom);
  chart.addAxis(x_axis, Qt::AlignBottom);
  chart.addAxis(y_axis, Qt::AlignLeft);
  for (QLineSeries* stretch : stretches) {
    chart.addSeries(stretch);
    stretch->attachAxis(x_axis);
    stretch->attachAxis(y_axis);
  }
  chart.legend()->hide();
}

}  // namespace zarukusu::pp
