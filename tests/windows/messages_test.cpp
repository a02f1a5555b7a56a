// The windows' message catalogue: parts filled in once, and every message titled as a box is.

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "windows/messages.h"

namespace zarukusu::texts {
namespace {

TEST(WindowMessagesTest, PartsAreFilledInOnePassInTheirOwnPlaces) {
  constexpr WindowMessage two_parts{kError, "「%2」と「%1」"};
  // A part that holds a placeholder itself stays as typed.
  EXPECT_EQ(filled(two_parts, {QStringLiteral("a%2"), QStringLiteral("b%1")}),
            QStringLiteral("「b%1」と「a%2」"));
  // A placeholder without a part, and a lone "%", are left as they stand.
  EXPECT_EQ(filled(two_parts, {QStringLiteral("x")}), QStringLiteral("「%2」と「x」"));
  EXPECT_EQ(filled({kError, "100%"}, {}), QStringLiteral("100%"));
  EXPECT_EQ(filled(kHelpMissing, {QStringLiteral("/a/help.txt")}),
            QStringLiteral("ファイルが見つかりません：「/a/help.txt」"));
}

TEST(WindowMessagesTest, EveryMessageHasABoxTitleAndADistinctText) {
  const std::set<std::string_view> titles{kError, kConfirm, kStopped};
  std::set<std::string_view> seen;
  for (const WindowMessage& message : kWindowMessages) {
    EXPECT_TRUE(titles.contains(message.title)) << message.text;
    EXPECT_TRUE(seen.insert(message.text).second) << "listed twice: " << message.text;
  }
}

}  // namespace
}  // namespace zarukusu::texts
