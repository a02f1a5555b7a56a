// Adding a favourite on a disk that is full or read-only: refused with a message naming the
// file, which keeps its bytes, and the list shows what the file holds.

#include <QAction>
#include <QComboBox>

#include "disk_faults/small_disk.h"
#include "files/favourites_file.h"
#include "windows/variables/variables_test.h"

namespace zarukusu::testing {
namespace {

class DiskFaultFavouritesTest : public OnSmallDisk<VariablesTest>,
                                public ::testing::WithParamInterface<Fault> {};

TEST_P(DiskFaultFavouritesTest, AddingAFavouriteKeepsTheFile) {
  write_file("\"g\",\"重力加速度\",9.80665\r\n");
  const QByteArray old = file_bytes();
  click_key(0, Qt::RightButton);
  Form3* window = form3();
  ASSERT_NE(window, nullptr);
  break_disk(disk(), GetParam());

  control<QAction>(*window, "set").trigger();
  type(box(*window, "Text4"), "c");
  type(box(*window, "Text6"), "299792458");
  click(*window, "Command1");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "エラー");
  EXPECT_TRUE(messages[0].text.startsWith("お気に入りファイル「hensu」に書き込めません："))
      << messages[0].text.toStdString();
  EXPECT_EQ(file_bytes(), old);
  EXPECT_EQ(name_box(*window).count(), 1);
  EXPECT_EQ(window->favourites().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Disk, DiskFaultFavouritesTest,
                         ::testing::Values(Fault::Full, Fault::ReadOnly), fault_name);

}  // namespace
}  // namespace zarukusu::testing
