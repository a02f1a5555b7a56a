#pragma once

// The tokens of the delimited record notation shared by its reader and writer.

namespace zarukusu::files::notation {

inline constexpr char kQuote = '"';
inline constexpr char kSeparator = ',';
inline constexpr const char* kTrue = "#TRUE#";
inline constexpr const char* kFalse = "#FALSE#";
inline constexpr const char* kLineEnd = "\r\n";

}  // namespace zarukusu::files::notation
