// Makes the pictures of the manual: starts the program, works it through the states a newcomer
// meets (defining variables, keying an equation, computing, the fraction view, the panels, the
// save and version windows, the left-side-fixed mode) by clicking its controls and typing into
// them, and grabs each window into <output folder>/<name>.png. The walk is a table of steps
// (window, control, action, text or picture) run by one loop through the windows' driver.
//
// Run by tools/screenshots.sh under a virtual display, in an empty working folder: the program
// writes its data files (favourites, saved equations, a PP file) into the current folder.
//
// No window manager runs on the virtual display, so windows have no frame of their own; each
// picture gets a plain title bar drawn here with the window's real caption and icon, so that a
// reader can match the picture with the window on the desktop.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "files/history_file.h"
#include "platform/fonts.h"
#include "support/actions.h"
#include "support/controls.h"
#include "windows/program.h"
#include "windows/program_icon.h"

namespace {

namespace driver = zarukusu::testing;
using zarukusu::Program;

// The title bar drawn over each window, and the desktop behind pictures of several windows.
constexpr int kTitleBar = 24;
const QColor kDesktop(0xD8, 0xDE, 0xE6);

// Lets the windows lay themselves out and paint before a picture is taken.
void settle(int ms = 60) {
  QElapsedTimer timer;
  timer.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (timer.elapsed() < ms);
}

// The window as it looks on a desktop: its client area and menu bar under a title bar that
// carries its icon and caption.
QImage framed(QWidget& window) {
  settle();
  const QImage content = window.grab().toImage();
  constexpr int kBar = kTitleBar;
  constexpr int kBorder = 1;
  const QColor frame_color(0x3C, 0x4A, 0x5A);
  QImage image(content.width() + 2 * kBorder, content.height() + kBar + kBorder,
               QImage::Format_RGB32);
  image.fill(frame_color);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.drawPixmap(QRect(4, (kBar - 16) / 2, 16, 16), zarukusu::program_icon().pixmap(16, 16));
  painter.setPen(Qt::white);
  painter.setFont(zarukusu::platform::designed_font(9, true));
  painter.drawText(QRect(26, 0, image.width() - 30, kBar), Qt::AlignVCenter | Qt::AlignLeft,
                   window.windowTitle());
  painter.drawImage(kBorder, kBar, content);
  return image;
}

// One run of the program: where its pictures go, and whether a step did not go as the pictures
// assume (the run then goes on, so that one fault does not hide the next, and ends failed).
class ScreenshotRun {
 public:
  explicit ScreenshotRun(QString output_folder) : output_folder_(std::move(output_folder)) {}

  void save(const QImage& image, const QString& name) const {
    const QString path = output_folder_ + QLatin1Char('/') + name + QStringLiteral(".png");
    // The lowest quality setting is the strongest compression; PNG stays lossless.
    if (!image.save(path, "PNG", 0)) throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("%s (%dx%d)\n", qPrintable(path), image.width(), image.height());
  }

  void shoot(QWidget& window, const QString& name) const { save(framed(window), name); }

  void fail(const QString& why) {
    std::fprintf(stderr, "manual_screenshots: %s\n", qPrintable(why));
    failed_ = true;
  }

  bool failed() const { return failed_; }

 private:
  QString output_folder_;
  bool failed_ = false;
};

// The window with a drop-down list it opened lying over it, where it shows on the screen.
QImage framed_with_popup(QWidget& window, QWidget& popup) {
  const QImage image = framed(window);
  const QImage list = popup.grab().toImage();
  // framed() puts the window's top left corner one pixel in, under the title bar.
  const QPoint at =
      popup.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)) + QPoint(1, kTitleBar);
  QImage both(std::max(image.width(), at.x() + list.width()),
              std::max(image.height(), at.y() + list.height()), QImage::Format_RGB32);
  both.fill(kDesktop);
  QPainter painter(&both);
  painter.drawImage(0, 0, image);
  painter.drawImage(at, list);
  return both;
}

