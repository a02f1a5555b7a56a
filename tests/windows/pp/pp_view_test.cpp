// The PP view: the table and the graph a continuous run shows when it ends, the one box that
// lists the rows without a result, a one-point run adding to an open view, the files listed by
// the menu item, a broken file, a file whose last row was cut short, the copy and the picture of
// the graph.

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "files/pp_file_reader.h"
#include "windows/pp/pp_gathered_messages.h"
#include "windows/pp/pp_test.h"
#include "windows/pp/pp_view.h"

namespace zarukusu {
namespace {

using testing::ShownMessage;

const ShownMessage kFinished{"確認", "終了しました"};
const ShownMessage kFull{"中断", "データが最大になりました"};

// One row of the table as the person reads it.
struct ShownRow {
  QString label, value, result;
  bool marked = false;
  QString tip{};
  bool operator==(const ShownRow&) const = default;
};
void PrintTo(const ShownRow& row, std::ostream* out) {
  *out << '{' << row.label.toStdString() << ' ' << row.value.toStdString() << ' '
       << row.result.toStdString() << (row.marked ? " marked: " : "") << row.tip.toStdString()
       << '}';
}

using Points = QList<QPointF>;

class PpViewTest : public testing::PpTest {
 protected:
  // The open views, made as children of the calculation window.
  std::vector<pp::PpView*> views() {
    std::vector<pp::PpView*> open;
    for (auto* view : form1().findChildren<pp::PpView*>()) {
      if (!view->isHidden()) open.push_back(view);
    }
    return open;
  }
  pp::PpView& the_view() {
    const std::vector<pp::PpView*> open = views();
    if (open.size() != 1) throw std::runtime_error("not exactly one view open");
    return *open.front();
  }
  QTableWidget& table(pp::PpView& view) { return *find<QTableWidget>(&view, "PpTable"); }
  // The graph, which the view makes in the turn of the event loop after its first frame.
  QChart& chart(pp::PpView& view) {
    EXPECT_TRUE(QTest::qWaitFor([&view] {
      return view.findChild<QChartView*>("PpChart") != nullptr;
    })) << "no graph after the first frame";
    return *find<QChartView>(&view, "PpChart")->chart();
  }

  QStringList headers(pp::PpView& view) {
    QStringList texts;
    QTableWidget& t = table(view);
    for (int c = 0; c < t.columnCount(); ++c) texts << t.horizontalHeaderItem(c)->text();
    return texts;
  }
  std::vector<ShownRow> shown_rows(pp::PpView& view) {
    std::vector<ShownRow> rows;
    QTableWidget& t = table(view);
    const QBrush plain = QTableWidgetItem().background();
    for (int r = 0; r < t.rowCount(); ++r) {
      rows.push_back({t.item(r, 0)->text(), t.item(r, 1)->text(), t.item(r, 2)->text(),
                      t.item(r, 2)->background() != plain, t.item(r, 2)->toolTip()});
    }
    return rows;
  }
  // The points of each line of the graph.
  std::vector<Points> lines_of(pp::PpView& view) {
    std::vector<Points> lines;
    for (QAbstractSeries* series : chart(view).series()) {
      lines.push_back(static_cast<QLineSeries*>(series)->points());
    }
    return lines;
  }
  QString axis_title(pp::PpView& view, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart(view).axes(orientation);
    return axes.size() == 1 ? axes.front()->titleText() : QStringLiteral("(not one axis)");
  }

  // The view holds what its file holds, row for row.
  void expect_rows_of_file(pp::PpView& view, const QString& name) {
    const files::PpRows in_file = files::read_pp_file(name);
    ASSERT_EQ(view.rows().size(), in_file.size());
    for (std::size_t i = 0; i < in_file.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(view.rows()[i].label, in_file[i].label);
      EXPECT_EQ(view.rows()[i].value, in_file[i].value);
      EXPECT_EQ(view.rows()[i].result, in_file[i].result);
    }
  }

