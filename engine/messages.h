#pragma once

#include <array>
#include <string_view>

namespace zarukusu {

// How the engine shows a message box: modal, warning icon, one OK; the engine resumes after OK.
class Messages {
 public:
  virtual ~Messages() = default;
  virtual void show(std::string_view title, std::string_view text) = 0;  // UTF-8
};

// The engine's own texts.
inline constexpr std::string_view kTitleError = "エラー";
inline constexpr std::string_view kTextDivideByZero = "０で除算しています";
inline constexpr std::string_view kTextLogNotPositive = "ログ内が負になります";
inline constexpr std::string_view kTextRootNegative = "ルート内が負になります";
inline constexpr std::string_view kTextInvalidValue = "不正な値が現れました";
inline constexpr std::string_view kTextBadExponentValue = "値が不正です";
inline constexpr std::string_view kTextOverflow = "値が大きすぎて計算できません";
inline constexpr std::string_view kTextNoSolution = "解が見つかりません";
inline constexpr std::string_view kTextShapeNotSolvable = "この形の式は解けません";
inline constexpr std::string_view kTextBrokenExpression = "式の記録が壊れています";

// Every text above, for the help's list of messages and for the tests.
inline constexpr std::array kEngineTexts = {
    kTextDivideByZero, kTextLogNotPositive,   kTextRootNegative,
    kTextInvalidValue, kTextBadExponentValue, kTextOverflow,
    kTextNoSolution,   kTextShapeNotSolvable, kTextBrokenExpression,
};

}  // namespace zarukusu
