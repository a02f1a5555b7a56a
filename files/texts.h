#pragma once

// The files layer's own texts for the person, each once, UTF-8, as the windows' are in
// windows/messages.h; "%1", "%2" … stand for the parts filled in.

#include <QString>
#include <array>
#include <string_view>

namespace zarukusu::files {

// Another program holds a shared file for longer than a change waits.
inline constexpr std::string_view kFileInUseText =
    "ファイル「%1」は別のプログラムが使用中のため、変更できませんでした。"
    "しばらくしてからもう一度試してください。";

// A PP file that cannot be read: as a whole (the file's name, the reason), or at one record
// (the file's name, the record's number, the reason).
inline constexpr std::string_view kPpUnreadableText = "PPファイル「%1」を読めません：%2";
inline constexpr std::string_view kPpRecordUnreadableText =
    "PPファイル「%1」の%2番目のレコードを読めません：%3";

// Why the favourites file could not be read to its end: the reason part of the window's message.
inline constexpr std::string_view kFavouritesNotOpenedText = "開けません（%1）";
inline constexpr std::string_view kFavouritesNotReadText = "読み込めません（%1）";
inline constexpr std::string_view kFavouritesLineNotUtf8Text =
    "%1 行目が UTF-8 の文字列ではありません";
inline constexpr std::string_view kFavouritesLineUnreadableText = "%1 行目を読めません（%2）";

// A file whose last record was cut short (a crash in the middle of an append): the whole records
// before it are used, and this is said once (the file's name).
inline constexpr std::string_view kCutRecordDroppedText =
    "「%1」の最後の記録は途中で切れていたため、読み飛ばしました";

// What is said about a PP row that reached no result and has no reason of its own.
inline constexpr std::string_view kNoResultText = "結果がありません";

// Every text above, for the help's list of messages and for the tests.
inline constexpr std::array kFileTexts = {
    kFileInUseText,
    kPpUnreadableText,
    kPpRecordUnreadableText,
    kFavouritesNotOpenedText,
    kFavouritesNotReadText,
    kFavouritesLineNotUtf8Text,
    kFavouritesLineUnreadableText,
    kCutRecordDroppedText,
    kNoResultText,
};

// A text above as a QString, its parts still to be filled in with QString::arg.
inline QString text_of(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zarukusu::files
