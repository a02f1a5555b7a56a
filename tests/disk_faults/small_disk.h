#pragma once

// A small file system of its own for a case, to make a disk that is full or read-only for real.
// Mounting needs a private mount namespace: tests/disk_faults/run_in_namespace.sh starts these
// cases inside one (as root, which CI is), and elsewhere they skip.

#include <QByteArray>
#include <QString>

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

// The bytes of a file of the current directory; empty when there is none.
QByteArray bytes_of(const QString& name);

// A message for a failed assertion: each entry of the title index names a file that can be
// read back as an equation; empty when they all do.
QString titles_that_do_not_open();

}  // namespace zarukusu::testing
