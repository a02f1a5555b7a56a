/*
 * Shows one PP file's rows as a table beside a graph of result over value. Rows come whole through
 * set_rows or one at a time through append; both fill cells from rows_ and call redraw_chart,
 * which draws only once the graph exists. The graph is built lazily: the first paint schedules
 * chart_view for the next event-loop turn, which swaps the placeholder widget for the QChartView,
 * and save_chart builds it at once when needed. The names varied_ and unknown_ feed the headers,
 * the axis titles and the copied text, and precise_ picks how every number is written.
 */
#include "windows/pp/pp_view.h"
#include "windows/messages.h"

#include <QAction>
#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "engine/engine.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/zoom.h"
#include "windows/pp/pp_chart.h"
#include "windows/pp/pp_steps.h"

namespace zarukusu::pp {

namespace {

// Size in points of the designed font for the whole window.
constexpr double kPoints = 9;
// Minimum sizes before zoom; set_minimum_sizes passes each through platform::zoomed_px.
constexpr int kTableMinimumWidth = 260;
constexpr int kChartMinimumWidth = 420;
constexpr int kChartMinimumHeight = 320;
const QString kLabelHeader = QStringLiteral("記録");
// Until a run names them, the columns of a file opened from the menu say what they hold.
const QString kValueHeader = QStringLiteral("値");
const QString kResultHeader = QStringLiteral("結果");
// Background of each cell of a marked row, whose tooltip gives the reason.
const QColor kMarkColour(0xff, 0xe0, 0xe0);
// Column order must match the header list in set_names and the text order in add_table_row.
constexpr int kLabelColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kResultColumn = 2;

}  // namespace

QString PpView::number_text(double value) const {
  // The double-precision mode shows fifteen digits, as everywhere else; the float mode the
  // shortest text of the double the file holds.
  return precise_ ? QString::fromStdString(double_to_text(value)) : entry_text(value);
}

// An empty text for a row without a result gives the empty cell and the empty tab-separated field.
QString PpView::result_text(const files::PpRow& row) const {
  return row.result ? number_text(*row.result) : QString();
}

void PpView::set_precise(bool precise) {
  // Returning when unchanged avoids rebuilding every cell; otherwise set_rows takes the same rows
  // back and rewrites each number in the new format.
  if (precise == precise_) return;
  precise_ = precise;
  set_rows(std::move(rows_));
}

// The path is kept absolute because PpViews::find compares it with an absolute path; the title
// shows only the file name.
PpView::PpView(QWidget& owner, const QString& path)
    : QWidget(&owner, Qt::Window),
      path_(QFileInfo(path).absoluteFilePath()),
      varied_(kValueHeader),
      unknown_(kResultHeader),
      table_(new QTableWidget(0, 3, this)),
      chart_place_(new QWidget(this)),
      copy_(new QAction(QStringLiteral("表をコピー"), this)),
      save_(new QAction(QStringLiteral("グラフをPNGで保存…"), this)) {
  setObjectName(QStringLiteral("PpView"));
  // Closing destroys the window, which turns the QPointer that PpViews holds into null.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("PP: ") + QFileInfo(path).fileName());
  platform::set_designed_font(*this, platform::designed_font(kPoints), kPoints);

  table_->setObjectName(QStringLiteral("PpTable"));
  // The cells are read-only: the table shows the file and never edits it.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  // The numbers' columns are as wide as their widest number, never cut; the labels take the rest.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Set after the all-column mode so that only the label column stretches.
  table_->horizontalHeader()->setSectionResizeMode(kLabelColumn, QHeaderView::Stretch);
  // The graph's place until the graph is made (see chart_view).
  set_minimum_sizes();

  connect(copy_, &QAction::triggered, this, &PpView::copy_table);
  connect(save_, &QAction::triggered, this, &PpView::save_chart_as);
  // The same two commands on a right click of either half.
  add_commands(*table_);
  auto* copy_button = new QPushButton(copy_->text(), this);
  copy_button->setObjectName(QStringLiteral("CopyTable"));
  auto* save_button = new QPushButton(save_->text(), this);
  save_button->setObjectName(QStringLiteral("SaveChart"));
  connect(copy_button, &QPushButton::clicked, copy_, &QAction::trigger);
  connect(save_button, &QPushButton::clicked, save_, &QAction::trigger);

  // The table and the graph share the width in a 2:5 ratio.
  halves_ = new QHBoxLayout;
  halves_->addWidget(table_, 2);
  halves_->addWidget(chart_place_, 5);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copy_button);
  buttons->addWidget(save_button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(halves_);
  layout->addLayout(buttons);

  resize(760, 440);
  // Fills the headers with the defaults; the graph is not drawn here because chart_ is still null.
  set_names(varied_, unknown_);
}

void PpView::set_names(const QString& varied, const QString& unknown) {
  varied_ = varied;
  unknown_ = unknown;
  table_->setHorizontalHeaderLabels({kLabelHeader, varied_, unknown_});
  redraw_chart();
}

void PpView::set_rows(files::PpRows rows) {
  rows_ = std::move(rows);
  // Emptying the table first discards every old item, so each row is rebuilt from rows_.
  table_->setRowCount(0);
  table_->setRowCount(static_cast<int>(rows_.size()));
  for (std::size_t i = 0; i < rows_.size(); ++i) add_table_row(static_cast<int>(i));
  redraw_chart();
}

void PpView::append(const files::PpRow& row) {
  // Only the new row is filled, and the table scrolls so it is visible.
  rows_.push_back(row);
  table_->setRowCount(static_cast<int>(rows_.size()));
  add_table_row(static_cast<int>(rows_.size()) - 1);
  table_->scrollToBottom();
  redraw_chart();
}

// Expects the table's row count to already include `index`; each of the three cells of a marked
// row gets the colour and the reason.
void PpView::add_table_row(int index) {
  const files::PpRow& row = rows_[static_cast<std::size_t>(index)];
  const QString texts[] = {row.label, number_text(row.value), result_text(row)};
  const int columns[] = {kLabelColumn, kValueColumn, kResultColumn};
  for (int i = 0; i < 3; ++i) {
    auto* cell = new QTableWidgetItem(texts[i]);
    if (columns[i] != kLabelColumn) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (files::marked(row)) {
      cell->setBackground(kMarkColour);
      cell->setToolTip(files::reason_text(row));
    }
    table_->setItem(index, columns[i], cell);
  }
}

void PpView::add_commands(QWidget& part) {
  part.setContextMenuPolicy(Qt::ActionsContextMenu);
  part.addAction(copy_);
  part.addAction(save_);
}

void PpView::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // The table comes with the first frame; the graph, which costs several times the table to
  // lay out and paint, is made in the turn of the event loop after it.
  if (chart_view_ == nullptr && !chart_due_) {
    // The flag keeps repeated paints before the timer fires from scheduling the graph more than
    // once.
    chart_due_ = true;
    QTimer::singleShot(0, this, [this] { chart_view(); });
  }
}

