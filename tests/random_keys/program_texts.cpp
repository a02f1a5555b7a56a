#include "random_keys/program_texts.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <string_view>
#include <vector>

#include "engine/messages.h"
#include "engine/search_solver.h"
#include "windows/messages.h"

namespace zarukusu::testing {

namespace {

QString text_of(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString kError = text_of(kTitleError);

struct Message {
  QString title;
  QString text;  // "%1", "%2" … stand for any text
};

// The engine's texts, except the one for a broken record, which no key may lead to.
std::vector<Message> engine_messages() {
  std::vector<Message> messages;
  for (std::string_view text : {kTextDivideByZero, kTextLogNotPositive, kTextRootNegative,
                                kTextInvalidValue, kTextBadExponentValue, kTextOverflow,
                                kTextShapeNotSolvable, kTextNoSolution, kTextOtherRoots}) {
    messages.push_back({kError, text_of(text)});
  }
  return messages;
}

// The windows' messages a person's keys may lead to: the refusals of names a person types are
// among them, the failures to read or write the program's files are not.
constexpr std::array kPersonMessages = {
    // The assembly window.
    texts::kTooManyKeys, texts::kOverflow, texts::kNoClosingBracket, texts::kOperatorAfterBracket,
    texts::kChooseFromLeft, texts::kGroupOpen, texts::kPowerOpen, texts::kNoMoreVariables,
    // The variable settings window.
    texts::kNameOrDetailQuote, texts::kAddedToList,
    // The save window.
    texts::kNoFileName, texts::kNamesQuote, texts::kProgramFileName, texts::kVariableQuote,
    texts::kShownTextQuote,
    // The PP panel.
    texts::kPpNoFileName, texts::kPpNameOutside, texts::kPpProgramFileName, texts::kValuesTooLarge,
    texts::kBadVariable, texts::kPpBadStep, texts::kPpStepAway, texts::kFinished,
    texts::kFinishedWithoutResults, texts::kTableFull};

bool matches(const Message& message, const QString& title, const QString& text) {
  if (title != message.title) return false;
  if (!message.text.contains(QStringLiteral("%1"))) return text == message.text;
  QStringList parts = message.text.split(QRegularExpression(QStringLiteral("%\\d")));
  for (QString& part : parts) part = QRegularExpression::escape(part);
  const QString pattern = parts.join(QStringLiteral(".*"));
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                            QRegularExpression::DotMatchesEverythingOption)
      .match(text)
      .hasMatch();
}

bool is_one_message(const QString& title, const QString& text) {
  static const std::vector<Message> engine = engine_messages();
  for (const Message& message : engine) {
    if (matches(message, title, text)) return true;
  }
  for (const texts::WindowMessage& message : kPersonMessages) {
    if (matches({text_of(message.title), text_of(message.text)}, title, text)) return true;
  }
  return false;
}

// The box at the end of a continuous PP run: a line per reason, "p3, p7: " and the messages its
// steps gathered (joined by "／"), or that they reached no result.
bool is_gathered_rows(const QString& title, const QString& text) {
  if (title != kError) return false;
  static const QRegularExpression kLine(
      QRegularExpression::anchoredPattern(QStringLiteral("p\\d+(, p\\d+)*: (.+)")));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch match = kLine.match(line);
    if (!match.hasMatch()) return false;
    const QString reason = match.captured(2);
    if (reason == QStringLiteral("結果がありません")) continue;
    for (const QString& said : reason.split(QStringLiteral("／"))) {
      if (!is_one_message(kError, said)) return false;
    }
  }
  return true;
}

}  // namespace

bool is_program_message(const QString& title, const QString& text) {
  return is_one_message(title, text) || is_gathered_rows(title, text);
}

}  // namespace zarukusu::testing
