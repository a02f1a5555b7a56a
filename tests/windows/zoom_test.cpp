// "表示": every window grows and shrinks in steps, controls, fonts and lines together, and comes
// back to the very pixels of the design; the zoom is kept across starts.

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/auto_size_label.h"
#include "platform/control_geometry.h"
#include "platform/control_table.h"
#include "platform/line_control.h"
#include "platform/warning_sign.h"
#include "platform/zoom.h"
#include "windows/assembly/assembly_test.h"
#include "windows/calculation/form1.h"
#include "windows/settings.h"
#include "windows/variables/form3.h"

namespace zarukusu::testing {
namespace {

using platform::kZoomSteps;

// What a person sees of a control: where it is, how large, and its font's size.
struct Look {
  QRect geometry;
  double points;
  bool operator==(const Look&) const = default;
};

void PrintTo(const Look& look, std::ostream* out) {
  const QRect& g = look.geometry;
  *out << g.x() << ',' << g.y() << ' ' << g.width() << 'x' << g.height() << ' ' << look.points
       << "pt";
}

// Every named widget of `window` (the window's client area included) by its name.
std::map<QString, Look> looks(const QWidget& window) {
  std::map<QString, Look> seen;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    // Qt's own parts (the menu bar's overflow button) are laid out by Qt.
    if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
        widget->isWindow()) {
      continue;
    }
    seen[widget->objectName()] = {widget->geometry(), widget->font().pointSizeF()};
  }
  return seen;
}

class ZoomTest : public AssemblyTest {
 protected:
  Form1& form1() { return program().form1(); }
  QAction& item(const char* name) { return control<QAction>(form1(), name); }
  void zoom_to(int zoom) {
    program().set_zoom(zoom);
    settle();
  }
};

