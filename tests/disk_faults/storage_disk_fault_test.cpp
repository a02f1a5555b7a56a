// Saving and deleting equations on a disk that is full or read-only: each is refused with a
// message, every earlier file keeps its bytes, and every title listed names a file that opens.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QString>

#include "disk_faults/small_disk.h"
#include "files/storage_samples.h"
#include "files/title_index.h"
#include "windows/calculation/form1.h"
#include "windows/storage/storage_windows.h"

namespace zarukusu::testing {
namespace {

class DiskFaultStorageTest : public OnSmallDisk<StorageWindowTest>,
                             public ::testing::WithParamInterface<Fault> {
 protected:
  void break_disk() { testing::break_disk(disk(), GetParam()); }
  // The one message shown, which must start with `start`.
  void expect_one_message(const QString& start) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "エラー");
    EXPECT_TRUE(messages[0].text.startsWith(start)) << messages[0].text.toStdString();
  }
  static QString index() { return QString::fromUtf8(files::kTitleIndexName); }
};

TEST_P(DiskFaultStorageTest, SavingANewEquationWritesNothing) {
  put_saved("old", "old1", full_sample());
  const QByteArray titles = bytes_of(index());
  show_equation(program(), full_sample());
  form1();
  break_disk();

  save_as(program(), "new", "new1");
  expect_one_message("式のファイル「new1」に書き込めません：");
  EXPECT_FALSE(QFile::exists("new1"));
  EXPECT_EQ(bytes_of(index()), titles);
  EXPECT_EQ(titles_that_do_not_open(), "");
  EXPECT_NE(form1().form5(), nullptr);  // open for another try
}

TEST_P(DiskFaultStorageTest, SavingOverAnEquationKeepsTheOldOne) {
  put_saved("old", "same", largest_sample());
  const QByteArray titles = bytes_of(index());
  const QByteArray equation = bytes_of("same");
  show_equation(program(), full_sample());
  form1();
  break_disk();

  save_as(program(), "new", "same");
  expect_one_message("式のファイル「same」に書き込めません：");
  EXPECT_EQ(bytes_of("same"), equation);
  EXPECT_EQ(bytes_of(index()), titles);
  EXPECT_EQ(titles_that_do_not_open(), "");
}

TEST_P(DiskFaultStorageTest, DeletingATitleKeepsTheIndexAndTheList) {
  put_saved("one", "f1", full_sample());
  put_saved("two", "f2", full_sample());
  const QByteArray titles = bytes_of(index());
  form1();
  ASSERT_EQ(list_titles(program()), (QStringList{"one", "two"}));
  choose_entry(program(), 0);
  break_disk();

  click(form1(), "Command12");
  expect_one_message("式の一覧「FTitles」に書き込めません：");
  EXPECT_EQ(bytes_of(index()), titles);
  const auto& list = control<QListWidget>(form1(), "List1");
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(0)->text(), "one");
  EXPECT_EQ(titles_that_do_not_open(), "");
}

INSTANTIATE_TEST_SUITE_P(Disk, DiskFaultStorageTest,
                         ::testing::Values(Fault::Full, Fault::ReadOnly), fault_name);

// The equation fits, the title does not: the index is cut back to its earlier bytes, so that no
// half entry stays, and it lists no file that was not written whole.
using DiskFaultTitleAppendTest = OnSmallDisk<StorageWindowTest>;

TEST_F(DiskFaultTitleAppendTest, ShortAppendLeavesNoHalfEntry) {
  constexpr int kPage = 4096;
  // One entry that leaves ten bytes free in the index's page: the next title goes in part.
  const QString long_title(kPage - 10 - QStringLiteral("\"\",\"f0\"\r\n").size(), QChar('t'));
  put_saved(long_title, "f0", full_sample());
  const QByteArray titles = bytes_of(QString::fromUtf8(files::kTitleIndexName));
  ASSERT_EQ(titles.size(), kPage - 10);
  // Room for the index's lock and the new equation, and no more.
  files::write_expression_file("probe", full_sample());
  const qint64 equation_pages = (QFileInfo("probe").size() + kPage - 1) / kPage;
  ASSERT_TRUE(QFile::remove("probe"));
  show_equation(program(), full_sample());
  form1();
  disk().fill(1 + static_cast<int>(equation_pages));

  save_as(program(), "new", "new1");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(
      "式はファイル「new1」に保存しましたが、式の一覧「FTitles」に書き込めません："))
      << messages[0].text.toStdString();
  EXPECT_EQ(bytes_of(QString::fromUtf8(files::kTitleIndexName)), titles);
  EXPECT_EQ(titles_that_do_not_open(), "");
}

}  // namespace
}  // namespace zarukusu::testing
