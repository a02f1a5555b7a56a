// PP runs on a disk that is full or read-only: the run says that its file cannot be written, says
// nothing of having finished, and an earlier table keeps its bytes.

#include <QFile>

#include "disk_faults/small_disk.h"
#include "windows/pp/pp_test.h"

namespace zarukusu::testing {
namespace {

class DiskFaultPpTest : public OnSmallDisk<PpTest>, public ::testing::WithParamInterface<Fault> {
 protected:
  void break_disk() { testing::break_disk(disk(), GetParam()); }
  static void put(const char* name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  const std::vector<ShownMessage> failure_ = {{"エラー", "PPファイル「table.pp」に書き込めません"}};
};

TEST_P(DiskFaultPpTest, ContinuousRunOverATableKeepsIt) {
  set_up_line();
  const QByteArray old = lines({R"("p1",9,19)", R"("p2",10,21)"});
  put("table.pp", old);
  break_disk();

  continuous("table", "0", "1", "0.5");
  click("Command6");
  go();
  EXPECT_EQ(messages, failure_);
  EXPECT_EQ(file("table.pp"), old);
  expect_windows_back();
}

TEST_P(DiskFaultPpTest, OnePointAppendIsCutBack) {
  set_up_line();
  // The page of the file has a few bytes free: a part of the record would fit.
  QByteArray old = lines({R"("p1",3,7)"});
  old += QByteArray(4096 - 4 - old.size() - 2, ' ') + "\r\n";
  ASSERT_EQ(old.size(), 4096 - 4);
  put("table.pp", old);
  break_disk();

  one_point("table", "2");
  click("Command6");
  go();
  EXPECT_EQ(messages, failure_);
  EXPECT_EQ(file("table.pp"), old);
  expect_windows_back();
}

INSTANTIATE_TEST_SUITE_P(Disk, DiskFaultPpTest, ::testing::Values(Fault::Full, Fault::ReadOnly),
                         fault_name);

}  // namespace
}  // namespace zarukusu::testing
