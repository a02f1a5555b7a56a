// The items of the menu "使い方": the help files and the version window.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <vector>

#include "platform/document_opener.h"
#include "platform/twips.h"
#include "support/ui_fixture.h"
#include "windows/calculation/form1.h"

namespace zarukusu {
namespace {

// Drives Form1's help menu items and its version window through their actions, then checks what
// reaches the document opener and the message list. The fixture maps each action to a file below
// its directory `dir`, writes those files when a case needs them, and builds the error message
// expected when a file cannot be opened. The help cases differ in what exists on disk and in
// whether the opener succeeds. The version case inspects the modal window from inside its own
// event loop.
class Form1HelpTest : public testing::UiTest {
 protected:
  struct HelpItem {
    const char* action;
    QString file;  // below the current directory
  };
  const std::vector<HelpItem> help_items = {{"helpfile1", "help.txt"},
                                            {"helpfile2", "manual/manual.html"}};

  Form1& form1() { return program().form1(); }
  // Paths are compared as whole strings, so the directory is canonicalised (links resolved) and
  // its separators made native. For example, "manual/manual.html" becomes the canonical directory,
  // a separator and "manual/manual.html" in native form.
  QString in_current_directory(const QString& relative) {
    return QDir::toNativeSeparators(QFileInfo(dir.path()).canonicalFilePath() + '/' + relative);
  }
  void write_help_files() {
    // The manual folder has to exist before manual/manual.html can be opened for writing.
    ASSERT_TRUE(QDir(dir.path()).mkpath("manual"));
    for (const HelpItem& item : help_items) {
      QFile file(dir.filePath(item.file));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("help\n");
    }
  }
  static testing::ShownMessage not_found(const QString& path) {
    return {"エラー", QStringLiteral("ファイルが見つかりません：「%1」").arg(path)};
  }
};

TEST_F(Form1HelpTest, HelpItemsOpenTheFilesOfTheCurrentDirectory) {
  write_help_files();
  for (const HelpItem& item : help_items) control<QAction>(form1(), item.action).trigger();
  EXPECT_EQ(opened_documents, QStringList({in_current_directory("help.txt"),
                                           in_current_directory("manual/manual.html")}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form1HelpTest, AMissingHelpFileIsNamedAndNotHandedToTheOpener) {
  // Nothing at all, then a folder where the file should be.
  ASSERT_TRUE(QDir(dir.path()).mkpath("help.txt"));
  // Clearing before each trigger makes each comparison see exactly the one message that item
  // produced.
  for (const HelpItem& item : help_items) {
    SCOPED_TRACE(item.action);
    messages.clear();
    control<QAction>(form1(), item.action).trigger();
    EXPECT_EQ(messages, std::vector{not_found(in_current_directory(item.file))});
  }
  EXPECT_TRUE(opened_documents.isEmpty());
}

TEST_F(Form1HelpTest, AHelpFileTheDesktopCannotOpenIsNamed) {
  write_help_files();
  QStringList tried;
  // The opener records every path it receives and reports failure, so both files exist yet each
  // trigger must still end in the not-found message.
  platform::set_document_opener([&](const QString& path) {
    tried << path;
    return false;
  });
  for (const HelpItem& item : help_items) {
    SCOPED_TRACE(item.action);
    messages.clear();
    control<QAction>(form1(), item.action).trigger();
    EXPECT_EQ(messages, std::vector{not_found(in_current_directory(item.file))});
  }
  EXPECT_EQ(tried, QStringList({in_current_directory("help.txt"),
                                in_current_directory("manual/manual.html")}));
}

TEST_F(Form1HelpTest, VersionWindowIsAModalCardClosedByAClick) {
  program().start();
  QString seen;
  bool frameless = false, dialog = false, modal = false, centred = false, drawn = false;
  QSize size;

  // trigger() below blocks in the version window's modal loop. A 0 ms single-shot timer started
  // before that call fires inside the loop, while the card is the active modal widget.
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
    // A pixel with lightness below 0x60 counts as drawn, and both loops stop at the first such
    // pixel.
    for (int y = 0; y < image.height() && !drawn; ++y)
      for (int x = 0; x < image.width() && !drawn; ++x)
        drawn = image.pixelColor(x, y).lightness() < 0x60;
    // The click lands a third of the way across, 5 pixels above the bottom edge.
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

  control<QAction>(form1(), "version").trigger();
  ASSERT_FALSE(seen.isEmpty()) << "no modal window while the version window was open";
  // The guard is still active only if trigger() returned before its 10 second timeout, meaning the
  // click closed the card.
  EXPECT_TRUE(guard.isActive()) << "the click did not close the version window";
  EXPECT_EQ(seen, "Form6");
  EXPECT_TRUE(frameless);
  EXPECT_TRUE(dialog);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(centred);
  EXPECT_TRUE(drawn);
  // The expected size is the card's size of 3765 × 2250 twips converted to pixels.
  EXPECT_EQ(size, QSize(platform::twips_to_px(3765), platform::twips_to_px(2250)));
  EXPECT_EQ(form1().findChild<QDialog*>("Form6"), nullptr) << "the version window outlives its use";
}

}  // namespace
}  // namespace zarukusu
