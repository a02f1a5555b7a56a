#pragma once

// The readers under fuzzing take a file by name: each input is written to one file in a
// temporary directory made once per process, and the directory holds whatever else a target
// writes back.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace zarukusu::fuzz {

class InputFiles {
 public:
  // The one directory of this process, removed at exit.
  static InputFiles& instance() {
    static InputFiles files;
    return files;
  }

  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // Replaces the file with the input's bytes and returns its path.
  QString write(const char* name, const std::uint8_t* data, std::size_t size) const {
    const QString file_path = path(name);
    QFile file(file_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    const auto length = static_cast<qint64>(size);
    if (size > 0 && file.write(reinterpret_cast<const char*>(data), length) != length) {
      std::abort();
    }
    return file_path;
  }

 private:
  InputFiles() : dir_(base() + QStringLiteral("/zarukusu_fuzz-XXXXXX")) {
    if (!dir_.isValid()) std::abort();
  }

  // In memory where the system offers it: the writers sync their files to disk, which would
  // otherwise cost more than everything else a target does.
  static QString base() {
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
  }

  QTemporaryDir dir_;
};

}  // namespace zarukusu::fuzz
