// The end of a run names the values of its rows that reached no result.

#include <ostream>
#include <vector>

#include "windows/pp/pp_test.h"

namespace zarukusu {
namespace {

using testing::ShownMessage;

class PpWithoutResultTest : public testing::PpTest {
 protected:
  // a = x × x with x the unknown and a picked with "変数": no real root for a below 0.
  void set_up_square() {
    define(0, "a", 0);
    define(1, "x", 0);
    set_equation("a", "x * x");
    offer_unknown(1);
  }
};

struct RangeCase {
  const char* name;
  const char* start;
  const char* end;
  const char* step;
  const char* closing;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
  *out << c.name;
}

class PpRowsWithoutResult : public PpWithoutResultTest,
                            public ::testing::WithParamInterface<RangeCase> {};

// Only the last box, the closing one, is compared; the boxes shown before it are not checked here.
TEST_P(PpRowsWithoutResult, ClosingMessageListsTheirValues) {
  const RangeCase& c = GetParam();
  set_up_square();
  continuous("roots", c.start, c.end, c.step);
  click("Command6");
  go();
  // This stops the test before back() is called on an empty list.
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), (ShownMessage{"確認", c.closing}));
}

// With a = x × x, every negative a has no root, so its value is listed. For example, -1.5 to 0 by
// 0.5 gives four rows, and the three below zero are named, joined by "、". Past ten values, the
// list stops at the first ten and ends in "…".
INSTANTIATE_TEST_SUITE_P(
    Ranges, PpRowsWithoutResult,
    ::testing::Values(RangeCase{"EveryRowAnswered", "0", "2", "1", "終了しました"},
                      RangeCase{"BelowZero", "-2", "2", "1",
                                "終了しました。結果の出なかった行があります：-2、-1"},
                      RangeCase{"Fractions", "-1.5", "0", "0.5",
                                "終了しました。結果の出なかった行があります：-1.5、-1、-0.5"},
                      RangeCase{"TenListed", "-10", "0", "1",
                                "終了しました。結果の出なかった行があります："
                                "-10、-9、-8、-7、-6、-5、-4、-3、-2、-1"},
                      RangeCase{"MoreThanTenCutShort", "-12", "0", "1",
                                "終了しました。結果の出なかった行があります："
                                "-12、-11、-10、-9、-8、-7、-6、-5、-4、-3、…"}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(PpWithoutResultTest, OnePointRunNamesItsValueAsTheFileHoldsIt) {
  set_up_square();
  // The full-width "－１．０" is read as -1. The file holds it as -1 with an empty text as the result,
  // and the closing box names it as written there, not as typed.
  one_point("roots", "－１．０");
  click("Command6");
  go();
  EXPECT_EQ(file("roots.pp"), lines({R"("p1",-1,"")"}));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(),
            (ShownMessage{"確認", "終了しました。結果の出なかった行があります：-1"}));
}

}  // namespace
}  // namespace zarukusu
