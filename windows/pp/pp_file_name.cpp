/*
 * Checks a name typed into the PP panel and shows the message for a refused one. It turns any
 * other name into a path through files::pp_file_path.
 */
#include "windows/pp/pp_file_name.h"

#include <QLatin1Char>
#include <QLatin1String>

#include "files/favourites_file.h"
#include "files/pp_file.h"
#include "files/title_index.h"
#include "windows/messages.h"

namespace zarukusu::pp {

namespace {

const QString kTypedExtension = QStringLiteral(".pp");

// Shows why a name cannot be used; false for a name that can.
bool name_refused(const QString& name) {
  // The checks run in order, and only the first one that fails shows its message.
  if (name.isEmpty()) {
    texts::show(texts::kPpNoFileName);
  } else if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
    texts::show(texts::kPpNameOutside);
  } else if (name == QLatin1String(files::kFavouritesFile) ||
             name == QLatin1String(files::kTitleIndexName)) {
    texts::show(texts::kPpProgramFileName, {name});
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<QString> pp_file_of(const QString& typed) {
  QString name = typed;
  // The extension is cut before the checks, so ".PP" alone is refused as empty.
  if (name.endsWith(kTypedExtension, Qt::CaseInsensitive)) name.chop(kTypedExtension.size());
  if (name_refused(name)) return std::nullopt;
  return files::pp_file_path(name);
}

}  // namespace zarukusu::pp
