#pragma once

// The help files of the source tree as the help tests read them: help.txt as it is, the manual as
// the browser shows its words.

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace zarukusu::help_documents {

// A file of the source tree, UTF-8; empty when it cannot be read.
inline QString source_file(const char* relative) {
  QFile file(QStringLiteral(ZARUKUSU_SOURCE_DIR "/") + QLatin1String(relative));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

inline QString help_txt() {
  return source_file("help.txt");
}

inline QString manual_html() {
  return source_file("manual/manual.html");
}

// HTML as the browser shows its words: every tag a line break, the characters HTML escapes as
// themselves.
inline QString shown_words(QString html) {
  html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral("\n"));
  html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return html;
}

// Where help.txt's first chapter starts (its heading, not its line in the contents); -1 if none.
inline qsizetype help_txt_first_chapter(const QString& text) {
  return text.indexOf(
      QRegularExpression(QStringLiteral("^■ 1\\. "), QRegularExpression::MultilineOption));
}

// Where the manual's first chapter starts; -1 if none.
inline qsizetype manual_first_chapter(const QString& html) {
  return html.indexOf(QRegularExpression(QStringLiteral("<h2 id=\"about\">")));
}

}  // namespace zarukusu::help_documents