  void write_file(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The menu item "PPファイルを見る": the files it lists as it opens.
  QMenu& file_menu() {
    QMenu* list = form1().control<QAction>("ppview").menu<QMenu*>();
    if (list == nullptr) throw std::runtime_error("the item opens no menu");
    emit list->aboutToShow();
    return *list;
  }
  QStringList listed_files() {
    QStringList names;
    for (QAction* entry : file_menu().actions()) {
      names << (entry->isEnabled() ? entry->text() : QStringLiteral("(disabled) ") + entry->text());
    }
    return names;
  }
  void choose_file(const QString& name) {
    for (QAction* entry : file_menu().actions()) {
      if (entry->text() == name) {
        entry->trigger();
        return;
      }
    }
    ADD_FAILURE() << "not listed: " << name.toStdString();
  }
};

TEST_F(PpViewTest, ContinuousRunShowsItsTableAndGraphOnceItsLastBoxIsAcknowledged) {
  set_up_line();
  // Whether a view was open when each box was shown.
  std::vector<bool> view_open_at_box;
  platform::MessageShower recorder;
  recorder = platform::set_message_shower([&](const QString& title, const QString& text) {
    view_open_at_box.push_back(!views().empty());
    recorder(title, text);
  });
  continuous("table", "0", "1", "0.25");
  click("Command6");
  go();
  platform::set_message_shower(recorder);

  EXPECT_EQ(messages, std::vector<ShownMessage>{kFinished});
  EXPECT_EQ(view_open_at_box, std::vector<bool>{false});
  ASSERT_EQ(views().size(), 1u);
  pp::PpView& view = the_view();
  EXPECT_EQ(view.objectName(), "PpView");
  EXPECT_EQ(view.windowTitle(), "PP: table.pp");
  EXPECT_TRUE(view.isWindow());
  EXPECT_EQ(headers(view), (QStringList{"記録", "x", "y"}));
  EXPECT_EQ(shown_rows(view), (std::vector<ShownRow>{{"p1", "0", "1"},
                                                     {"p2", "0.25", "1.5"},
                                                     {"p3", "0.5", "2"},
                                                     {"p4", "0.75", "2.5"},
                                                     {"p5", "1", "3"}}));
  EXPECT_EQ(lines_of(view),
            (std::vector<Points>{{{0, 1}, {0.25, 1.5}, {0.5, 2}, {0.75, 2.5}, {1, 3}}}));
  EXPECT_EQ(axis_title(view, Qt::Horizontal), "x");
  EXPECT_EQ(axis_title(view, Qt::Vertical), "y");
  // The view holds what the file holds.
  expect_rows_of_file(view, "table.pp");

  // The next run into the same file shows in the same window.
  fill("Text3", "0.5");
  go();
  ASSERT_EQ(views().size(), 1u);
  EXPECT_EQ(shown_rows(the_view()).size(), 3u);
}

TEST_F(PpViewTest, RowsWithoutAResultAreGapsListedInOneBoxAndMarked) {
  // 0 = y × y ＋ 1 − x × x has the roots ±√(x² − 1): none while x lies between -1 and 1.
  define(0, "x", 0);
  define(1, "y", 0);
  set_equation("0", "y * y + 1 - x * x");
  offer_unknown(1);
  continuous("circle", "-3", "3", "1.5");
  click("Command6");
  go();

  // The run went on through the value without a root; one box says which row and why, and the
  // end names its value.
  EXPECT_EQ(messages,
            (std::vector<ShownMessage>{{"エラー", "p3: 解が見つかりません"},
                                       {"確認", "終了しました。結果の出なかった行があります：0"}}));
  EXPECT_EQ(history().size(), 5);
  pp::PpView& view = the_view();
  expect_rows_of_file(view, "circle.pp");
  const std::vector<ShownRow> rows = shown_rows(view);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2], (ShownRow{"p3", "0", "", true, "解が見つかりません"}));
  for (const int r : {0, 1, 3, 4}) {
    SCOPED_TRACE(r);
    EXPECT_FALSE(rows[r].marked);
    EXPECT_FALSE(rows[r].result.isEmpty());
  }
  // The line breaks at x = 0: two lines, no point there.
  const std::vector<Points> lines = lines_of(view);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].size(), 2u);
  ASSERT_EQ(lines[1].size(), 2u);
  EXPECT_EQ(lines[0][0].x(), -3);
  EXPECT_EQ(lines[0][1].x(), -1.5);
  EXPECT_EQ(lines[1][0].x(), 1.5);
  EXPECT_EQ(lines[1][1].x(), 3);
  EXPECT_EQ(lines[0][0].y(), *view.rows()[0].result);
  EXPECT_EQ(lines[1][1].y(), *view.rows()[4].result);
}