// Several windows side by side on a plain desktop, top-aligned.
QImage side_by_side(const std::vector<QImage>& windows) {
  constexpr int kMargin = 16;
  int width = kMargin;
  int height = 0;
  for (const QImage& window : windows) {
    width += window.width() + kMargin;
    height = std::max(height, window.height());
  }
  QImage image(width, height + 2 * kMargin, QImage::Format_RGB32);
  image.fill(kDesktop);
  QPainter painter(&image);
  int left = kMargin;
  for (const QImage& window : windows) {
    painter.drawImage(left, kMargin, window);
    left += window.width() + kMargin;
  }
  return image;
}

// The calculation window's menu bar with one of its menus dropped down beneath its title.
QImage open_menu(QMainWindow& form1, const QString& menu_name) {
  QMenuBar& bar = *form1.menuBar();
  QMenu& menu = driver::control<QMenu>(form1, menu_name);
  const QRect title = bar.actionGeometry(menu.menuAction());
  // The title shows as chosen while its menu is open.
  bar.setActiveAction(menu.menuAction());
  settle();
  const QImage bar_image = bar.grab().toImage();
  const QImage menu_image = menu.grab().toImage();
  bar.setActiveAction(nullptr);
  menu.close();
  settle();

  // Only as wide as the menu titles and the open menu need.
  int titles_right = 0;
  for (QAction* action : bar.actions()) {
    titles_right = std::max(titles_right, bar.actionGeometry(action).right() + 1);
  }
  const int width =
      std::min(bar_image.width(), std::max(titles_right, title.left() + menu_image.width()) + 8);
  QImage image(width, bar_image.height() + menu_image.height() + 8, QImage::Format_RGB32);
  image.fill(form1.palette().color(QPalette::Window));
  QPainter painter(&image);
  painter.drawImage(0, 0, bar_image);
  painter.drawImage(title.left(), bar_image.height(), menu_image);
  return image;
}

// Runs `open`, which shows a modal window and waits in it; once the window is up, `take` gets
// it, and the window is then closed so that `open` returns.
void with_modal(const std::function<void()>& open, const std::function<void(QWidget&)>& take) {
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&poll, &take] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    poll.stop();
    settle();
    take(*modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->accept();
    } else {
      modal->close();
    }
  });
  poll.start();
  open();
  settle();
}

// Runs `action`, answering with OK the message boxes it shows; each must be one of `expected`,
// for any other means that the program no longer behaves as the pictures assume.
void answer_messages(ScreenshotRun& shots, const std::function<void()>& action,
                     const QStringList& expected = {}) {
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&shots, &expected] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::printf("  message: %s: %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
      if (!expected.contains(box->text())) {
        shots.fail(QStringLiteral("unexpected message: ") + box->text());
      }
      box->accept();
    }
  });
  poll.start();
  action();
  settle();
}

// A message box that nothing answers would stop the run for good: one left open for a second
// is told, answered with OK, and fails the run.
class UnansweredMessages {
 public:
  explicit UnansweredMessages(ScreenshotRun& shots) : shots_(shots) {
    timer_.setInterval(1000);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box != nullptr && box == seen_) {
        shots_.fail(QStringLiteral("unanswered message: ") + box->text());
        box->accept();
        box = nullptr;
      }
      seen_ = box;
    });
    timer_.start();
  }

 private:
  ScreenshotRun& shots_;
  QTimer timer_;
  QPointer<QMessageBox> seen_;
};

