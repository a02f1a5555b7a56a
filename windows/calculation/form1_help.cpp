// The items of the menu "使い方": the two help files and the version window.

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/document_opener.h"
#include "platform/message_box.h"
#include "windows/calculation/form1.h"
#include "windows/calculation/form6.h"
#include "windows/messages.h"

namespace zarukusu {

namespace {

// A path below the current directory, written with the platform's own separators. The help
// files are looked for there, not beside the program.
QString path_in_current_directory(const QStringList& parts) {
  QString path = QDir::currentPath();
  for (const QString& part : parts) path += QDir::separator() + part;
  return QDir::toNativeSeparators(path);
}

// A help file that is not there, or that the desktop cannot open (no viewer), is told: otherwise
// the item would do nothing at all.
void open_help_file(const QStringList& parts) {
  const QString path = path_in_current_directory(parts);
  if (QFileInfo(path).isFile() && platform::open_document(path)) return;
  texts::show(texts::kHelpMissing, {path});
}

}  // namespace

void Form1::helpfile1_Click() {
  open_help_file({QStringLiteral("help.txt")});
}

void Form1::helpfile2_Click() {
  open_help_file({QStringLiteral("manual"), QStringLiteral("manual.html")});
}

void Form1::version_Click() {
  Form6 form6(this);
  form6.exec();
}

}  // namespace zarukusu
