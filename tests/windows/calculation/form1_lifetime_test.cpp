// How the calculation window opens the assembly window, and how the program ends.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/ui_fixture.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"

namespace zarukusu {
namespace {

class Form1LifetimeTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Only the program may end the event loop here, not Qt on the last window closed.
    quit_on_last_closed_ = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override {
    QGuiApplication::setQuitOnLastWindowClosed(quit_on_last_closed_);
    UiTest::TearDown();
  }

  // Runs the application's event loop, does `action` in it, and returns the loop's exit code:
  // 0 when the program ended it, 1 when it was still running after a long while.
  int run_event_loop(const std::function<void()>& action) {
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    start.start(0);
    guard.start(10000);
    return QApplication::exec();
  }

 private:
  bool quit_on_last_closed_ = true;
};

TEST_F(Form1LifetimeTest, SmallButtonBesideAssemblyLabelShowsTheAssemblyWindow) {
  program().start();
  auto& button = control<QPushButton>(program().form1(), "Command11");
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_TRUE(program().form2().isVisible());
  EXPECT_TRUE(program().form1().isVisible());
}

TEST_F(Form1LifetimeTest, ClosingTheCalculationWindowHidesTheAssemblyWindowAndEnds) {
  program().start();
  program().form2().show();
  EXPECT_EQ(run_event_loop([this] { program().form1().close(); }), 0);
  EXPECT_FALSE(program().form1().isVisible());
  EXPECT_FALSE(program().form2().isVisible());
}

TEST_F(Form1LifetimeTest, ClosingBeforeTheAssemblyWindowWasOpenedDoesNotMakeIt) {
  program().start();
  EXPECT_EQ(run_event_loop([this] { program().form1().close(); }), 0);
  EXPECT_FALSE(program().form2_loaded());
}

TEST_F(Form1LifetimeTest, EndItemEndsAtOnceWithoutClosingAnyWindow) {
  program().start();
  program().form2().show();
  EXPECT_EQ(run_event_loop([this] { control<QAction>(program().form1(), "end").trigger(); }), 0);
  EXPECT_TRUE(program().form1().isVisible());
  EXPECT_TRUE(program().form2().isVisible());
}

TEST_F(Form1LifetimeTest, EndOutsideTheEventLoopLeavesLaterLoopsWorking) {
  control<QAction>(program().form1(), "end").trigger();
  // A later modal loop (a message box, a dialog) must still run until it is ended.
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
  EXPECT_EQ(loop.exec(), 7);
}

}  // namespace
}  // namespace zarukusu
