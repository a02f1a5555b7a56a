// The items of the menu "使い方": the two help files and the version window.

#include <QDir>
#include <QStringList>
#include <exception>

#include "platform/document_opener.h"
#include "platform/message_box.h"
#include "windows/calculation/form1.h"
#include "windows/calculation/form6.h"

namespace zarukusu {

namespace {

// A path below the current directory, written with the platform's own separators. The help
// files are looked for there, not beside the program.
QString path_in_current_directory(const QStringList& parts) {
  QString path = QDir::currentPath();
  for (const QString& part : parts) path += QDir::separator() + part;
  return QDir::toNativeSeparators(path);
}

}  // namespace

void Form1::helpfile1_Click() {
  // The opener's answer is not used: a missing file is the opener's to report.
  platform::open_document(path_in_current_directory({QStringLiteral("help.txt")}));
}

void Form1::helpfile2_Click() {
  try {
    platform::open_document(
        path_in_current_directory({QStringLiteral("manual"), QStringLiteral("manual.html")}));
  } catch (const std::exception&) {
    platform::show_message(QStringLiteral("エラー"), QStringLiteral("ファイルが見つかりません"));
  }
}

void Form1::version_Click() {
  Form6 form6(this);
  form6.exec();
}

}  // namespace zarukusu
