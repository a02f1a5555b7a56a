/*
 * Checks open_document, which passes a path to whichever opener is installed, and
 * set_document_opener, which installs a new opener and returns the old one. The fixture starts
 * with an opener that records each path in opened_documents and reports success.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "platform/document_opener.h"
#include "support/ui_fixture.h"

namespace zarukusu::platform {
namespace {

class DocumentOpenerTest : public testing::UiTest {};

TEST_F(DocumentOpenerTest, OpeningGoesToTheInstalledOpener) {
  const QString help = QDir::toNativeSeparators(QDir::currentPath() + "/help.txt");
  EXPECT_TRUE(open_document(help));
  EXPECT_EQ(opened_documents, QStringList{help});
}

TEST_F(DocumentOpenerTest, SettingAnOpenerHandsBackThePreviousOneAndItsResult) {
  QStringList refused;
  const DocumentOpener fixture_opener = set_document_opener([&](const QString& path) {
    refused << path;
    return false;
  });
  EXPECT_FALSE(open_document("manual/manual.html"));
  // Putting the fixture's opener back returns the test's own opener, which must be non-empty.
  const DocumentOpener mine = set_document_opener(fixture_opener);
  EXPECT_TRUE(open_document("help.txt"));
  ASSERT_TRUE(mine);
  EXPECT_EQ(refused, QStringList{"manual/manual.html"});
  EXPECT_EQ(opened_documents, QStringList{"help.txt"});
}

}  // namespace
}  // namespace zarukusu::platform
