#pragma once

// A small file system of its own for a case, to make a disk that is full or read-only for real.
// Mounting needs a private mount namespace: tests/disk_faults/run_in_namespace.sh starts these
// cases inside one (as root, which CI is), and elsewhere they skip.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <memory>

namespace zarukusu::testing {

class SmallDisk {
 public:
  // Whether this process runs where the cases may mount (set by the script).
  static bool permitted();

  // Mounts a small tmpfs at `folder` (made when missing) and makes it the current directory.
  explicit SmallDisk(const QString& folder);
  // Leaves the folder and unmounts it.
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  // Fills the disk until only `free_pages` whole pages are left free, and every byte of the
  // pages in use is taken.
  void fill(int free_pages = 0);
  // Remounts the disk read-only.
  void make_read_only();

 private:
  QString folder_;
  bool mounted_ = false;
};

// A window test fixture whose case works on a small disk of its own, mounted in the case's
// folder and made current; skipped where the cases may not mount.
template <typename Fixture>
class OnSmallDisk : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    if (!SmallDisk::permitted()) GTEST_SKIP() << "run by disk_faults in a private mount namespace";
    disk_ = std::make_unique<SmallDisk>(this->dir.filePath(QStringLiteral("disk")));
  }
  // The program goes first: it may still write files on the disk.
  void TearDown() override {
    Fixture::TearDown();
    disk_.reset();
  }
  SmallDisk& disk() { return *disk_; }

 private:
  std::unique_ptr<SmallDisk> disk_;
};

// The two ways a disk refuses a write, for the cases that take both.
enum class Fault { Full, ReadOnly };
void break_disk(SmallDisk& disk, Fault fault);
std::string fault_name(const ::testing::TestParamInfo<Fault>& info);

// The bytes of a file of the current directory; empty when there is none.
QByteArray bytes_of(const QString& name);

// A message for a failed assertion: each entry of the title index names a file that can be
// read back as an equation; empty when they all do.
QString titles_that_do_not_open();

}  // namespace zarukusu::testing
