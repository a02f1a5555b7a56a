#pragma once

#include <QString>
#include <functional>

namespace zarukusu::platform {

// Asks the desktop to open a document with its associated program. False when it could not
// (no program for the document, or no desktop to ask).
bool open_document(const QString& path);

// Tests replace the opener; an empty function restores QDesktopServices. Returns the previous.
using DocumentOpener = std::function<bool(const QString& path)>;
DocumentOpener set_document_opener(DocumentOpener opener);

}  // namespace zarukusu::platform
