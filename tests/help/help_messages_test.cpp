// The help's lists of messages against the program's own texts: every message a box can show is
// in the list of help.txt and in that of the manual, so that neither can drift from the program.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "engine/messages.h"
#include "files/texts.h"
#include "help_documents.h"
#include "windows/messages.h"

namespace zarukusu {
namespace {

struct ProgramText {
  const char* layer;
  std::string_view text;
};

std::vector<ProgramText> program_texts() {
  std::vector<ProgramText> all;
  for (const texts::WindowMessage& message : texts::kWindowMessages) {
    all.push_back({"windows", message.text});
  }
  for (std::string_view text : kEngineTexts) all.push_back({"engine", text});
  for (std::string_view text : files::kFileTexts) all.push_back({"files", text});
  return all;
}

// How the help writes a text: each part the program fills in ("%1", "%2" …) as "…", and a text of
// several lines line by line.
QStringList as_written_in_help(std::string_view text) {
  QString written = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  written.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral("…"));
  return written.split(QLatin1Char('\n'));
}

// The text from the heading that opens a chapter to the one that opens the next.
QString section(const QString& text, const QRegularExpression& heading, const QString& next) {
  const QRegularExpressionMatch opening = heading.match(text);
  if (!opening.hasMatch()) return {};
  const qsizetype end = text.indexOf(next, opening.capturedEnd());
  return text.mid(opening.capturedStart(), end < 0 ? -1 : end - opening.capturedStart());
}

// help.txt's chapter of messages, as it reads (its heading, not its line in the contents).
QString help_txt_messages() {
  return section(help_documents::help_txt(),
                 QRegularExpression(QStringLiteral("^■ .*メッセージと対処$"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("\n■ "));
}

// The manual's chapter of messages as the browser shows its words: every tag a line break, the
// characters HTML escapes as themselves.
QString manual_messages() {
  return help_documents::shown_words(
      section(help_documents::manual_html(),
              QRegularExpression(QStringLiteral("<h2 id=\"messages\">")), QStringLiteral("<h2 ")));
}

void expect_every_text_in(const QString& list, const char* where) {
  ASSERT_FALSE(list.isEmpty()) << where << ": no chapter of messages found";
  for (const ProgramText& message : program_texts()) {
    for (const QString& line : as_written_in_help(message.text)) {
      EXPECT_TRUE(list.contains(line))
          << where << " does not list the " << message.layer << " text\n  " << line.toStdString();
    }
  }
}

TEST(HelpMessagesTest, HelpTxtListsEveryMessageOfTheProgram) {
  expect_every_text_in(help_txt_messages(), "help.txt");
}

TEST(HelpMessagesTest, ManualListsEveryMessageOfTheProgram) {
  expect_every_text_in(manual_messages(), "manual/manual.html");
}

}  // namespace
}  // namespace zarukusu
