// Makes the pictures of the manual: starts the program, works it through the states a newcomer
// meets (defining variables, keying an equation, computing, the fraction view, the panels, the
// save and version windows, the left-side-fixed mode) by clicking its controls and typing into
// them, and grabs each window into <output folder>/<name>.png.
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
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/control_table.h"
#include "platform/fonts.h"
#include "storage/form5.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/calculation/program_icon.h"
#include "windows/program.h"
#include "windows/variables/form3.h"
#include "windows/variables/form4.h"
#include "windows/variables/variable_windows.h"

namespace {

using zarukusu::Form1;
using zarukusu::Form2;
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

template <typename T>
T& child(const QObject& parent, const QString& name) {
  T* found = parent.findChild<T*>(name);
  if (found == nullptr) {
    throw std::runtime_error("no control " + name.toStdString() + " in " +
                             parent.objectName().toStdString());
  }
  return *found;
}

template <typename T>
T& element(const QObject& parent, const char* array, int index) {
  return child<T>(parent, zarukusu::platform::element_name(array, index));
}

void click(const QObject& parent, const QString& name) {
  child<QAbstractButton>(parent, name).click();
  settle(10);
}

void click(const QObject& parent, const char* array, int index) {
  element<QAbstractButton>(parent, array, index).click();
  settle(10);
}

void trigger(const QObject& window, const QString& item) {
  child<QAction>(window, item).trigger();
  settle(10);
}

// Types a text into a box key by key, as a person would: the box's own key handling inserts it.
void type(QWidget& box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &release);
  }
  settle(10);
}

void replace_text(QLineEdit& box, const QString& text) {
  box.setFocus();
  box.selectAll();
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(&box, &erase);
  type(box, text);
}