// What a step does to its control.
enum class Act {
  kClick,          // the left mouse button
  kPress,          // a button clicked with the focus left where it is
  kRightClick,     // the right mouse button
  kType,           // typed key by key after what the box holds
  kReplace,        // the box focused, all that it holds typed over
  kEnter,          // the Enter key in the box
  kChoose,         // the menu item of that name
  kCurrentRow,     // list line `text` (-1: the last) made the current one
  kActivateRow,    // list line `text` activated as by a double click, the focus left alone
  kClose,          // the window closed without storing, as its close box does
  kWait,           // `text` milliseconds for the windows to catch up
  kShoot,          // a picture of the window, named `text`
  kShootWithList,  // the same with the drop-down list of the combo box open over it
  kPickFromList,   // the line `text` of the combo box's drop-down list clicked
  kTypeKeys,       // `text` typed on the window's keyboard, key by key, wherever its focus is
  kEscape,         // the Escape key on the window
  kShootBeside,    // the calculation and assembly windows side by side
  kShootMenu,      // the window's menu bar with the menu of that name dropped down
};

// What a modal window opened by the step gets before it is closed again.
enum class Modal { kNone, kFramed, kPlain };

struct Step {
  QString window;   // the object name of a shown window
  QString control;  // an object name in it, or "frame/name" for one inside a frame
  Act act;
  QString text = {};
  // Message boxes the step may show, each answered with OK; without a list, none may show.
  std::optional<QStringList> answers = std::nullopt;
  Modal modal = Modal::kNone;  // the picture, named `text`, of a modal window the step opens
};

Step click(const char* window, const char* control) {
  return {window, control, Act::kClick};
}
Step right_click(const char* window, const char* control) {
  return {window, control, Act::kRightClick};
}
Step type(const char* window, const char* box, const QString& text) {
  return {window, box, Act::kType, text};
}
Step replace(const char* window, const char* box, const QString& text) {
  return {window, box, Act::kReplace, text};
}
Step choose(const char* window, const char* item) {
  return {window, item, Act::kChoose};
}
Step wait(int ms) {
  return {{}, {}, Act::kWait, QString::number(ms)};
}
Step shoot(const char* window, const char* picture) {
  return {window, {}, Act::kShoot, QString::fromUtf8(picture)};
}
Step answering(Step step, QStringList answers = {}) {
  step.answers = std::move(answers);
  return step;
}
Step shooting_modal(Step step, Modal how, const char* picture) {
  step.modal = how;
  step.text = QString::fromUtf8(picture);
  return step;
}

using Steps = std::vector<Step>;

