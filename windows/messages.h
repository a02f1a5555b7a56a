#pragma once

// The windows' own message texts, each once, as the engine's are in engine/messages.h. The texts
// of the file formats (a file in use, a record that cannot be read) are the files layer's own, in
// files/texts.h.

#include <QString>
#include <array>
#include <initializer_list>
#include <string_view>

namespace zarukusu::texts {

// A message box's title and text, UTF-8; "%1", "%2" … stand for the parts filled in.
struct WindowMessage {
  std::string_view title;
  std::string_view text;
};

inline constexpr std::string_view kError = "エラー";
inline constexpr std::string_view kConfirm = "確認";
inline constexpr std::string_view kStopped = "中断";

// The assembly window.
inline constexpr WindowMessage kTooManyKeys{kError, "これ以上入力できません"};
inline constexpr WindowMessage kOverflow{kError, "オーバーフロー？"};
inline constexpr WindowMessage kNoClosingBracket{kError, "閉じる括弧がありません"};
inline constexpr WindowMessage kOperatorAfterBracket{
    kError, "閉じた括弧の後には、先に演算子を入力してください"};
inline constexpr WindowMessage kChooseFromLeft{kError, "左から順に選択してください"};
// A side is committed only whole: with its groups and powers closed.
inline constexpr WindowMessage kGroupOpen{
    kError, "括弧「%1」が閉じていません。「)」で閉じてから確定してください"};
inline constexpr WindowMessage kPowerOpen{
    kError, "「乗開始(」が閉じていません。「)乗終わり」で閉じてから確定してください"};
inline constexpr WindowMessage kNoMoreVariables{kError, "変数はこれ以上定義できません"};
// Its keyboard and the clipboard.
inline constexpr WindowMessage kUnknownWord{kError, "「%1」という関数も変数もありません"};
inline constexpr WindowMessage kPasteNotANumber{kError, "貼り付けられるのは数だけです：「%1」"};
inline constexpr WindowMessage kPastedNumberTooLong{kError, "貼り付ける数の桁が多すぎます：「%1」"};

// The variable settings window and its favourites.
inline constexpr WindowMessage kNameOrDetailQuote{kError,
                                                  "変数名と詳細には「\"」と改行を使えません。"};
inline constexpr WindowMessage kAddedToList{kConfirm, "リストに追加しました"};
inline constexpr WindowMessage kFavouritesUnreadable{
    kError,
    "お気に入りファイル「%1」を最後まで読めません：%2\n"
    "読めた %3 件を一覧に載せます。残りを失わないよう、この画面ではリストに追加できません。"};
inline constexpr WindowMessage kFavouritesNotAdded{
    kError, "お気に入りファイル「%1」を最後まで読めなかったため、リストに追加できません。"};
inline constexpr WindowMessage kFavouritesUnwritable{
    kError, "お気に入りファイル「%1」に書き込めません：%2"};

// The save window.
inline constexpr WindowMessage kNoFileName{kError, "ファイル名を入力してください。"};
inline constexpr WindowMessage kNamesQuote{kError,
                                           "式の名前とファイル名には「\"」と改行を使えません。"};
inline constexpr WindowMessage kProgramFileName{
    kError, "「%1」はこのプログラムが使うファイルの名前です。別の名前にしてください。"};
inline constexpr WindowMessage kReplaceFile{kConfirm,
                                            "「%1」はすでにあるファイルです。置き換えますか？"};
inline constexpr WindowMessage kNotStorable{kError, "この式は保存できません：%1"};
inline constexpr WindowMessage kShownTextQuote{
    kError, "式の表示「%1」に「\"」か改行があるため、保存できません。"};
inline constexpr WindowMessage kVariableQuote{
    kError, "変数「%1」の名前か詳細に「\"」か改行があるため、保存できません。"};
inline constexpr WindowMessage kEquationUnwritable{kError,
                                                   "式のファイル「%1」に書き込めません：%2"};
inline constexpr WindowMessage kSavedWithoutTitle{
    kError, "式はファイル「%1」に保存しましたが、式の一覧「%2」に書き込めません：%3"};

// The open panel.
inline constexpr WindowMessage kIndexUnreadable{kError, "式の一覧「%1」を読めません：%2"};
inline constexpr WindowMessage kIndexUnwritable{kError, "式の一覧「%1」に書き込めません：%2"};
inline constexpr WindowMessage kEquationUnreadable{kError, "式のファイル「%1」を開けません：%2"};

// The history kept across starts.
inline constexpr WindowMessage kHistorySetAside{
    kError, "履歴ファイル「%1」を読めません：%2\n「%3」に名前を変えて残し、履歴を新しく始めます。"};
inline constexpr WindowMessage kHistoryNotSetAside{
    kError,
    "履歴ファイル「%1」を読めません：%2\n"
    "名前を変えて残すこともできないため（%3）、今回の履歴はファイルに残しません。"};
inline constexpr WindowMessage kClearHistory{
    kConfirm, "履歴をすべて消します。消した履歴は次の起動でも表示されません。よろしいですか？"};
inline constexpr WindowMessage kHistoryNotCleared{
    kError, "履歴の一覧は消しましたが、履歴ファイル「%1」を空にできません：%2"};

// The help items.
inline constexpr WindowMessage kHelpMissing{kError, "ファイルが見つかりません：「%1」"};

// The PP panel.
inline constexpr WindowMessage kPpNoFileName{kError, "ファイル名を入力してください"};
inline constexpr WindowMessage kPpNameOutside{kError, "ファイル名に「/」や「\\」は使えません"};
inline constexpr WindowMessage kPpProgramFileName{
    kError, "「%1」はこのプログラムのデータファイルの名前です。別のファイル名を入力してください"};
inline constexpr WindowMessage kPpFileUnwritable{kError, "PPファイル「%1」に書き込めません"};
inline constexpr WindowMessage kValuesTooLarge{kError, "値が大きすぎます"};
inline constexpr WindowMessage kBadVariable{kError, "変数名が不正です"};
inline constexpr WindowMessage kPpBadStep{kError, "刻み幅には０以外の数を入力してください"};
inline constexpr WindowMessage kPpStepAway{
    kError, "この刻み幅では終了値に近づきません。刻み幅の符号を変えてください"};
inline constexpr WindowMessage kFinished{kConfirm, "終了しました"};
// The values of the stepped variable whose rows reached no result, joined by "、".
inline constexpr WindowMessage kFinishedWithoutResults{
    kConfirm, "終了しました。結果の出なかった行があります：%1"};
inline constexpr WindowMessage kTableFull{kStopped, "データが最大になりました"};
// The PP view.
inline constexpr WindowMessage kChartUnsaved{kError, "グラフを「%1」に保存できません"};

// Every message above, for the help's list of messages and for the tests.
inline constexpr std::array kWindowMessages = {
    kTooManyKeys,
    kOverflow,
    kNoClosingBracket,
    kOperatorAfterBracket,
    kChooseFromLeft,
    kGroupOpen,
    kPowerOpen,
    kNoMoreVariables,
    kUnknownWord,
    kPasteNotANumber,
    kPastedNumberTooLong,
    kNameOrDetailQuote,
    kAddedToList,
    kFavouritesUnreadable,
    kFavouritesNotAdded,
    kFavouritesUnwritable,
    kNoFileName,
    kNamesQuote,
    kProgramFileName,
    kReplaceFile,
    kNotStorable,
    kShownTextQuote,
    kVariableQuote,
    kEquationUnwritable,
    kSavedWithoutTitle,
    kIndexUnreadable,
    kIndexUnwritable,
    kEquationUnreadable,
    kHistorySetAside,
    kHistoryNotSetAside,
    kClearHistory,
    kHistoryNotCleared,
    kHelpMissing,
    kPpNoFileName,
    kPpNameOutside,
    kPpProgramFileName,
    kPpFileUnwritable,
    kValuesTooLarge,
    kBadVariable,
    kPpBadStep,
    kPpStepAway,
    kFinished,
    kFinishedWithoutResults,
    kTableFull,
    kChartUnsaved,
};

// A UTF-8 text as a QString.
QString text_of(std::string_view text);

// `message`'s text with "%1", "%2" … replaced by `parts` in one pass, so that a part that
// itself holds "%2" stays as it is.
QString filled(const WindowMessage& message, std::initializer_list<QString> parts = {});

// Shows a text of another layer (a file's failure, the engine's reason) under the title "エラー".
void show_error(const QString& text);

// Shows `message` in a message box (see platform::show_message), its parts filled in.
void show(const WindowMessage& message, std::initializer_list<QString> parts = {});

}  // namespace zarukusu::texts
