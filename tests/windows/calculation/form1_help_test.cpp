// The items of the menu "使い方": the help files and the version window.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "platform/document_opener.h"
#include "platform/twips.h"
#include "support/ui_fixture.h"
#include "windows/calculation/form1.h"

namespace zarukusu {
namespace {

class Form1HelpTest : public testing::UiTest {
 protected:
  Form1& form1() { return program().form1(); }
  QString in_current_directory(const QString& relative) {
    return QDir::toNativeSeparators(QFileInfo(dir.path()).canonicalFilePath() + '/' + relative);
  }
};

TEST_F(Form1HelpTest, HelpItemsOpenTheFilesOfTheCurrentDirectory) {
  form1().control<QAction>("helpfile1").trigger();
  form1().control<QAction>("helpfile2").trigger();
  EXPECT_EQ(opened_documents, QStringList({in_current_directory("help.txt"),
                                           in_current_directory("manual/manual.html")}));
  // Neither file exists here: the opener's answer is not examined.
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form1HelpTest, OpenerThatFailsShowsNothingWhileOneThatThrowsIsReported) {
  platform::set_document_opener([](const QString&) { return false; });
  form1().control<QAction>("helpfile1").trigger();
  form1().control<QAction>("helpfile2").trigger();
  EXPECT_TRUE(messages.empty());

  platform::set_document_opener(
      [](const QString&) -> bool { throw std::runtime_error("no opener"); });
  form1().control<QAction>("helpfile2").trigger();
  EXPECT_EQ(messages, (std::vector<testing::ShownMessage>{{"エラー", "ファイルが見つかりません"}}));
}

TEST_F(Form1HelpTest, VersionWindowIsAModalCardClosedByAClick) {
  program().start();
  QString seen;
  bool frameless = false, dialog = false, modal = false, centred = false, drawn = false;
  QSize size;

  QTimer click;
  click.setSingleShot(true);
  QObject::connect(&click, &QTimer::timeout, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) return;
    seen = window->objectName();
    frameless = window->windowFlags() & Qt::FramelessWindowHint;
    dialog = window->windowType() == Qt::Dialog;
    modal = window->isModal();
    size = window->size();
    centred = (window->frameGeometry().center() - window->screen()->geometry().center())
                  .manhattanLength() <= 2;
    // The card carries more than its grey background.
    const QImage image = window->grab().toImage();
    for (int y = 0; y < image.height() && !drawn; ++y)
      for (int x = 0; x < image.width() && !drawn; ++x)
        drawn = image.pixelColor(x, y).lightness() < 0x60;
    QTest::mouseClick(window, Qt::LeftButton, {},
                      QPoint(window->width() / 3, window->height() - 5));
  });
  // Should the click not close it, the case fails instead of hanging.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  click.start(0);
  guard.start(10000);

  form1().control<QAction>("version").trigger();
  ASSERT_FALSE(seen.isEmpty()) << "no modal window while the version window was open";
  EXPECT_TRUE(guard.isActive()) << "the click did not close the version window";
  EXPECT_EQ(seen, "Form6");
  EXPECT_TRUE(frameless);
  EXPECT_TRUE(dialog);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(centred);
  EXPECT_TRUE(drawn);
  EXPECT_EQ(size, QSize(platform::twips_to_px(3765), platform::twips_to_px(2250)));
  EXPECT_EQ(form1().findChild<QDialog*>("Form6"), nullptr) << "the version window outlives its use";
}

}  // namespace
}  // namespace zarukusu
