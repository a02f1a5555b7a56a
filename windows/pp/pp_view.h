#pragma once

#include <QString>
#include <QWidget>

#include "files/pp_rows.h"
#include "platform/zoom.h"

class QAction;
class QChart;
class QChartView;
class QHBoxLayout;
class QPaintEvent;
class QTableWidget;

namespace zarukusu::pp {

// The window "PpView" that shows a PP table twice: as the table "PpTable" (the record label,
// the varied value, the result, in the file's order; an empty cell where a row has no result,
// and such rows marked) and as the graph "PpChart" of the result over the value. Its buttons
// save the graph as a PNG picture and copy the table for a spreadsheet.
class PpView : public QWidget, public platform::ZoomFollower {
  Q_OBJECT

 public:
  // A window of its own that goes with `owner`, and is destroyed when closed.
  PpView(QWidget& owner, const QString& path);

  // The file shown, as an absolute path.
  const QString& path() const { return path_; }
  const files::PpRows& rows() const { return rows_; }

  // The names of the varied variable and of the result: the column headers and axis titles.
  void set_names(const QString& varied, const QString& unknown);
  void set_rows(files::PpRows rows);
  void append(const files::PpRow& row);
  // Shows the numbers as the double-precision mode does (fifteen digits), or as the float mode.
  void set_precise(bool precise);

  // The table as tab-separated text, a header line and then one line per row, each ended by a
  // line feed; an empty field where a row has no result.
  QString table_text() const;
  void copy_table() const;  // table_text to the clipboard
  // Writes the graph as it is shown to a PNG file; false when it cannot be written.
  bool save_chart(const QString& png_path);
  // Asks where to save the graph, then saves it; a failure is reported.
  void save_chart_as();
  // The graph "PpChart", made now if it is not yet.
  QChartView& chart_view();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The table and the graph keep their smallest sizes, and the axes their texts, at the zoom.
  void zoom_changed() override;

 private:
  void add_table_row(int index);
  void add_commands(QWidget& part);  // copy and save on a right click of `part`
  void redraw_chart();
  void set_minimum_sizes();
  QString number_text(double value) const;
  QString result_text(const files::PpRow& row) const;

  QString path_;
  QString varied_;
  QString unknown_;
  files::PpRows rows_;
  bool precise_ = false;
  QTableWidget* table_;
  QHBoxLayout* halves_ = nullptr;  // the table beside the graph
  QWidget* chart_place_;           // holds the graph's place until the graph is made
  QChart* chart_ = nullptr;
  QChartView* chart_view_ = nullptr;
  bool chart_due_ = false;  // the graph is to be made in the next turn of the event loop
  QAction* copy_;
  QAction* save_;
};

}  // namespace zarukusu::pp