TEST_F(PpViewTest, ARunWhoseEveryValueFailsShowsOneBox) {
  // 0 = y × y ＋ x has no root for any x above 0.
  define(0, "x", 0);
  define(1, "y", 0);
  set_equation("0", "y * y + x");
  offer_unknown(1);
  continuous("none", "1", "99", "1");
  click("Command6");
  go();

  QStringList labels;
  for (int i = 1; i <= 99; ++i) labels << QStringLiteral("p%1").arg(i);
  EXPECT_EQ(messages, (std::vector<ShownMessage>{
                          {"エラー", labels.join(", ") + ": 解が見つかりません"}, kFull}));
  pp::PpView& view = the_view();
  EXPECT_EQ(shown_rows(view).size(), 99u);
  EXPECT_TRUE(lines_of(view).empty());
}

TEST_F(PpViewTest, OnePointRunAddsItsRowToAnOpenViewOfItsFile) {
  set_up_line();
  // Without a view open, a one-point run opens none.
  one_point("table", "7");
  click("Command6");
  go();
  EXPECT_TRUE(views().empty());

  click(mode(2));
  fill("Text2", "0");
  fill("Text3", "1");
  fill("Text4", "1");
  go();
  ASSERT_EQ(views().size(), 1u);
  EXPECT_EQ(shown_rows(the_view()).size(), 2u);

  click(mode(1));
  fill("Text2", "2");
  go();
  fill("Text5", "other");  // another file: its row goes to no view
  fill("Text2", "3");
  go();

  pp::PpView& view = the_view();
  EXPECT_EQ(shown_rows(view),
            (std::vector<ShownRow>{{"p1", "0", "1"}, {"p2", "1", "3"}, {"p1", "2", "5"}}));
  EXPECT_EQ(lines_of(view), (std::vector<Points>{{{0, 1}, {1, 3}, {2, 5}}}));
  expect_rows_of_file(view, "table.pp");
  EXPECT_EQ(messages, (std::vector<ShownMessage>(4, kFinished)));
}

TEST_F(PpViewTest, MenuItemListsThePpFilesAndOpensTheOneChosen) {
  EXPECT_EQ(listed_files(), QStringList{"(disabled) （PPファイルがありません）"});

  write_file("b.pp", "\"p1\",0,1\r\n\"p2\",1,\"\"\r\n\"p3\",2,5\r\n");
  write_file("a.pp", "");
  write_file("notes.txt", "");
  EXPECT_EQ(listed_files(), (QStringList{"a.pp", "b.pp"}));

  choose_file("b.pp");
  EXPECT_TRUE(messages.empty());
  pp::PpView& view = the_view();
  EXPECT_EQ(view.windowTitle(), "PP: b.pp");
  // The file does not name its variables.
  EXPECT_EQ(headers(view), (QStringList{"記録", "値", "結果"}));
  EXPECT_EQ(shown_rows(view),
            (std::vector<ShownRow>{
                {"p1", "0", "1"}, {"p2", "1", "", true, "結果がありません"}, {"p3", "2", "5"}}));
  EXPECT_EQ(lines_of(view), (std::vector<Points>{{{0, 1}}, {{2, 5}}}));

  // Chosen again, the same window shows the file as it is now.
  write_file("b.pp", "\"p1\",4,9\r\n");
  choose_file("b.pp");
  ASSERT_EQ(views().size(), 1u);
  EXPECT_EQ(shown_rows(the_view()), (std::vector<ShownRow>{{"p1", "4", "9"}}));

  choose_file("a.pp");
  EXPECT_EQ(views().size(), 2u);
}

