#include "windows/storage/save_names.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <vector>

#include "files/favourites_file.h"
#include "files/history_file.h"
#include "files/record_file.h"
#include "files/shared_file_lock.h"
#include "files/title_index.h"

namespace zarukusu {

namespace {

// Relative names are taken from the current directory and "." and ".." resolved, so that two
// spellings of one file compare equal.
QString absolute(const QString& name) {
  return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

QStringList own_files() {
  QStringList names;
  for (const char* shared : {files::kTitleIndexName, files::kFavouritesFile, files::kHistoryFile}) {
    const QString file = QString::fromUtf8(shared);
    const QString lock = files::lock_file_path(file);
    // QLockFile makes the second one while it takes over a lock left by a program that ended.
    names << file << lock << lock + QStringLiteral(".rmlock");
  }
  // The help files the help items open, and the launcher's checksums of their copies.
  names << QStringLiteral("help.txt") << QStringLiteral("manual.html")
        << QStringLiteral(".zarukusu-help.sha256");
  return names;
}

}  // namespace

bool is_program_file(const QString& name) {
  const QString path = absolute(name);
  // The PP panel writes these and lists them for the PP view.
  if (path.endsWith(QStringLiteral(".pp"), Qt::CaseInsensitive)) return true;
  // The manual and its pictures.
  const QString manual = absolute(QStringLiteral("manual"));
  if (path == manual || path.startsWith(manual + QLatin1Char('/'))) return true;
  for (const QString& own : own_files()) {
    if (path == absolute(own)) return true;
  }
  return false;
}

bool replaces_unlisted_file(const QString& name) {
  // A folder is not replaced: writing to it fails and says so.
  if (!QFileInfo(name).isFile()) return false;
  std::vector<files::TitleEntry> entries;
  try {
    entries = files::read_title_index(QString::fromUtf8(files::kTitleIndexName));
  } catch (const files::RecordError&) {
    return true;
  }
  const QString path = absolute(name);
  for (const files::TitleEntry& entry : entries) {
    if (!entry.file.isEmpty() && absolute(entry.file) == path) return false;
  }
  return true;
}

}  // namespace zarukusu
