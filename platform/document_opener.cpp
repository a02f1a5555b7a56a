#include "platform/document_opener.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace zarukusu::platform {

namespace {

// Replaceable so that tests can record what would be opened instead of starting programs.
DocumentOpener& installed_opener() {
  static DocumentOpener opener;
  return opener;
}

}  // namespace

bool open_document(const QString& path) {
  const DocumentOpener opener = installed_opener();
  if (opener) return opener(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

DocumentOpener set_document_opener(DocumentOpener opener) {
  return std::exchange(installed_opener(), std::move(opener));
}

}  // namespace zarukusu::platform