TEST_F(PpViewTest, BrokenFileIsReportedByNameAndRecordAndNotShown) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QString message;
  };
  const QString at_record_2 =
      "PPファイル「broken.pp」の2番目のレコードを読めません：broken.pp, record 2: ";
  const Case cases[] = {
      {"a value that is no number", "\"p1\",0,1\r\n\"p2\",x,3\r\n",
       at_record_2 + "expected a number, found x"},
      {"a result that is a text", "\"p1\",0,1\r\n\"p2\",1,\"3\"\r\n\"p3\",2,5\r\n",
       "PPファイル「broken.pp」の2番目のレコードを読めません："
       "expected a number or an empty text, found \"3\""},
      {"a field missing", "\"p1\",0,1\r\n\"p2\",1\r\n",
       at_record_2 + "the record ends before field 3 (a number)"},
      {"a field too many", "\"p1\",0,1\r\n\"p2\",1,3,4\r\n",
       at_record_2 + "1 of 4 fields left unread"},
      {"a label without quotes", "\"p1\",0,1\r\np2,1,3\r\n",
       at_record_2 + "expected a quoted text, found p2"},
      {"a quote left open", "\"p1\",0,1\r\n\"p2,1,3\r\n",
       "PPファイル「broken.pp」を読めません：broken.pp: line 2: a text has no closing quote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("broken.pp", c.bytes);
    messages.clear();
    choose_file("broken.pp");
    EXPECT_EQ(messages, (std::vector<ShownMessage>{{"エラー", c.message}}));
    EXPECT_TRUE(views().empty());
  }
}

// A last row cut short by a crash (5.2 of 5.25 reads as a number too): the view shows the whole
// rows and the cut one is named in one message; a one-point run then adds its row after them.
TEST_F(PpViewTest, CutLastRowIsSetAsideWithOneMessage) {
  set_up_line();
  write_file("cut.pp", "\"p1\",0,1\r\n\"p2\",1,3\r\n\"p3\",2.5,5.2");
  choose_file("cut.pp");
  EXPECT_EQ(messages,
            (std::vector<ShownMessage>{
                {"エラー", "「cut.pp」の最後の記録は途中で切れていたため、読み飛ばしました"}}));
  EXPECT_EQ(shown_rows(the_view()), (std::vector<ShownRow>{{"p1", "0", "1"}, {"p2", "1", "3"}}));

  messages.clear();
  one_point("cut", "2");
  click("Command6");
  go();
  EXPECT_EQ(messages, std::vector<ShownMessage>{kFinished});
  EXPECT_EQ(file("cut.pp"), lines({R"("p1",0,1)", R"("p2",1,3)", R"("p1",2,5)"}));
  expect_rows_of_file(the_view(), "cut.pp");
}

TEST_F(PpViewTest, CopyPutsTheTableOnTheClipboardAsTabSeparatedText) {
  write_file("b.pp", "\"p1\",-0.5,1e+23\r\n\"p2\",1,\"\"\r\n");
  choose_file("b.pp");
  QApplication::clipboard()->clear();
  QTest::mouseClick(find<QPushButton>(&the_view(), "CopyTable"), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), "記録\t値\t結果\np1\t-0.5\t1e+23\np2\t1\t\n");
}

