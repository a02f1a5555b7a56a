/*
 * Builds one window from a table of control rows and checks what build_controls, the twips helpers
 * and create_element make of it. Before each test, SetUp fills a fresh window named Form2 from
 * kTable and places it, so every test starts from the designed state and may move, retext or copy
 * controls freely. Checks read positions back either as pixels through twips_rect or as twips
 * through left_twips and its kin. The expected numbers assume 15 twips to the pixel: 6600 twips
 * gives the 440 px width expected. create_element copies an existing array element under a new
 * index, and the last tests check what that copy keeps.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <memory>
#include <stdexcept>

#include "platform/control_geometry.h"
#include "platform/control_table.h"
#include "platform/fonts.h"
#include "platform/line_control.h"
#include "platform/twips.h"
#include "support/ui_fixture.h"

namespace zarukusu::platform {
namespace {

// Shared by the table rows and the colour checks, so each assertion compares against the very
// value its row was built with.
const QColor kPeach(255, 224, 192);
const QColor kGrey(192, 192, 192);

// A little of everything: a frame with a key inside, every kind, hidden and disabled rows,
// auto-size labels and a line.
const std::array kTable = {
    ControlSpec{.name = "Label3",
                .kind = ControlKind::Label,
                .caption = "式の組み立て",
                .left = 120,
                .top = 120,
                .width = 1575,
                .height = 255,
                .font_points = 12,
                .bold = true,
                .back_color = kPeach},
    ControlSpec{.name = "Frame2",
                .kind = ControlKind::Frame,
                .caption = "数字",
                .left = 4680,
                .top = 2160,
                .width = 1575,
                .height = 2175,
                .bold = true,
                .back_color = kGrey},
    ControlSpec{.name = "command(0)",
                .kind = ControlKind::Button,
                .caption = "0",
                .parent = "Frame2",
                .left = 120,
                .top = 1680,
                .width = 855,
                .height = 375},
    ControlSpec{.name = "command(10)",
                .kind = ControlKind::Button,
                .caption = "．",
                .parent = "Frame2",
                .left = 1080,
                .top = 1680,
                .width = 375,
                .height = 375,
                .enabled = false},
    ControlSpec{.name = "Label9",
                .kind = ControlKind::Label,
                .parent = "Frame2",
                .left = 120,
                .top = 240,
                .width = 300,
                .height = 180,
                .auto_size = true},
    ControlSpec{.name = "Command6",
                .kind = ControlKind::Button,
                .caption = "計算コマンド",
                .left = 720,
                .top = 1680,
                .width = 1095,
                .height = 255,
                .visible = false},
    ControlSpec{.name = "Text1",
                .kind = ControlKind::TextBox,
                .caption = "0",
                .left = 120,
                .top = 360,
                .width = 1095,
                .height = 300,
                .fore_color = QColor(Qt::blue)},
    ControlSpec{.name = "List2",
                .kind = ControlKind::ListBox,
                .left = 120,
                .top = 3000,
                .width = 3000,
                .height = 1000},
    ControlSpec{.name = "Combo1",
                .kind = ControlKind::ComboBox,
                .caption = "変数名",
                .left = 1320,
                .top = 360,
                .width = 1095,
                .height = 300},
    ControlSpec{.name = "ModeOption(1)",
                .kind = ControlKind::OptionButton,
                .caption = "連続",
                .left = 2520,
                .top = 360,
                .width = 975,
                .height = 255},
    ControlSpec{.name = "atai(1)",
                .kind = ControlKind::Label,
                .left = 240,
                .top = 840,
                .width = 120,
                .height = 285,
                .font_points = 14.25,
                .bold = true,
                .back_color = QColor(Qt::white),
                .auto_size = true},
    ControlSpec{.name = "action(1)",
                .kind = ControlKind::Label,
                .left = 480,
                .top = 840,
                .width = 105,
                .height = 225,
                .font_points = 11.25,
                .bold = true,
                .back_color = QColor(Qt::white),
                .visible = false,
                .auto_size = true},
    ControlSpec{.name = "RLine(0)",
                .kind = ControlKind::Line,
                .left = 5040,
                .top = 480,
                .width = 720,
                .height = 0,
                .visible = false},
};

class ControlTableTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window_->setObjectName("Form2");
    // A row's parent field names another row: command(0), command(10) and Label9 go inside Frame2,
    // and every other row goes directly into the window.
    build_controls(window_.get(), kTable);
    // Placed after the build: 150, 720, 6600 and 5415 twips become position 10, 48 and size 440 by
    // 361 px, the numbers the client-area test expects.
    window_->setGeometry(twips_rect(150, 720, 6600, 5415));
  }

  void TearDown() override {
    // Resetting here, before the base tear-down, destroys the window and every control it owns;
    // from this point the window reference dangles and must not be used.
    window_.reset();
    UiTest::TearDown();
  }

  // Destroyed before the fixture checks that no window is left.
  std::unique_ptr<QWidget> window_ = std::make_unique<QWidget>();
  // Members initialise in declaration order, so window_ already holds the widget when this alias
  // binds; the alias is valid only until TearDown resets window_.
  QWidget& window = *window_;
};

// findChild with the expected Qt class returns null if a row was built as some other class, so
// each check also proves the kind.
TEST_F(ControlTableTest, MakesEachRowAsTheKindItNames) {
  EXPECT_NE(window.findChild<QLabel*>("Label3"), nullptr);
  EXPECT_NE(window.findChild<QGroupBox*>("Frame2"), nullptr);
  EXPECT_NE(window.findChild<QPushButton*>("command(0)"), nullptr);
  EXPECT_NE(window.findChild<QLineEdit*>("Text1"), nullptr);
  EXPECT_NE(window.findChild<QListWidget*>("List2"), nullptr);
  EXPECT_NE(window.findChild<QRadioButton*>("ModeOption(1)"), nullptr);
  EXPECT_NE(window.findChild<LineControl*>("RLine(0)"), nullptr);
  auto* combo = window.findChild<QComboBox*>("Combo1");
  ASSERT_NE(combo, nullptr);
  // The combo is editable, so its caption can stand as the current text while the list stays
  // empty.
  EXPECT_TRUE(combo->isEditable());
  EXPECT_EQ(combo->currentText(), "変数名");
  EXPECT_EQ(combo->count(), 0);  // the caption is the text, not an item of the list
}

TEST_F(ControlTableTest, FramesCoverWhatLiesBeneathThem) {
  // Panels share one place over other controls: a see-through frame would mix them.
  EXPECT_TRUE(window.findChild<QGroupBox*>("Frame2")->autoFillBackground());
}

// Each kind puts its caption where it shows: the text of labels, buttons, boxes and options, and
// the title of a frame.
TEST_F(ControlTableTest, ShowsTheCaptionsAsDesigned) {
  EXPECT_EQ(find<QLabel>(&window, "Label3")->text(), "式の組み立て");
  EXPECT_EQ(find<QGroupBox>(&window, "Frame2")->title(), "数字");
  EXPECT_EQ(find<QPushButton>(&window, "command(10)")->text(), "．");
  EXPECT_EQ(find<QLineEdit>(&window, "Text1")->text(), "0");
  EXPECT_EQ(find<QRadioButton>(&window, "ModeOption(1)")->text(), "連続");
}

TEST_F(ControlTableTest, PlacesControlsInTwipsFromTheirWindowOrFrame) {
  auto* frame = find<QGroupBox>(&window, "Frame2");
  auto* zero = find<QPushButton>(&window, "command(0)");
  auto* point = find<QPushButton>(&window, "command(10)");
  EXPECT_EQ(frame->parentWidget(), &window);
  EXPECT_EQ(zero->parentWidget(), frame);
  EXPECT_EQ(point->parentWidget(), frame);
  EXPECT_EQ(frame->geometry(), twips_rect(4680, 2160, 1575, 2175));
  EXPECT_EQ(zero->geometry(), twips_rect(120, 1680, 855, 375));  // from the frame's corner
  EXPECT_EQ(left_twips(zero), 120);
  EXPECT_EQ(top_twips(zero), 1680);
  EXPECT_EQ(width_twips(zero), 855);
  EXPECT_EQ(height_twips(zero), 375);
  // Designed in one row, 105 twips apart.
  EXPECT_EQ(top_twips(zero), top_twips(point));
  // 1080 - (120 + 855) = 105: the twips getters return the designed values exactly.
  EXPECT_EQ(left_twips(point) - (left_twips(zero) + width_twips(zero)), 105);
}

TEST_F(ControlTableTest, SetsTheDesignedFontsAndColours) {
  auto* heading = find<QLabel>(&window, "Label3");
  // The designed family first where it is installed, its stand-in after it (or alone): either
  // way the stand-in is what this machine shows.
  const QStringList families = heading->font().families();
  ASSERT_FALSE(families.isEmpty());
  EXPECT_EQ(families.back(), kFallbackFamily);
  EXPECT_EQ(families.size() == 2, QFontDatabase::hasFamily(kDesignedFamily));
  if (families.size() == 2) {
    EXPECT_EQ(families.front(), kDesignedFamily);
  }
  if (!QFontDatabase::hasFamily(kDesignedFamily)) {
    EXPECT_EQ(QFontInfo(heading->font()).family(), kFallbackFamily);
  }
  EXPECT_DOUBLE_EQ(heading->font().pointSizeF(), 12);
  EXPECT_TRUE(heading->font().bold());
  EXPECT_DOUBLE_EQ(find<QLabel>(&window, "atai(1)")->font().pointSizeF(), 14.25);
  EXPECT_FALSE(find<QPushButton>(&window, "command(0)")->font().bold());
  // command(0) sets neither font_points nor bold in its row, so it gets 9 points at regular
  // weight.
  EXPECT_DOUBLE_EQ(find<QPushButton>(&window, "command(0)")->font().pointSizeF(), 9);

  // A designed back_color turns on autoFillBackground so the colour gets painted; Text1, which has
  // none, leaves it off.
  EXPECT_TRUE(heading->autoFillBackground());
  EXPECT_EQ(heading->palette().color(heading->backgroundRole()), kPeach);
  auto* frame = find<QGroupBox>(&window, "Frame2");
  EXPECT_EQ(frame->palette().color(frame->backgroundRole()), kGrey);
  auto* text = find<QLineEdit>(&window, "Text1");
  EXPECT_EQ(text->palette().color(text->foregroundRole()), QColor(Qt::blue));
  EXPECT_FALSE(text->autoFillBackground());  // no background colour designed
}

TEST_F(ControlTableTest, HiddenRowsStayHiddenAndDisabledRowsDisabled) {
  // Shown first, because isVisible is false for every child of an unshown window; afterwards only
  // the rows designed hidden stay hidden.
  window.show();
  EXPECT_TRUE(find<QLabel>(&window, "Label3")->isVisible());
  EXPECT_TRUE(find<QPushButton>(&window, "command(0)")->isVisible());
  EXPECT_TRUE(find<QLabel>(&window, "atai(1)")->isVisible());
  EXPECT_FALSE(find<QPushButton>(&window, "Command6")->isVisible());
  EXPECT_FALSE(find<QLabel>(&window, "action(1)")->isVisible());
  EXPECT_FALSE(find<LineControl>(&window, "RLine(0)")->isVisible());
  // command(10) is designed disabled while its neighbour in the same frame stays enabled, so the
  // enabled state is set per row.
  EXPECT_TRUE(find<QPushButton>(&window, "command(0)")->isEnabled());
  EXPECT_FALSE(find<QPushButton>(&window, "command(10)")->isEnabled());
}

TEST_F(ControlTableTest, WindowClientAreaIsTheDesignedSize) {
  // size() leaves out the window frame, so it is the client area SetUp placed: 6600 / 15 = 440 and
  // 5415 / 15 = 361.
  EXPECT_EQ(window.size(), QSize(440, 361));
  EXPECT_EQ(window.pos(), QPoint(10, 48));
}

TEST_F(ControlTableTest, AutoSizeLabelKeepsItsDesignedSizeUntilItsTextChanges) {
  auto* term = find<QLabel>(&window, "atai(1)");
  // 120 by 285 twips is 8 by 19 px; the label keeps this designed box until its own text changes.
  EXPECT_EQ(term->geometry(), twips_rect(240, 840, 120, 285));
  // Changing another control does not disturb it.
  find<QPushButton>(&window, "command(0)")->setText("00");
  EXPECT_EQ(term->geometry(), twips_rect(240, 840, 120, 285));
}

TEST_F(ControlTableTest, AutoSizeLabelFitsItsTextOnEverySetText) {
  auto* term = find<QLabel>(&window, "atai(1)");
  const QPoint corner = term->pos();
  term->setText("1");
  // After each setText the size equals sizeHint, the tightest fit for the current text and font.
  EXPECT_EQ(term->size(), term->sizeHint());
  const int one_digit = term->width();
  term->setText("1234567");
  EXPECT_EQ(term->size(), term->sizeHint());
  EXPECT_GT(term->width(), one_digit);
  EXPECT_EQ(term->pos(), corner);  // grows to the right, keeping its top-left corner
  // An empty text is fitted too: the label ends narrower than one digit rather than keeping its
  // old width.
  term->setText("");
  EXPECT_LT(term->width(), one_digit);
  EXPECT_EQ(term->pos(), corner);

  auto* in_frame = find<QLabel>(&window, "Label9");
  // The label inside Frame2 grows the same way and keeps its corner at 120, 240 twips (8, 16 px)
  // from the frame.
  in_frame->setText("枠の中の長いラベル");
  EXPECT_EQ(in_frame->size(), in_frame->sizeHint());
  EXPECT_EQ(in_frame->pos(), twips_rect(120, 240, 0, 0).topLeft());
}

TEST_F(ControlTableTest, AutoSizeLabelFitsItsTextWhileShownAndWhileHidden) {
  window.show();
  auto* term = find<QLabel>(&window, "atai(1)");
  // Here the window is shown, and the next label is hidden: fitting must happen in both states.
  term->setText("sin(12");
  EXPECT_EQ(term->size(), term->sizeHint());
  auto* op = find<QLabel>(&window, "action(1)");  // designed hidden
  ASSERT_TRUE(op->isHidden());
  op->setText("＋＋＋");
  EXPECT_EQ(op->size(), op->sizeHint());
  // 105 twips is 7 px; three wide characters need more, so the label widened even though it is
  // hidden.
  EXPECT_GT(op->width(), twips_to_px(105));
}

TEST_F(ControlTableTest, AutoSizeLabelFitsANewFont) {
  auto* term = find<QLabel>(&window, "atai(1)");
  term->setText("123");
  const QSize large = term->size();
  // A font change refits as well: 8 points against the designed 14.25 gives a lower box.
  term->setFont(designed_font(8));
  EXPECT_EQ(term->size(), term->sizeHint());
  EXPECT_LT(term->height(), large.height());
}

TEST_F(ControlTableTest, LabelsWithoutAutoSizeKeepTheirSize) {
  auto* heading = find<QLabel>(&window, "Label3");
  // Label3 has no auto_size, so a longer text leaves its box at 1575 by 255 twips (105 by 17 px).
  heading->setText("式の組み立て、もっと長い見出しの文字列");
  EXPECT_EQ(heading->geometry(), twips_rect(120, 120, 1575, 255));
}

TEST_F(ControlTableTest, LineRunsFromTheRowsCornerToItsFarCorner) {
  auto* line = find<LineControl>(&window, "RLine(0)");
  // The first end is the row's left and top, and the second is left + width and top + height: 5040
  // + 720 = 5760 and 480 + 0 = 480.
  EXPECT_EQ(line->property("X1").toInt(), 5040);
  EXPECT_EQ(line->property("Y1").toInt(), 480);
  EXPECT_EQ(line->property("X2").toInt(), 5760);
  EXPECT_EQ(line->property("Y2").toInt(), 480);
  EXPECT_EQ(left_twips(line), 5040);
  EXPECT_EQ(width_twips(line), 720);
  // move_twips shifts both ends by the same amount, keeping the 720 twip length: 1000 + 720 =
  // 1720.
  move_twips(line, 1000, 600);  // moves both ends
  EXPECT_EQ(line->x1(), 1000);
  EXPECT_EQ(line->y1(), 600);
  EXPECT_EQ(line->x2(), 1720);
  EXPECT_EQ(line->y2(), 600);
  // place_twips sets the length too: 1000 + 300 = 1300.
  place_twips(line, 1000, 600, 300, 0);
  EXPECT_EQ(line->x2(), 1300);
}

TEST_F(ControlTableTest, MovesAndResizesInTwips) {
  auto* button = find<QPushButton>(&window, "Command6");
  // 1500, 2400, 975 and 375 twips are 100, 160, 65 and 25 px, all whole pixels.
  place_twips(button, 1500, 2400, 975, 375);
  EXPECT_EQ(button->geometry(), twips_rect(1500, 2400, 975, 375));
  EXPECT_EQ(left_twips(button), 1500);
  EXPECT_EQ(top_twips(button), 2400);
  EXPECT_EQ(width_twips(button), 975);
  EXPECT_EQ(height_twips(button), 375);
}

TEST_F(ControlTableTest, ReadsBackTheTwipsSetNotThePixelsTheyWereRoundedTo) {
  // kou(i) goes 100 twips right of kou(i-1): 715 twips is 47.67 px.
  auto* button = find<QPushButton>(&window, "Command6");
  place_twips(button, 715, 4800, 290, 370);
  // 715 twips rounds to 48 px, and 48 * 15 = 720; reading back 715 shows that the twips set are
  // kept while the pixels still agree with them.
  EXPECT_EQ(left_twips(button), 715);
  EXPECT_EQ(top_twips(button), 4800);
  EXPECT_EQ(width_twips(button), 290);
  EXPECT_EQ(height_twips(button), 370);
  EXPECT_EQ(button->geometry(), twips_rect(715, 4800, 290, 370));
  auto* frame = find<QGroupBox>(&window, "Frame2");
  EXPECT_EQ(width_twips(frame), 1575);  // designed, 105 px
  // Once the pixels change by other means, they tell.
  button->move(10, 20);
  EXPECT_EQ(left_twips(button), 150);
  EXPECT_EQ(top_twips(button), 300);
  EXPECT_EQ(width_twips(button), 290);
  // Resizing to 30 by 20 px reads back as 450 by 300 twips.
  button->resize(30, 20);
  EXPECT_EQ(width_twips(button), 450);
  EXPECT_EQ(height_twips(button), 300);
}

TEST_F(ControlTableTest, AutoSizeLabelReportsTheWidthOfItsText) {
  auto* term = find<QLabel>(&window, "atai(1)");
  // Until its text changes the label reports the designed 120 twips; after that, its width comes
  // from the fitted pixels through px_to_twips.
  EXPECT_EQ(width_twips(term), 120);  // designed
  term->setText("123456");
  EXPECT_EQ(width_twips(term), px_to_twips(term->sizeHint().width()));
  EXPECT_EQ(left_twips(term), 240);
  // Moving sets the corner but does not bring back the designed width.
  move_twips(term, 1000, 840);
  EXPECT_EQ(term->size(), term->sizeHint());  // moving keeps the fitted size
}

TEST_F(ControlTableTest, RefusesRowsItCannotBuild) {
  // Frame9 is neither a row of this table nor a child of the window, so the row has nowhere to go.
  const ControlSpec orphan[] = {{.name = "Command9",
                                 .kind = ControlKind::Button,
                                 .parent = "Frame9",
                                 .width = 100,
                                 .height = 100}};
  EXPECT_THROW(build_controls(&window, orphan), std::invalid_argument);
  // auto_size is accepted only on labels, so a button carrying it is refused.
  const ControlSpec sized_button[] = {
      {.name = "Command8", .kind = ControlKind::Button, .auto_size = true}};
  EXPECT_THROW(build_controls(&window, sized_button), std::invalid_argument);
  // An auto-size label needs its parent's layout to hear of its text changes.
  QWidget laid_out;
  // The layout is owned by laid_out and is destroyed with it.
  new QVBoxLayout(&laid_out);
  const ControlSpec sized_label[] = {
      {.name = "Label8", .kind = ControlKind::Label, .auto_size = true}};
  // std::invalid_argument derives from std::logic_error, so this check passes on either exception.
  EXPECT_THROW(build_controls(&laid_out, sized_label), std::logic_error);
}

// A plain TEST: element_name only formats a string and needs no window.
TEST(ElementNameTest, IsTheArrayNameWithTheIndexInBrackets) {
  EXPECT_EQ(element_name("kou", 12), "kou(12)");
  EXPECT_EQ(element_name("L_keisu", 0), "L_keisu(0)");
}

TEST_F(ControlTableTest, CreatedElementIsAHiddenCopyOfItsSource) {
  auto* source = find<QLabel>(&window, "atai(1)");
  source->setText("12");
  // Copies element 1 of the atai array into index 2, taking the text set just before.
  QWidget* made = create_element(&window, "atai", 1, 2);
  // Shown only after the copy is made, so a copy that is not visible proves it was made hidden,
  // not merely left in an unshown window.
  window.show();
  auto* copy = qobject_cast<QLabel*>(made);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy, window.findChild<QLabel*>("atai(2)"));
  EXPECT_FALSE(copy->isVisible());
  EXPECT_EQ(copy->parentWidget(), source->parentWidget());
  EXPECT_EQ(copy->geometry(), source->geometry());
  EXPECT_EQ(copy->font(), source->font());
  EXPECT_EQ(copy->text(), "12");
  EXPECT_TRUE(copy->autoFillBackground());
  EXPECT_EQ(copy->palette().color(copy->backgroundRole()), QColor(Qt::white));
  // It sizes itself to its text as the source does.
  copy->setText("12345678");
  EXPECT_EQ(copy->size(), copy->sizeHint());
  EXPECT_GT(copy->width(), source->width());
  EXPECT_EQ(copy->pos(), source->pos());
}

TEST_F(ControlTableTest, CreatedElementsLieOnTopOfEarlierOnes) {
  QWidget* second = create_element(&window, "atai", 1, 2);
  QWidget* third = create_element(&window, "atai", 1, 3);
  const QObjectList& order = window.children();  // bottom to top
  EXPECT_LT(order.indexOf(find<QLabel>(&window, "atai(1)")), order.indexOf(second));
  EXPECT_LT(order.indexOf(second), order.indexOf(third));
  // The last child is the topmost, so the newest copy lies above every other control in the
  // window.
  EXPECT_EQ(order.indexOf(third), order.size() - 1);
}

TEST_F(ControlTableTest, CreatedElementKeepsTheFrameAndTheEnabledState) {
  // 1085 twips is 72.33 px; the copy reports 1085, so it takes the source's twips and not its
  // rounded pixels.
  move_twips(find<QPushButton>(&window, "command(10)"), 1085, 1680);
  auto* copy = qobject_cast<QPushButton*>(create_element(&window, "command", 10, 11));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(left_twips(copy), 1085);
  EXPECT_EQ(copy->parentWidget(), find<QGroupBox>(&window, "Frame2"));
  EXPECT_EQ(copy->text(), "．");
  EXPECT_EQ(copy->geometry(), twips_rect(1085, 1680, 375, 375));
  // command(10) is designed disabled, and the copy keeps that.
  EXPECT_FALSE(copy->isEnabled());
  // A frame disabled as a whole does not make a copy of an enabled key disabled for good.
  find<QGroupBox>(&window, "Frame2")->setEnabled(false);
  // While Frame2 is disabled, command(0) reports disabled through its parent; the copy takes the
  // row's own enabled flag, so it is enabled again once the frame is.
  QWidget* zero_copy = create_element(&window, "command", 0, 12);
  find<QGroupBox>(&window, "Frame2")->setEnabled(true);
  EXPECT_TRUE(zero_copy->isEnabled());
}

TEST_F(ControlTableTest, CreatedLineCopiesItsEnds) {
  auto* source = find<LineControl>(&window, "RLine(0)");
  // Changed after the build, so the copy must take the current X2 of 6000 rather than the designed
  // 5760.
  source->setX2(6000);
  auto* copy = qobject_cast<LineControl*>(create_element(&window, "RLine", 0, 1));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->x1(), 5040);
  EXPECT_EQ(copy->y1(), 480);
  EXPECT_EQ(copy->x2(), 6000);
  EXPECT_EQ(copy->y2(), 480);
  // isHidden reads the copy's own flag, since the window is never shown in this test.
  EXPECT_TRUE(copy->isHidden());
}

TEST_F(ControlTableTest, CreatingAnElementNeedsItsSourceAndAFreeIndex) {
  // There is no atai(5) to copy.
  EXPECT_THROW(create_element(&window, "atai", 5, 6), std::invalid_argument);
  // No array named hensu exists in the table.
  EXPECT_THROW(create_element(&window, "hensu", 0, 1), std::invalid_argument);
  create_element(&window, "atai", 1, 2);
  // atai(2) now exists, so a second copy to the same index is refused.
  EXPECT_THROW(create_element(&window, "atai", 1, 2), std::invalid_argument);
}

}  // namespace
}  // namespace zarukusu::platform
