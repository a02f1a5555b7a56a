/*
 * Gives a disk-fault case a small tmpfs of its own, so that writes really fail. SmallDisk mounts
 * in its constructor and makes the folder current. fill packs a filler file, make_read_only
 * remounts, and the destructor detaches the mount. break_disk picks one of the two faults for a
 * parameterised case. bytes_of and titles_that_do_not_open read back what the program left on the
 * disk.
 */
#include "disk_faults/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "files/expression_file.h"
#include "files/record_file.h"
#include "files/title_index.h"

namespace zarukusu::testing {

namespace {

constexpr long kPage = 4096;
// Small enough to fill at once; large enough for an equation, the index and their locks.
constexpr const char* kOptions = "size=64k,nr_inodes=64,mode=0755";

// Reads errno, so it must be called straight after the failing system call, before anything else
// can change errno.
std::string describe(const char* what, const QString& path) {
  return std::string(what) + " " + path.toStdString() + ": " + std::strerror(errno);
}

// Writes `chunk`-sized pieces to `file` until the disk refuses; the file stays open.
void write_until_full(int descriptor, long chunk) {
  const std::string bytes(static_cast<std::size_t>(chunk), 'f');
  // Stops at the first short or failed write, which is when the disk has no more room for a piece
  // of this size.
  while (::write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) {
  }
}

}  // namespace

bool SmallDisk::permitted() {
  // Only the exact value "1" permits; unset, "0" or any other text skips the cases.
  const char* set = std::getenv("ZARUKUSU_DISK_FAULTS");
  return set != nullptr && std::strcmp(set, "1") == 0;
}

SmallDisk::SmallDisk(const QString& folder) : folder_(QDir(folder).absolutePath()) {
  QDir().mkpath(folder_);
  const QByteArray path = QFile::encodeName(folder_);
  // When the mount fails, the throw leaves no SmallDisk behind, so no unmount is attempted.
  if (::mount("tmpfs", path.constData(), "tmpfs", 0, kOptions) != 0) {
    throw std::runtime_error(describe("cannot mount a tmpfs at", folder_));
  }
  mounted_ = true;
  QDir::setCurrent(folder_);
}

SmallDisk::~SmallDisk() {
  if (!mounted_) return;
  // Steps out of the folder first, so that later relative paths do not resolve inside the detached
  // mount.
  if (QDir::currentPath() == folder_) QDir::setCurrent(QDir::rootPath());
  ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void SmallDisk::fill(int free_pages) {
  // Whole pages first, then a page taken byte by byte, so that nothing is left in the last.
  const QString filler = folder_ + QStringLiteral("/.filler");
  const QByteArray path = QFile::encodeName(filler);
  // O_APPEND makes the byte-by-byte pass continue where the page pass stopped.
  const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (descriptor < 0) throw std::runtime_error(describe("cannot create", filler));
  write_until_full(descriptor, kPage);
  write_until_full(descriptor, 1);
  ::fsync(descriptor);
  if (free_pages > 0) {
    // Cuts whole pages off the end: for example, free_pages 2 shortens the filler by 8192 bytes. A
    // filler shorter than that gives a negative length, and the failure throws.
    const off_t size = ::lseek(descriptor, 0, SEEK_END);
    if (::ftruncate(descriptor, size - free_pages * kPage) != 0) {
      ::close(descriptor);
      throw std::runtime_error(describe("cannot shorten", filler));
    }
  }
  ::close(descriptor);
}

void SmallDisk::make_read_only() {
  const QByteArray path = QFile::encodeName(folder_);
  // Remounts in place with MS_REMOUNT, so files already on the disk stay visible but can no longer
  // be written.
  if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    throw std::runtime_error(describe("cannot remount read-only", folder_));
  }
}

void break_disk(SmallDisk& disk, Fault fault) {
  if (fault == Fault::Full) {
    disk.fill();
  } else {
    disk.make_read_only();
  }
}

std::string fault_name(const ::testing::TestParamInfo<Fault>& info) {
  return info.param == Fault::Full ? "Full" : "ReadOnly";
}

QByteArray bytes_of(const QString& name) {
  QFile file(name);
  // A missing or unreadable file gives an empty array, the same as an empty file.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString titles_that_do_not_open() {
  QString problems;
  std::vector<files::TitleEntry> entries;
  try {
    entries = files::read_title_index(QString::fromUtf8(files::kTitleIndexName));
  } catch (const files::RecordError& error) {
    // An index that cannot be read is the whole message, and no entry is checked.
    return QString::fromUtf8(error.what());
  }
  for (const files::TitleEntry& entry : entries) {
    try {
      files::read_expression_file(entry.file, /*precise=*/false);
    } catch (const files::RecordError& error) {
      // Adds one line per failing title, for example "old: " followed by the error text and a
      // newline.
      problems += entry.title + QStringLiteral(": ") + QString::fromUtf8(error.what()) + '\n';
    }
  }
  return problems;
}

}  // namespace zarukusu::testing