// A view follows the zoom of the program's windows: its texts, the table's and the graph's
// smallest sizes and the axes' texts grow together.
TEST_F(PpViewTest, TheViewFollowsTheZoom) {
  write_file("b.pp", "\"p1\",-0.5,2\r\n\"p2\",1,3\r\n");
  choose_file("b.pp");
  pp::PpView& view = the_view();
  QTableWidget& rows = table(view);
  QChart& graph = chart(view);
  const double points = view.font().pointSizeF();
  const int table_width = rows.minimumWidth();
  const QSize graph_size = find<QChartView>(&view, "PpChart")->minimumSize();
  const double axis_points = graph.axes().front()->labelsFont().pointSizeF();

  program().set_zoom(150);
  testing::settle();  // the window takes its layout's new smallest size
  EXPECT_DOUBLE_EQ(view.font().pointSizeF(), points * 1.5);
  EXPECT_DOUBLE_EQ(rows.font().pointSizeF(), points * 1.5);
  EXPECT_EQ(rows.minimumWidth(), table_width * 3 / 2);
  EXPECT_EQ(find<QChartView>(&view, "PpChart")->minimumSize(), graph_size * 1.5);
  for (const QAbstractAxis* axis : graph.axes()) {
    EXPECT_DOUBLE_EQ(axis->labelsFont().pointSizeF(), axis_points * 1.5);
  }
  EXPECT_GE(view.width(), rows.minimumWidth() + graph_size.width() * 3 / 2);

  program().set_zoom(100);
  EXPECT_DOUBLE_EQ(view.font().pointSizeF(), points);
  EXPECT_EQ(rows.minimumWidth(), table_width);
}

TEST_F(PpViewTest, SavedPictureIsTheGraphWithItsLine) {
  set_up_line();
  continuous("table", "0", "4", "1");
  click("Command6");
  go();
  pp::PpView& view = the_view();
  ASSERT_TRUE(view.save_chart("graph.png"));

  QImage picture("graph.png", "PNG");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), find<QChartView>(&view, "PpChart")->size());
  // The line is drawn in its colour (give or take its smoothed edges) on the picture.
  const QColor line = static_cast<QLineSeries*>(chart(view).series().front())->color();
  const auto near_line = [&line](QColor pixel) {
    return std::abs(pixel.red() - line.red()) + std::abs(pixel.green() - line.green()) +
               std::abs(pixel.blue() - line.blue()) <
           48;
  };
  int line_pixels = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) line_pixels += near_line(picture.pixelColor(x, y));
  }
  EXPECT_GT(line_pixels, 20);

  EXPECT_FALSE(view.save_chart("no/such/folder/graph.png"));
}

TEST(PpMarkedRowsText, GroupsTheRowsByReasonInTheOrderTheReasonsCame) {
  using files::PpRow;
  struct Case {
    const char* name;
    files::PpRows rows;
    QString text;
  };
  const Case cases[] = {
      {"every row with a result", {{"p1", 1, 2, {}}, {"p2", 2, 4, {}}}, ""},
      {"one reason",
       {{"p1", 1, 2, {}},
        {"p2", 2, std::nullopt, "解が見つかりません"},
        {"p3", 3, 6, {}},
        {"p4", 4, std::nullopt, "解が見つかりません"}},
       "p2, p4: 解が見つかりません"},
      {"two reasons interleaved",
       {{"p1", 1, std::nullopt, "オーバーフロー"},
        {"p2", 2, std::nullopt, "解が見つかりません"},
        {"p3", 3, std::nullopt, "オーバーフロー"}},
       "p1, p3: オーバーフロー\np2: 解が見つかりません"},
      // Nothing said, yet no number: still listed.
      {"no result without a message", {{"p1", 1, std::nullopt, {}}}, "p1: 結果がありません"},
      // A message at a step that still reached a number is not lost either.
      {"a message with a result", {{"p1", 1, 5, "オーバーフロー？"}}, "p1: オーバーフロー？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pp::marked_rows_text(c.rows), c.text);
  }
}

}  // namespace
}  // namespace zarukusu
