// The history on a disk that is full or read-only: a line that cannot be appended, or a rewrite
// at the cap that cannot be made, leaves the file as it was and the line in the list; a file that
// can neither be read nor set aside leaves this start without a history file.

#include <QFile>

#include "disk_faults/small_disk.h"
#include "windows/calculation/calculation_test.h"

namespace zarukusu::testing {
namespace {

const QString kHistory = QStringLiteral("History");

class DiskFaultHistoryTest : public OnSmallDisk<CalculationTest>,
                             public ::testing::WithParamInterface<Fault> {
 protected:
  static void put(const QByteArray& bytes) {
    QFile file(kHistory);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // Starts on the file as it is, sets up a = b × 2, breaks the disk and enters b = 1.
  void compute_on_broken_disk() {
    define(0, "a", 0);
    define(1, "b", 0);
    set_equation("a", "b * 2");
    offer_unknown(0);
    testing::break_disk(disk(), GetParam());
    enter_value(1, "1");
  }
};

TEST_P(DiskFaultHistoryTest, FailedAppendIsCutBack) {
  // The page of the file has a few bytes free: a part of the record would fit.
  const QByteArray old = '"' + QByteArray(4096 - 4 - 4, 'x') + "\"\r\n";
  ASSERT_EQ(old.size(), 4096 - 4);
  put(old);
  compute_on_broken_disk();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(bytes_of(kHistory), old);
  EXPECT_EQ(history().back(), "b=1→a=2");
}

TEST_P(DiskFaultHistoryTest, FailedRewriteAtTheCapKeepsTheOldFile) {
  QByteArray old;
  for (int i = 1; i <= 1000; ++i) old += QStringLiteral("\"line %1\"\r\n").arg(i).toUtf8();
  put(old);
  compute_on_broken_disk();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(bytes_of(kHistory), old);
  EXPECT_EQ(history().size(), 1001);
}

INSTANTIATE_TEST_SUITE_P(Disk, DiskFaultHistoryTest,
                         ::testing::Values(Fault::Full, Fault::ReadOnly), fault_name);

class DiskFaultHistorySetAsideTest : public OnSmallDisk<CalculationTest> {};

TEST_F(DiskFaultHistorySetAsideTest, FileThatCannotBeRenamedIsLeftAsItIs) {
  const QByteArray old = "\"\xff\"\r\n";
  {
    QFile file(kHistory);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(old), old.size());
  }
  disk().make_read_only();
  define(0, "a", 0);  // the start
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "エラー");
  EXPECT_TRUE(messages[0].text.startsWith(
      "履歴ファイル「History」を読めません：History: is not UTF-8 text\n"
      "名前を変えて残すこともできないため（History: cannot be renamed to History.unreadable: "))
      << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.endsWith("）、今回の履歴はファイルに残しません。"))
      << messages[0].text.toStdString();
  EXPECT_EQ(bytes_of(kHistory), old);
  EXPECT_FALSE(QFile::exists("History.unreadable"));
}

}  // namespace
}  // namespace zarukusu::testing