void press_enter(QWidget& box) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(&box, &press);
  settle(20);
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
QImage open_menu(Form1& form1, const QString& menu_name) {
  QMenuBar& bar = *form1.menuBar();
  QMenu& menu = child<QMenu>(form1, menu_name);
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

// Defines variable `slot` through its key on the keypad: the right button opens the variable
// settings window, which is filled in and accepted with OK. `shot` names a picture of the
// window taken just before OK.
void define_variable(ScreenshotRun& shots, Program& program, int slot, const QString& name,
                     const QString& mantissa, const QString& power, const QString& detail,
                     const QString& shot = {}) {
  Form2& form2 = program.form2();
  form2.kou_MouseDown(slot, Form2::kRightButton);
  settle();
  zarukusu::Form3* form3 = program.variable_windows().form3();
  if (form3 == nullptr) throw std::runtime_error("the variable settings window did not open");
  auto& combo = child<QComboBox>(*form3, QStringLiteral("Combo1"));
  combo.setFocus();
  combo.lineEdit()->selectAll();
  type(*combo.lineEdit(), name);
  replace_text(child<QLineEdit>(*form3, QStringLiteral("Text1")), mantissa);
  replace_text(child<QLineEdit>(*form3, QStringLiteral("Text2")), power);
  replace_text(child<QLineEdit>(*form3, QStringLiteral("Text3")), detail);
  if (!shot.isEmpty()) shots.shoot(*form3, shot);
  click(*form3, QStringLiteral("Command2"));
  settle();
}

void key(Form2& form2, const char* array, int index) {
  click(form2, array, index);
}

void run(ScreenshotRun& shots) {
  Program program;
  program.start();
  settle(300);
  Form1& form1 = program.form1();
  // The window as it opens.
  shots.shoot(form1, QStringLiteral("form1_start"));

  // The keypad, opened by the small button beside "＜組み立て部＞→".
  click(form1, QStringLiteral("Command11"));
  Form2& form2 = program.form2();
  settle(200);
  shots.shoot(form2, QStringLiteral("form2_start"));

  // The variables of the kinetic energy E = m・v^(2)/2, defined from the left.
  define_variable(shots, program, 0, QStringLiteral("E"), QStringLiteral("1.6"),
                  QStringLiteral("1"), QStringLiteral("運動エネルギー [J]"),
                  QStringLiteral("form3_settings"));
  define_variable(shots, program, 1, QStringLiteral("m"), QStringLiteral("2"), QStringLiteral("0"),
                  QStringLiteral("質量 [kg]"));
  define_variable(shots, program, 2, QStringLiteral("v"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("速さ [m/s]"));

  // A key further right than the first free one is refused with a message.
  with_modal([&] { form2.kou_MouseDown(5, Form2::kRightButton); },
             [&shots](QWidget& box) { shots.shoot(box, QStringLiteral("message_box")); });

  // The favourites editor of the settings window, reached by its menu item "設定".
  const QString kAdded = QStringLiteral("リストに追加しました");
  form2.kou_MouseDown(3, Form2::kRightButton);
  settle();
  if (zarukusu::Form3* form3 = program.variable_windows().form3()) {
    trigger(*form3, QStringLiteral("set"));
    type(child<QLineEdit>(*form3, QStringLiteral("Text4")), QStringLiteral("g"));
    type(child<QLineEdit>(*form3, QStringLiteral("Text5")), QStringLiteral("重力加速度 [m/s2]"));
    type(child<QLineEdit>(*form3, QStringLiteral("Text6")), QStringLiteral("9.80665"));
    shots.shoot(*form3, QStringLiteral("form3_favourites"));
    answer_messages(shots, [&] { click(*form3, QStringLiteral("Command1")); }, {kAdded});
    type(child<QLineEdit>(*form3, QStringLiteral("Text4")), QStringLiteral("c"));
    type(child<QLineEdit>(*form3, QStringLiteral("Text5")), QStringLiteral("光速 [m/s]"));
    replace_text(child<QLineEdit>(*form3, QStringLiteral("Text6")), QStringLiteral("299792458"));
    answer_messages(shots, [&] { click(*form3, QStringLiteral("Command1")); }, {kAdded});
    click(*form3, QStringLiteral("Command3"));
    // The favourites listed under the name box.
    auto& combo = child<QComboBox>(*form3, QStringLiteral("Combo1"));
    combo.showPopup();
    settle();
    shots.save(framed_with_popup(*form3, *combo.view()->window()), QStringLiteral("form3_list"));
    combo.hidePopup();
    form3->reject();
    settle();
  }

  // The left side: the variable E.
  key(form2, "kou", 0);
  click(form2, QStringLiteral("Command3"));
  // The right side m・v^(2)/2, shown while it is being keyed.
  key(form2, "kou", 1);
  key(form2, "para", 1);  // ×
  key(form2, "kou", 2);
  key(form2, "para", 5);  // 乗開始(
  key(form2, "command", 2);
  key(form2, "para", 6);  // )乗終わり
  key(form2, "para", 2);  // ÷
  key(form2, "command", 2);
  shots.shoot(form2, QStringLiteral("form2_keying"));

  // The substitution window that "変数" opens, with a name typed; closed without storing.
  click(form2, QStringLiteral("Command4"));
  if (zarukusu::Form4* form4 = program.variable_windows().form4()) {
    type(child<QLineEdit>(*form4, QStringLiteral("Text1")), QStringLiteral("K"));
    shots.shoot(*form4, QStringLiteral("form4_substitution"));
    form4->reject();
    settle();
  }

  click(form2, QStringLiteral("Command2"));  // 右辺: the equation is complete
  settle(100);
  shots.shoot(form1, QStringLiteral("form1_equation"));

  // The unknown: "変数選択" steps through E, m, v.
  for (int i = 0; i < 3; ++i) click(form1, QStringLiteral("Command1"));
  // A known value typed and Enter: the answer and a history line.
  click(form1, "hensu", 0);
  auto& text1 = child<QLineEdit>(form1, QStringLiteral("Text1"));
  replace_text(text1, QStringLiteral("16"));
  answer_messages(shots, [&] { press_enter(text1); });
  shots.shoot(form1, QStringLiteral("form1_answer"));
  shots.save(side_by_side({framed(form1), framed(form2)}), QStringLiteral("overview"));

  // The fraction view: one click stacks the division, the next puts it back.
  click(form1, QStringLiteral("Command3"));
  shots.shoot(form1, QStringLiteral("form1_fraction"));
  click(form1, QStringLiteral("Command3"));

  // The menus.
  shots.save(open_menu(form1, QStringLiteral("menu")), QStringLiteral("menu_menu"));
  shots.save(open_menu(form1, QStringLiteral("menu2")), QStringLiteral("menu_mode"));
  shots.save(open_menu(form1, QStringLiteral("menu3")), QStringLiteral("menu_help"));

  // The save window, filled in, then saved.
  trigger(form1, QStringLiteral("sav"));
  if (QDialog* form5 = form1.form5()) {
    type(child<QLineEdit>(*form5, QStringLiteral("Text1")), QStringLiteral("運動エネルギー"));
    type(child<QLineEdit>(*form5, QStringLiteral("Text2")), QStringLiteral("kinetic"));
    shots.shoot(*form5, QStringLiteral("form5_save"));
    answer_messages(shots, [&] { click(*form5, QStringLiteral("Command1")); });
  }

  // The left-side-fixed mode: the equation taken back, the mode switched on, the right side
  // 3.14159・r^(2) keyed and its value computed for r = 2.
  click(form2, QStringLiteral("Command7"));  // 戻す
  trigger(form1, QStringLiteral("default"));
  define_variable(shots, program, 3, QStringLiteral("r"), QStringLiteral("2"), QStringLiteral("0"),
                  QStringLiteral("半径 [m]"));
  for (const char* digit : {"3", ".", "1", "4", "1", "5", "9"}) {
    key(form2, "command", digit[0] == '.' ? 10 : digit[0] - '0');
  }
  key(form2, "para", 1);  // ×
  key(form2, "kou", 3);
  key(form2, "para", 5);  // 乗開始(
  key(form2, "command", 2);
  key(form2, "para", 6);  // )乗終わり
  shots.shoot(form2, QStringLiteral("form2_left_fixed"));
  click(form2, QStringLiteral("Command2"));  // 右辺
  click(form1, "hensu", 3);
  replace_text(text1, QStringLiteral("2"));
  answer_messages(shots, [&] { press_enter(text1); });
  shots.shoot(form1, QStringLiteral("form1_left_fixed"));

  trigger(form1, QStringLiteral("sav"));
  if (QDialog* form5 = form1.form5()) {
    type(child<QLineEdit>(*form5, QStringLiteral("Text1")), QStringLiteral("円の面積"));
    type(child<QLineEdit>(*form5, QStringLiteral("Text2")), QStringLiteral("circle"));
    answer_messages(shots, [&] { click(*form5, QStringLiteral("Command1")); });
  }

  // The history panel, with a line kept in view by a double click.
  trigger(form1, QStringLiteral("old"));
  auto& history = child<QListWidget>(form1, QStringLiteral("List2"));
  history.setCurrentRow(1);
  form1.List2_DblClick();
  history.setCurrentRow(history.count() - 1);
  settle();
  shots.shoot(form1, QStringLiteral("form1_history"));
  click(form1, QStringLiteral("Command9"));  // Close

  // The open panel lists the saved equations; the first is chosen and opened.
  trigger(form1, QStringLiteral("akeru"));
  auto& titles = child<QListWidget>(form1, QStringLiteral("List1"));
  titles.setCurrentRow(0);
  settle();
  shots.shoot(form1, QStringLiteral("form1_open"));
  answer_messages(shots, [&] { click(form1, QStringLiteral("Command4")); });  // Open
  settle(100);
  // The unknown offered again: "変数選択" steps through E, m, v.
  for (int i = 0; i < 3; ++i) click(form1, QStringLiteral("Command1"));

  // The PP panel: E from 0 to 50 by 10 in continuous mode, v computed for each.
  trigger(form1, QStringLiteral("pp"));
  auto& pp = child<QGroupBox>(form1, QStringLiteral("Frame2"));
  click(pp, "ModeOption", 2);
  type(child<QLineEdit>(pp, QStringLiteral("Text5")), QStringLiteral("speed"));
  click(pp, QStringLiteral("Command6"));  // 変数: E
  type(child<QLineEdit>(pp, QStringLiteral("Text2")), QStringLiteral("0"));
  type(child<QLineEdit>(pp, QStringLiteral("Text3")), QStringLiteral("50"));
  type(child<QLineEdit>(pp, QStringLiteral("Text4")), QStringLiteral("10"));
  shots.shoot(form1, QStringLiteral("form1_pp"));
  answer_messages(shots, [&] { click(pp, QStringLiteral("Command7")); },  // GO!
                  {QStringLiteral("終了しました")});
  // The run's table as a table and a graph, in the window that opens once the box is answered.
  if (auto* view = form1.findChild<QWidget*>(QStringLiteral("PpView")); view != nullptr) {
    settle(200);
    shots.shoot(*view, QStringLiteral("pp_view"));
    view->close();
  } else {
    shots.fail(QStringLiteral("the PP run opened no view"));
  }
  click(pp, QStringLiteral("Command8"));  // Cancel

  // The version window, modal; closed here as a click on it would.
  with_modal([&] { trigger(form1, QStringLiteral("version")); },
             [&shots](QWidget& window) {
               shots.save(window.grab().toImage(), QStringLiteral("form6_version"));
             });
}

// An equation the unknown stands in twice: x＋1/x = k, solved by search for k = 2.5. Of its two
// roots, 2 and 0.5, the smaller is shown, and the history line says that there are others.
void search_example(ScreenshotRun& shots) {
  Program program;
  program.start();
  settle(200);
  Form1& form1 = program.form1();
  click(form1, QStringLiteral("Command11"));
  Form2& form2 = program.form2();
  settle(100);
  define_variable(shots, program, 0, QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("0"),
                  {});
  define_variable(shots, program, 1, QStringLiteral("k"), QStringLiteral("2.5"),
                  QStringLiteral("0"), {});
  key(form2, "kou", 0);
  key(form2, "para", 3);  // ＋
  key(form2, "command", 1);
  key(form2, "para", 2);  // ÷
  key(form2, "kou", 0);
  click(form2, QStringLiteral("Command3"));  // 左辺
  key(form2, "kou", 1);
  click(form2, QStringLiteral("Command2"));  // 右辺
  click(form1, QStringLiteral("Command1"));  // the unknown: x
  click(form1, "hensu", 1);
  answer_messages(shots, [&] { press_enter(child<QLineEdit>(form1, QStringLiteral("Text1"))); });
  trigger(form1, QStringLiteral("old"));
  auto& history = child<QListWidget>(form1, QStringLiteral("List2"));
  history.setCurrentRow(history.count() - 1);
  shots.shoot(form1, QStringLiteral("form1_search"));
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
    run(shots);
    search_example(shots);
    list_written_files();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "manual_screenshots: %s\n", error.what());
    return 1;
  }
  return shots.failed() ? 1 : 0;
}