TEST_F(ZoomTest, TheMenuStepsThroughTheZoomsAndStopsAtEitherEnd) {
  program().start();
  auto& menu = control<QMenu>(form1(), "menu4");
  EXPECT_EQ(menu.title(), QStringLiteral("表示"));
  const std::vector<std::pair<const char*, QString>> items = {
      {"zoomin", QStringLiteral("拡大")},
      {"zoomout", QStringLiteral("縮小")},
      {"zoomreset", QStringLiteral("標準の大きさ")}};
  for (const auto& [name, caption] : items) {
    EXPECT_EQ(item(name).text(), caption) << name;
    EXPECT_TRUE(menu.actions().contains(&item(name))) << name;
  }
  EXPECT_EQ(item("zoomin").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
  EXPECT_EQ(item("zoomout").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(item("zoomreset").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

  EXPECT_FALSE(item("zoomout").isEnabled());
  EXPECT_FALSE(item("zoomreset").isEnabled());
  for (std::size_t step = 1; step < kZoomSteps.size(); ++step) {
    choose_item(item("zoomin"));
    EXPECT_EQ(program().zoom(), kZoomSteps[step]);
  }
  EXPECT_FALSE(item("zoomin").isEnabled());
  EXPECT_TRUE(item("zoomout").isEnabled());
  choose_item(item("zoomout"));
  EXPECT_EQ(program().zoom(), 175);
  choose_item(item("zoomreset"));
  EXPECT_EQ(program().zoom(), 100);
  EXPECT_TRUE(item("zoomin").isEnabled());
  EXPECT_FALSE(item("zoomout").isEnabled());
}

TEST_F(ZoomTest, TheKeysZoomFromTheKeypadToo) {
  program().start();
  form2().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form2()));
  QTest::keyClick(&form2(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(program().zoom(), 125);
  QTest::keyClick(&form2(), Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(program().zoom(), 150);
  QTest::keyClick(&form2(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(program().zoom(), 125);
  QTest::keyClick(&form2(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(program().zoom(), 100);
  // The keys zoomed and typed nothing on the keypad.
  EXPECT_TRUE(term(1).text().isEmpty());
}

// Every control of both windows, at every step: placed at its twips scaled, its font scaled,
// inside its parent whenever the design put it there; back at 100 % every pixel is as designed.
TEST_F(ZoomTest, EveryControlAndFontScalesAndComesBack) {
  program().start();
  form1().build_hidden_parts();
  form2();
  struct Window {
    QWidget* window;
    std::map<QString, Look> designed;
    QSize client;
    std::set<QString> inside;        // the controls the design places wholly inside their frames
    std::map<QString, QRect> twips;  // where the design places each control, in twips
  };
  std::vector<Window> windows;
  for (QWidget* window : {static_cast<QWidget*>(&form1()), static_cast<QWidget*>(&form2())}) {
    std::set<QString> inside;
    std::map<QString, QRect> twips;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isWindow() && widget->parentWidget()->rect().contains(widget->geometry())) {
        inside.insert(widget->objectName());
      }
      if (platform::placed_in_twips(*widget)) {
        twips[widget->objectName()] =
            QRect(platform::left_twips(widget), platform::top_twips(widget),
                  platform::width_twips(widget), platform::height_twips(widget));
      }
    }
    windows.push_back({window, looks(*window), client_area(*window).size(), inside, twips});
  }

  for (const int zoom : kZoomSteps) {
    zoom_to(zoom);
    for (const Window& w : windows) {
      EXPECT_EQ(platform::zoom_of(*w.window), zoom);
      EXPECT_NEAR(client_area(*w.window).width(), w.client.width() * zoom / 100.0, 1);
      EXPECT_NEAR(client_area(*w.window).height(), w.client.height() * zoom / 100.0, 1);
      for (const QWidget* widget : w.window->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || widget->isWindow() || !w.designed.contains(name)) continue;
        const Look& designed = w.designed.at(name);
        const std::string where = name.toStdString() + " at " + std::to_string(zoom) + " %";
        EXPECT_NEAR(widget->font().pointSizeF(), designed.points * zoom / 100, 1e-9) << where;
        if (!w.twips.contains(name)) continue;
        // Placed at the design's twips, converted at this zoom.
        const QRect& t = w.twips.at(name);
        const QRect expected = platform::twips_rect(t.x(), t.y(), t.width(), t.height(), zoom);
        if (qobject_cast<const platform::AutoSizeLabel*>(widget) == nullptr) {
          EXPECT_EQ(widget->geometry(), expected) << where;
          // Within a pixel of the design scaled: the twips are the design's, not re-measured.
          EXPECT_NEAR(widget->x(), designed.geometry.x() * zoom / 100.0, 1) << where;
          EXPECT_NEAR(widget->width(), designed.geometry.width() * zoom / 100.0, 1) << where;
        } else {
          // A label sized to its text is as wide as its text at the zoomed font: nothing cut off.
          const auto& label = static_cast<const QLabel&>(*widget);
          EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width()) << where;
        }
        if (w.inside.contains(name)) {
          EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
              << where << " leaves its frame";
        }
      }
    }
  }

  zoom_to(100);
  for (const Window& w : windows) {
    const std::map<QString, Look> now = looks(*w.window);
    for (const auto& [name, designed] : w.designed) {
      EXPECT_EQ(now.at(name), designed) << name.toStdString();
    }
    EXPECT_EQ(client_area(*w.window).size(), w.client);
  }
}

// The band is laid out again at each zoom: the cells of each row touch, the left side ends where
// the design ends it, a stacked fraction stays stacked; back at 100 % it is as it was.
TEST_F(ZoomTest, TheEquationBandAndItsFractionsAreLaidOutAgain) {
  program().start();
  // 12＝3÷4＋5, the fraction stacked.
  press(number("12"));
  click("Command3");
  press(keys({number("3"), {kDivide}, number("4"), {kPlus}, number("5")}));
  click("Command2");
  ASSERT_TRUE(messages.empty());
  QTest::mouseClick(&control<QPushButton>(form1(), "Command3"), Qt::LeftButton);
  auto& line = element<platform::LineControl>(form1(), "RLine", 0);
  ASSERT_FALSE(line.isHidden());
  const auto band = [this] {
    std::vector<QRect> cells;
    for (const char* side : {"L_keisu", "R_keisu"}) {
      for (int i = 0; i < kCells && (i == 0 || !element<QLabel>(form1(), side, i).isHidden());
           ++i) {
        cells.push_back(element<QLabel>(form1(), side, i).geometry());
      }
    }
    return cells;
  };
  const std::vector<QRect> designed = band();

  for (const int zoom : kZoomSteps) {
    zoom_to(zoom);
    const std::string at = std::to_string(zoom) + " %";
    EXPECT_FALSE(line.isHidden()) << at;
    // The left side "12" and its end cell: they touch, and end before "＝".
    const QLabel& twelve = element<QLabel>(form1(), "L_keisu", 0);
    const QLabel& left_end = element<QLabel>(form1(), "L_keisu", 1);
    EXPECT_EQ(left_end.x(), twelve.x() + twelve.width()) << at;
    EXPECT_EQ(twelve.width(), twelve.sizeHint().width()) << at;
    // "＋" and "5" after the fraction touch, and close up to the line's right end.
    const QLabel& plus = element<QLabel>(form1(), "R_keisu", 2);
    const QLabel& five = element<QLabel>(form1(), "R_keisu", 3);
    EXPECT_EQ(plus.text(), QStringLiteral("＋")) << at;
    EXPECT_EQ(five.x(), plus.x() + plus.width()) << at;
    EXPECT_EQ(platform::left_twips(&plus), line.x2()) << at;
    // The numerator over the line, the denominator under it.
    const QLabel& three = element<QLabel>(form1(), "R_keisu", 0);
    const QLabel& four = element<QLabel>(form1(), "R_keisu", 1);
    const int line_y = platform::twips_to_px(line.y1(), zoom);
    EXPECT_LE(three.y() + three.height() / 2, line_y) << at;
    EXPECT_GE(four.y(), line_y - 1) << at;
  }
  zoom_to(100);
  EXPECT_EQ(band(), designed);
  // The view goes on from where it stood: the next click puts the fraction back.
  QTest::mouseClick(&control<QPushButton>(form1(), "Command3"), Qt::LeftButton);
  EXPECT_TRUE(line.isHidden());
}

TEST_F(ZoomTest, TheSideBeingBuiltIsLaidOutAgain) {
  program().start();
  press(keys({number("12"), {kPlus}, number("345"), {kTimes}, number("6")}));
  for (const int zoom : kZoomSteps) {
    zoom_to(zoom);
    for (int t = 1; t <= 2; ++t) {
      const std::string at = std::to_string(t) + " at " + std::to_string(zoom) + " %";
      EXPECT_EQ(operator_label(t).x(), term(t).x() + term(t).width()) << at;
      EXPECT_EQ(term(t + 1).x(), operator_label(t).x() + operator_label(t).width()) << at;
      EXPECT_EQ(term(t).width(), term(t).sizeHint().width()) << at;
    }
  }
}

// The marks the style draws in its own pixels: an option button's round mark and a scroll bar's
// width grow with the zoom; at 100 % the controls draw with the application's style again.
TEST_F(ZoomTest, TheStylesOwnMarksGrowAndComeBack) {
  program().start();
  auto& option = element<QRadioButton>(form1(), "ModeOption", 1);
  QScrollBar& bar = *control<QListWidget>(form1(), "List2").verticalScrollBar();
  const auto mark = [](const QWidget& control, QStyle::PixelMetric metric) {
    return control.style()->pixelMetric(metric, nullptr, &control);
  };
  const int designed_mark = mark(option, QStyle::PM_ExclusiveIndicatorWidth);
  const int designed_width = mark(bar, QStyle::PM_ScrollBarExtent);
  const QSize designed_hint = option.sizeHint();
  ASSERT_EQ(option.style(), QApplication::style());

  for (const int zoom : {150, 200}) {
    SCOPED_TRACE(zoom);
    zoom_to(zoom);
    EXPECT_EQ(mark(option, QStyle::PM_ExclusiveIndicatorWidth),
              platform::zoomed_px(option, designed_mark));
    EXPECT_EQ(mark(bar, QStyle::PM_ScrollBarExtent), platform::zoomed_px(bar, designed_width));
    EXPECT_EQ(bar.sizeHint().width(), platform::zoomed_px(bar, designed_width));
    EXPECT_GT(option.sizeHint().height(), designed_hint.height());
  }
  zoom_to(100);
  EXPECT_EQ(option.style(), QApplication::style());
  EXPECT_EQ(bar.style(), QApplication::style());
  EXPECT_EQ(option.sizeHint(), designed_hint);
}

TEST_F(ZoomTest, TheZoomIsKeptForTheNextStart) {
  QSize designed;
  {
    Program first_start;
    first_start.start();
    designed = client_area(first_start.form1()).size();
    first_start.set_zoom(150);
  }
  EXPECT_EQ(Settings().zoom(), 150);
  Program next_start;
  next_start.start();
  EXPECT_EQ(next_start.zoom(), 150);
  EXPECT_EQ(client_area(next_start.form1()).size(), designed * 1.5);
  EXPECT_TRUE(control<QAction>(next_start.form1(), "zoomreset").isEnabled());
}

TEST_F(ZoomTest, AZoomThatIsNoStepIsTheDesignedSize) {
  for (const int stored : {0, 90, 130, 400, -125}) {
    Settings().set_zoom(stored);
    EXPECT_EQ(Settings().zoom(), 100) << stored;
  }
}

// Windows opened after the zoom changed take it as they show: a dialog of the program, and a
// message box of Qt's own.
TEST_F(ZoomTest, DialogsAndMessageBoxesFollow) {
  program().start();
  form2();
  QMessageBox designed_box(QMessageBox::Warning, QStringLiteral("題"), QStringLiteral("本文"));
  designed_box.show();
  const double designed_points = designed_box.font().pointSizeF();
  designed_box.hide();

  zoom_to(175);
  program().variable_windows().show_form3();
  Form3* settings = program().variable_windows().form3();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(platform::zoom_of(*settings), 175);
  const auto& box = control<QLineEdit>(*settings, "Text1");
  EXPECT_DOUBLE_EQ(box.font().pointSizeF(), platform::designed_points(box) * 1.75);
  settings->close();

  QMessageBox message(QMessageBox::Warning, QStringLiteral("題"), QStringLiteral("本文"));
  message.show();
  EXPECT_DOUBLE_EQ(message.font().pointSizeF(), designed_points * 1.75);
}

// The warning sign grows with its message box, drawn at the zoomed size rather than magnified,
// and at 100 % it is the style's own bitmap again.
TEST_F(ZoomTest, AMessageBoxsSignIsDrawnAtItsZoom) {
  program().start();
  const auto shown_sign = [] {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("題"), QStringLiteral("本文"));
    box.show();
    return box.iconPixmap().toImage();
  };
  const QImage designed = shown_sign();
  EXPECT_EQ(designed, QApplication::style()
                          ->standardIcon(QStyle::SP_MessageBoxWarning)
                          .pixmap(designed.size())
                          .toImage());

  for (const int zoom : {125, 150, 200}) {
    SCOPED_TRACE(zoom);
    zoom_to(zoom);
    const QImage sign = shown_sign();
    const int px = designed.width() * zoom / 100;
    EXPECT_EQ(sign.size(), QSize(px, px));
    EXPECT_EQ(sign, platform::draw_warning_sign(px).toImage());
  }
  zoom_to(100);
  EXPECT_EQ(shown_sign(), designed);
}

}  // namespace
}  // namespace zarukusu::testing
