#include "random_keys/program_texts.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <string_view>
#include <vector>

#include "engine/messages.h"
#include "engine/search_solver.h"

namespace zarukusu::testing {

namespace {

QString text_of(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString kError = text_of(kTitleError);
const QString kConfirm = QStringLiteral("確認");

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

// The windows' own texts. They are written where they are shown, so they are listed again here;
// the refusals of names a person types are among them, the failures to read or write the
// program's files are not.
const std::array kWindowMessages = {
    // The assembly window.
    Message{kError, QStringLiteral("これ以上入力できません")},
    Message{kError, QStringLiteral("オーバーフロー？")},
    Message{kError, QStringLiteral("閉じる括弧がありません")},
    Message{kError, QStringLiteral("閉じた括弧の後には、先に演算子を入力してください")},
    Message{kError, QStringLiteral("左から順に選択してください")},
    Message{kError, QStringLiteral("変数はこれ以上定義できません")},
    // The variable settings window.
    Message{kError, QStringLiteral("変数名と詳細には「\"」と改行を使えません。")},
    Message{kConfirm, QStringLiteral("リストに追加しました")},
    // The save window.
    Message{kError, QStringLiteral("ファイル名を入力してください。")},
    Message{kError, QStringLiteral("式の名前とファイル名には「\"」と改行を使えません。")},
    Message{
        kError,
        QStringLiteral("「%1」はこのプログラムが使うファイルの名前です。別の名前にしてください。")},
    Message{kError,
            QStringLiteral("変数「%1」の名前か詳細に「\"」か改行があるため、保存できません。")},
    Message{kError, QStringLiteral("式の表示「%1」に「\"」か改行があるため、保存できません。")},
    // The PP panel.
    Message{kError, QStringLiteral("ファイル名を入力してください")},
    Message{kError, QStringLiteral("ファイル名に「/」や「\\」は使えません")},
    Message{kError, QStringLiteral("「%1」はこのプログラムのデータファイルの名前です。"
                                   "別のファイル名を入力してください")},
    Message{kError, QStringLiteral("値が大きすぎます")},
    Message{kError, QStringLiteral("変数名が不正です")},
    Message{kConfirm, QStringLiteral("終了しました")},
    Message{QStringLiteral("中断"), QStringLiteral("データが最大になりました")},
};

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
  for (const Message& message : kWindowMessages) {
    if (matches(message, title, text)) return true;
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