Steps operator+(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Keys of the assembly window's keypad, one click each ("kou(0)", "para(1)", …).
Steps keys(std::initializer_list<const char*> names) {
  Steps steps;
  for (const char* name : names) steps.push_back(click("Form2", name));
  return steps;
}

// Defines variable `slot` through its key on the keypad: the right button opens the variable
// settings window, which is filled in and accepted with OK. `picture` names a picture of the
// window taken just before OK.
Steps define_variable(int slot, const QString& name, const QString& mantissa, const QString& power,
                      const QString& detail, const char* picture = nullptr) {
  const QString key = QStringLiteral("kou(%1)").arg(slot);
  Steps steps = {{"Form2", key, Act::kRightClick}, wait(60),
                 replace("Form3", "Combo1", name), replace("Form3", "Text1", mantissa),
                 replace("Form3", "Text2", power), replace("Form3", "Text3", detail)};
  if (picture != nullptr) steps.push_back(shoot("Form3", picture));
  return steps + Steps{click("Form3", "Command2"), wait(60)};
}

// The manual's walk through the program: the variables of the kinetic energy E = m・v^(2)/2,
// the equation keyed and computed, the panels, the save window, the left-side-fixed mode.
Steps walk_through() {
  const QString added = QStringLiteral("リストに追加しました");
  return Steps{wait(300),
               // The window as it opens.
               shoot("Form1", "form1_start"),
               // The keypad, opened by the small button beside "＜組み立て部＞→".
               click("Form1", "Command11"), wait(200), shoot("Form2", "form2_start")} +
         define_variable(0, "E", "16", "0", "運動エネルギー [J]", "form3_settings") +
         define_variable(1, "m", "2", "0", "質量 [kg]") +
         define_variable(2, "v", "0", "0", "速さ [m/s]") +
         Steps{// A key further right than the first free one is refused with a message.
               shooting_modal(right_click("Form2", "kou(5)"), Modal::kFramed, "message_box"),
               // The favourites editor of the settings window, reached by its menu item "設定".
               right_click("Form2", "kou(3)"),
               wait(60),
               choose("Form3", "set"),
               type("Form3", "Text4", "g"),
               type("Form3", "Text5", "重力加速度 [m/s2]"),
               type("Form3", "Text6", "9.80665"),
               shoot("Form3", "form3_favourites"),
               answering(click("Form3", "Command1"), {added}),
               type("Form3", "Text4", "c"),
               type("Form3", "Text5", "光速 [m/s]"),
               replace("Form3", "Text6", "299792458"),
               answering(click("Form3", "Command1"), {added}),
               type("Form3", "Text4", "h"),
               type("Form3", "Text5", "プランク定数 [J·s]"),
               replace("Form3", "Text6", "6.62607015E-34"),
               answering(click("Form3", "Command1"), {added}),
               type("Form3", "Text4", "R"),
               type("Form3", "Text5", "気体定数 [J/(mol·K)]"),
               replace("Form3", "Text6", "8.314462618"),
               answering(click("Form3", "Command1"), {added}),
               click("Form3", "Command3"),
               // The favourites listed under the name box, and what picking one fills in.
               {"Form3", "Combo1", Act::kShootWithList, "form3_list"},
               {"Form3", "Combo1", Act::kPickFromList, "g"},
               shoot("Form3", "form3_picked"),
               {"Form3", {}, Act::kClose},
               wait(60),
               // The left side: the variable E.
               click("Form2", "kou(0)"),
               click("Form2", "Command3")} +
         // The right side m・v^(2)/2, shown while it is being keyed: × 乗開始( 2 )乗終わり ÷ 2.
         keys({"kou(1)", "para(1)", "kou(2)", "para(5)", "command(2)", "para(6)", "para(2)",
               "command(2)"}) +
         Steps{shoot("Form2", "form2_keying"),
               // A function's name being typed on the keyboard, shown until it is resolved;
               // Escape drops it again.
               {"Form2", {}, Act::kTypeKeys, QStringLiteral("sqrt")},
               shoot("Form2", "form2_typing"),
               {"Form2", {}, Act::kEscape},
               // The substitution window that "変数" opens, with a name typed; closed without
               // storing.
               click("Form2", "Command4"),
               type("Form4", "Text1", "K"),
               shoot("Form4", "form4_substitution"),
               {"Form4", {}, Act::kClose},
               wait(60),
               // 右辺: the equation is complete.
               click("Form2", "Command2"),
               wait(100),
               shoot("Form1", "form1_equation"),
               // The unknown: "変数選択" steps through E, m, v.
               click("Form1", "Command1"),
               click("Form1", "Command1"),
               click("Form1", "Command1"),
               // A known value typed and Enter: the answer and a history line.
               click("Form1", "hensu(0)"),
               replace("Form1", "Text1", "16"),
               answering({"Form1", "Text1", Act::kEnter}),
               shoot("Form1", "form1_answer"),
               {{}, {}, Act::kShootBeside, "overview"},
               // The fraction view: one click stacks the division, the next puts it back.
               {"Form1", "Command3", Act::kPress},
               shoot("Form1", "form1_fraction"),
               {"Form1", "Command3", Act::kPress},
               // The menus.
               {"Form1", "menu", Act::kShootMenu, "menu_menu"},
               {"Form1", "menu2", Act::kShootMenu, "menu_mode"},
               {"Form1", "menu3", Act::kShootMenu, "menu_help"},
               // The save window, filled in, then saved.
               choose("Form1", "sav"),
               type("Form5", "Text1", "運動エネルギー"),
               type("Form5", "Text2", "kinetic"),
               shoot("Form5", "form5_save"),
               answering(click("Form5", "Command1")),
               // The left-side-fixed mode: the equation taken back (戻す), the mode switched on,
               // the right side 3.14159・r^(2) keyed and its value computed for r = 2.
               click("Form2", "Command7"),
               choose("Form1", "default")} +
         define_variable(3, "r", "2", "0", "半径 [m]") +
         keys({"command(3)", "command(10)", "command(1)", "command(4)", "command(1)", "command(5)",
               "command(9)", "para(1)", "kou(3)", "para(5)", "command(2)", "para(6)"}) +
         Steps{
             shoot("Form2", "form2_left_fixed"),
             click("Form2", "Command2"),
             click("Form1", "hensu(3)"),
             replace("Form1", "Text1", "2"),
             answering({"Form1", "Text1", Act::kEnter}),
             shoot("Form1", "form1_left_fixed"),
             choose("Form1", "sav"),
             type("Form5", "Text1", "円の面積"),
             type("Form5", "Text2", "circle"),
             answering(click("Form5", "Command1")),
             // The history panel, with a line kept in view by a double click.
             choose("Form1", "old"),
             {"Form1", "List2", Act::kActivateRow, "1"},
             {"Form1", "List2", Act::kCurrentRow, "-1"},
             wait(60),
             shoot("Form1", "form1_history"),
             click("Form1", "Command9"),  // Close
                                          // The open panel lists the saved equations; the first is
                                          // chosen and opened.
             choose("Form1", "akeru"),
             {"Form1", "List1", Act::kCurrentRow, "0"},
             wait(60),
             shoot("Form1", "form1_open"),
             answering(click("Form1", "Command4")),
             wait(100),
             // The unknown offered again: "変数選択" steps through E, m, v.
             click("Form1", "Command1"),
             click("Form1", "Command1"),
             click("Form1", "Command1"),
             // The PP panel: E from 0 to 50 by 10 in continuous mode, v computed for each.
             choose("Form1", "pp"),
             click("Form1", "Frame2/ModeOption(2)"),
             type("Form1", "Frame2/Text5", "speed"),
             click("Form1", "Frame2/Command6"),  // 変数: E
             type("Form1", "Frame2/Text2", "0"),
             type("Form1", "Frame2/Text3", "50"),
             type("Form1", "Frame2/Text4", "10"),
             shoot("Form1", "form1_pp"),
             answering(click("Form1", "Frame2/Command7"), {"終了しました"}),  // GO!
             // The run's table as a table and a graph, in the window that opens once the box
             // is answered.
             wait(200),
             shoot("PpView", "pp_view"),
             {"PpView", {}, Act::kClose},
             click("Form1",
                   "Frame2/Command8"),  // Cancel
                                        // The version window, modal; closed as a click on it would.
             shooting_modal(choose("Form1", "version"), Modal::kPlain, "form6_version")};
}

// An equation the unknown stands in twice: x＋1/x = k, solved by search for k = 2.5. Of its two
// roots, 2 and 0.5, the smaller is shown, and the history line says that there are others.
Steps search_example() {
  return Steps{wait(200), click("Form1", "Command11"), wait(100)} +
         define_variable(0, "x", "0", "0", {}) + define_variable(1, "k", "2.5", "0", {}) +
         keys({"kou(0)", "para(3)", "command(1)", "para(2)", "kou(0)"}) +  // x ＋ 1 ÷ x
         Steps{click("Form2", "Command3"),                                 // 左辺
               click("Form2", "kou(1)"),      click("Form2", "Command2"),  // 右辺
               click("Form1", "Command1"),                                 // the unknown: x
               click("Form1", "hensu(1)"),    answering({"Form1", "Text1", Act::kEnter}),
               choose("Form1", "old"),        {"Form1", "List2", Act::kCurrentRow, "-1"},
               shoot("Form1", "form1_search")};
}

// The double-precision mode: a = b ÷ 3 for b = 1 shows fifteen digits, and the title says the
// mode. Run last: the mode is kept for the next start.
Steps precise_example() {
  return Steps{wait(200), choose("Form1", "precise"), click("Form1", "Command11"), wait(100)} +
         define_variable(0, "a", "0", "0", {}) + define_variable(1, "b", "1", "0", {}) +
         Steps{click("Form2", "kou(0)"), click("Form2", "Command3")} +  // 左辺
         keys({"kou(1)", "para(2)", "command(3)"}) +                    // b ÷ 3
         Steps{
             click("Form2", "Command2"),  // 右辺
             click("Form1", "Command1"),  // the unknown: a
             click("Form1", "hensu(1)"),     answering({"Form1", "Text1", Act::kEnter}), wait(100),
             shoot("Form1", "form1_precise")};
}

// The windows at 150 %: "拡大" twice, from the menu "表示" that the first picture shows. Taken
// back to 100 % at the end: the zoom is kept for the next start.
Steps zoom_example() {
  return Steps{wait(200),
               {"Form1", "menu4", Act::kShootMenu, "menu_view"},
               choose("Form1", "zoomin"),
               choose("Form1", "zoomin"),
               click("Form1", "Command11"),
               wait(100)} +
         define_variable(0, "a", "0", "0", {}) + define_variable(1, "b", "2", "0", {}) +
         Steps{click("Form2", "kou(0)"), click("Form2", "Command3")} +  // 左辺
         keys({"kou(1)", "para(2)", "command(3)"}) +                    // b ÷ 3
         Steps{click("Form2", "Command2"),                              // 右辺
               click("Form1", "Command1"),                              // the unknown: a
               click("Form1", "hensu(1)"),
               answering({"Form1", "Text1", Act::kEnter}),
               wait(100),
               shoot("Form1", "form1_zoom"),
               choose("Form1", "zoomreset")};
}

QWidget& window_of(const Step& step) {
  QWidget* window = zarukusu::testing::shown_window(step.window);
  if (window == nullptr) throw std::runtime_error("no window " + step.window.toStdString());
  return *window;
}

// The control a step names, through the frame it names first if any.
QWidget& control_of(const Step& step) {
  const QObject* parent = &window_of(step);
  QWidget* found = nullptr;
  for (const QString& name : step.control.split(QLatin1Char('/'))) {
    found = &driver::control<QWidget>(*parent, name);
    parent = found;
  }
  if (found == nullptr) throw std::runtime_error("a step without a control");
  return *found;
}

// A box to type into: a line edit, or the text box of a combo box.
QLineEdit& box_of(const Step& step) {
  QWidget& found = control_of(step);
  if (auto* combo = qobject_cast<QComboBox*>(&found)) return *combo->lineEdit();
  if (auto* box = qobject_cast<QLineEdit*>(&found)) return *box;
  throw std::runtime_error(step.control.toStdString() + " is not a box");
}

int row_of(const Step& step, const QListWidget& list) {
  const int row = step.text.toInt();
  return row < 0 ? list.count() + row : row;
}

void act(ScreenshotRun& shots, const Step& step) {
  switch (step.act) {
    case Act::kClick:
      driver::click(control_of(step));
      break;
    case Act::kPress: {
      auto* button = qobject_cast<QAbstractButton*>(&control_of(step));
      if (button == nullptr) throw std::runtime_error(step.control.toStdString() + " is no button");
      driver::press(*button);
      break;
    }
    case Act::kRightClick:
      driver::click(control_of(step), Qt::RightButton);
      break;
    case Act::kType:
      driver::type_into(box_of(step), step.text);
      break;
    case Act::kReplace: {
      QLineEdit& box = box_of(step);
      box.setFocus();
      driver::replace_text(box, step.text);
      break;
    }
    case Act::kEnter:
      driver::press_enter(control_of(step));
      break;
    case Act::kChoose:
      driver::choose_item(driver::control<QAction>(window_of(step), step.control));
      break;
    case Act::kCurrentRow: {
      auto& list = driver::control<QListWidget>(window_of(step), step.control);
      list.setCurrentRow(row_of(step, list));
      break;
    }
    case Act::kActivateRow: {
      auto& list = driver::control<QListWidget>(window_of(step), step.control);
      driver::activate_row(list, row_of(step, list));
      break;
    }
    case Act::kClose:
      window_of(step).close();
      break;
    case Act::kWait:
      settle(step.text.toInt());
      break;
    case Act::kShoot:
      shots.shoot(window_of(step), step.text);
      break;
    case Act::kShootWithList: {
      auto* combo = qobject_cast<QComboBox*>(&control_of(step));
      if (combo == nullptr) throw std::runtime_error(step.control.toStdString() + " has no list");
      combo->showPopup();
      settle();
      shots.save(framed_with_popup(window_of(step), *combo->view()->window()), step.text);
      combo->hidePopup();
      break;
    }
    case Act::kTypeKeys:
      QTest::keyClicks(&window_of(step), step.text);
      settle();
      break;
    case Act::kEscape:
      QTest::keyClick(&window_of(step), Qt::Key_Escape);
      settle();
      break;
    case Act::kPickFromList: {
      auto* combo = qobject_cast<QComboBox*>(&control_of(step));
      if (combo == nullptr) throw std::runtime_error(step.control.toStdString() + " has no list");
      const int row = combo->findText(step.text);
      if (row < 0) throw std::runtime_error(step.text.toStdString() + " is not listed");
      combo->showPopup();
      settle();
      QAbstractItemView& list = *combo->view();
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                        list.visualRect(list.model()->index(row, 0)).center());
      settle();
      break;
    }
    case Act::kShootBeside: {
      const Step form1{QStringLiteral("Form1"), {}, Act::kShoot};
      const Step form2{QStringLiteral("Form2"), {}, Act::kShoot};
      shots.save(side_by_side({framed(window_of(form1)), framed(window_of(form2))}), step.text);
      break;
    }
    case Act::kShootMenu: {
      auto* window = qobject_cast<QMainWindow*>(&window_of(step));
      if (window == nullptr) throw std::runtime_error(step.window.toStdString() + " has no menus");
      shots.save(open_menu(*window, step.control), step.text);
      break;
    }
  }
}

