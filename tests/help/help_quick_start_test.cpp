// The quick start that opens both help files: five numbered steps, each one line, before the first
// chapter, and the same five in help.txt and in the manual, so that a newcomer who reads either
// starts the same way.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <string>
#include <vector>

#include "help_documents.h"

namespace zarukusu {
namespace {

const QString kHeading = QStringLiteral("すぐに使うには");
constexpr std::size_t kSteps = 5;

// help.txt's steps: the numbered lines right after the heading, each "  N. text".
struct TxtSteps {
  qsizetype at = -1;  // where the heading is
  std::vector<int> numbers;
  std::vector<std::string> texts;  // UTF-8, for readable failures
};

TxtSteps help_txt_steps(const QString& text) {
  TxtSteps steps;
  const QRegularExpression heading(QStringLiteral("^") + kHeading + QStringLiteral("$"),
                                   QRegularExpression::MultilineOption);
  const QRegularExpressionMatch found = heading.match(text);
  if (!found.hasMatch()) return steps;
  steps.at = found.capturedStart();
  const QStringList lines = text.mid(found.capturedEnd() + 1).split(QLatin1Char('\n'));
  const QRegularExpression step(QStringLiteral("^ +(\\d+)\\. (\\S.*)$"));
  for (const QString& line : lines) {
    const QRegularExpressionMatch numbered = step.match(line);
    if (!numbered.hasMatch()) break;
    steps.numbers.push_back(numbered.captured(1).toInt());
    steps.texts.push_back(numbered.captured(2).toStdString());
  }
  return steps;
}

// The manual's steps: the items of its list "quickstart", as the browser shows their words.
struct HtmlSteps {
  qsizetype at = -1;  // where the list is
  std::vector<std::string> texts;
};

HtmlSteps manual_steps(const QString& html) {
  HtmlSteps steps;
  const QRegularExpression list(QStringLiteral("<ol id=\"quickstart\">(.*?)</ol>"),
                                QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch found = list.match(html);
  if (!found.hasMatch()) return steps;
  steps.at = found.capturedStart();
  const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"),
                                QRegularExpression::DotMatchesEverythingOption);
  for (const QRegularExpressionMatch& each : item.globalMatch(found.captured(1))) {
    steps.texts.push_back(help_documents::shown_words(each.captured(1)).simplified().toStdString());
  }
  return steps;
}

TEST(HelpQuickStartTest, HelpTxtOpensWithFiveNumberedOneLineSteps) {
  const QString text = help_documents::help_txt();
  const TxtSteps steps = help_txt_steps(text);
  ASSERT_GE(steps.at, 0) << "help.txt has no line \"" << kHeading.toStdString() << "\"";
  const qsizetype first_chapter = help_documents::help_txt_first_chapter(text);
  ASSERT_GE(first_chapter, 0) << "help.txt has no first chapter";
  EXPECT_LT(steps.at, first_chapter) << "the quick start comes after the first chapter";
  EXPECT_EQ(steps.numbers, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(HelpQuickStartTest, ManualOpensWithTheStepsOfHelpTxt) {
  const QString html = help_documents::manual_html();
  const HtmlSteps steps = manual_steps(html);
  ASSERT_GE(steps.at, 0) << "the manual has no list \"quickstart\"";
  const qsizetype first_chapter = help_documents::manual_first_chapter(html);
  ASSERT_GE(first_chapter, 0) << "the manual has no first chapter";
  EXPECT_LT(steps.at, first_chapter) << "the quick start comes after the first chapter";
  EXPECT_EQ(steps.texts.size(), kSteps);
  EXPECT_EQ(steps.texts, help_txt_steps(help_documents::help_txt()).texts)
      << "the manual's quick start says something else than help.txt's";
}

}  // namespace
}  // namespace zarukusu