QChartView& PpView::chart_view() {
  // Built once; a later call, from save_chart or the timer, only returns the view.
  if (chart_view_ == nullptr) {
    chart_ = new QChart;
    chart_view_ = new QChartView(chart_, this);
    chart_view_->setObjectName(QStringLiteral("PpChart"));
    chart_view_->setRenderHint(QPainter::Antialiasing);
    // Called after chart_view_ is set, so the graph's minimum goes to the view rather than to the
    // placeholder.
    set_minimum_sizes();
    add_commands(*chart_view_);
    // replaceWidget returns the placeholder's layout item, which is deleted; the placeholder
    // widget is then deleted and its pointer nulled.
    delete halves_->replaceWidget(chart_place_, chart_view_);
    delete chart_place_;
    chart_place_ = nullptr;
    redraw_chart();
  }
  return *chart_view_;
}

void PpView::set_minimum_sizes() {
  table_->setMinimumWidth(platform::zoomed_px(*this, kTableMinimumWidth));
  // Whichever widget currently holds the graph's place gets the graph's minimum.
  QWidget* chart = chart_view_ != nullptr ? static_cast<QWidget*>(chart_view_) : chart_place_;
  chart->setMinimumSize(platform::zoomed_px(*this, kChartMinimumWidth),
                        platform::zoomed_px(*this, kChartMinimumHeight));
}

void PpView::zoom_changed() {
  set_minimum_sizes();
  redraw_chart();
}

void PpView::redraw_chart() {
  // Does nothing until the graph exists; chart_view draws it once on creation with the current
  // rows and names.
  if (chart_ != nullptr) draw_pp_chart(*chart_, rows_, varied_, unknown_, platform::zoom_of(*this));
}

QString PpView::table_text() const {
  // The header line uses the current names, e.g. "記録\t値\t結果\n"; a row without a result ends in a
  // tab and a line feed.
  QString text =
      kLabelHeader + QLatin1Char('\t') + varied_ + QLatin1Char('\t') + unknown_ + QLatin1Char('\n');
  for (const files::PpRow& row : rows_) {
    text += row.label + QLatin1Char('\t') + number_text(row.value) + QLatin1Char('\t') +
            result_text(row) + QLatin1Char('\n');
  }
  return text;
}

void PpView::copy_table() const {
  QGuiApplication::clipboard()->setText(table_text());
}

bool PpView::save_chart(const QString& png_path) {
  // Grabs the view as it is rendered, building the graph first if the timer has not yet run.
  return chart_view().grab().save(png_path, "PNG");
}

void PpView::save_chart_as() {
  // Suggests the file's complete base name with .png in the current directory, so "run.pp" becomes
  // "run.png".
  const QString suggested =
      QDir::current().filePath(QFileInfo(path_).completeBaseName() + QStringLiteral(".png"));
  QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("グラフを保存"), suggested,
                                                QStringLiteral("PNG画像 (*.png)"));
  // An empty name means the dialog was cancelled.
  if (chosen.isEmpty()) return;
  // The check ignores case, so a name already ending in ".PNG" is left as it is.
  if (!chosen.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
    chosen += QStringLiteral(".png");
  }
  if (!save_chart(chosen)) {
    texts::show(texts::kChartUnsaved, {chosen});
  }
}

}  // namespace zarukusu::pp