// Runs the steps on a fresh program, one after the other.
void run(ScreenshotRun& shots, const Steps& steps) {
  // Each example is a start of its own: not with the history an earlier one left in the folder.
  QFile::remove(QString::fromUtf8(zarukusu::files::kHistoryFile));
  Program program;
  program.start();
  for (const Step& step : steps) {
    const auto once = [&shots, &step] { act(shots, step); };
    if (step.modal != Modal::kNone) {
      with_modal(once, [&shots, &step](QWidget& window) {
        if (step.modal == Modal::kFramed) {
          shots.shoot(window, step.text);
        } else {
          shots.save(window.grab().toImage(), step.text);
        }
      });
    } else if (step.answers) {
      answer_messages(shots, once, *step.answers);
    } else {
      once();
    }
    if (step.act != Act::kWait) settle(10);
  }
}

// The files of the working folder a person may read (favourites, title index, PP files), as the
// runs wrote them, for the manual's examples.
void list_written_files() {
  const QStringList readable = {QStringLiteral("hensu"), QStringLiteral("FTitles"),
                                QStringLiteral("*.pp")};
  for (const QString& name : QDir::current().entryList(readable, QDir::Files, QDir::Name)) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) continue;
    std::printf("--- %s\n%s", qPrintable(name), file.readAll().replace("\r\n", "\n").constData());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: manual_screenshots <output folder>\n");
    return 2;
  }
  const QString output_folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(output_folder)) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  QApplication::setWindowIcon(zarukusu::program_icon());
  // A steady text cursor: a blinking one would make reruns differ on unchanged windows.
  QApplication::setCursorFlashTime(0);
  ScreenshotRun shots(output_folder);
  const UnansweredMessages guard(shots);
  try {
    run(shots, walk_through());
    run(shots, search_example());
    run(shots, zoom_example());
    run(shots, precise_example());
    list_written_files();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "manual_screenshots: %s\n", error.what());
    return 1;
  }
  return shots.failed() ? 1 : 0;
}
