// A continuous run refuses a step it cannot run with, says what to change, and writes nothing.

#include <QDir>
#include <ostream>
#include <vector>

#include "windows/pp/pp_test.h"

namespace zarukusu {
namespace {

using testing::ShownMessage;

const char* const kBadStep = "刻み幅には０以外の数を入力してください";
const char* const kStepAway = "この刻み幅では終了値に近づきません。刻み幅の符号を変えてください";

struct BadStep {
  const char* name;
  const char* start;
  const char* end;
  const char* step;
  const char* message;
};

void PrintTo(const BadStep& c, std::ostream* out) {
  *out << c.name;
}

class PpStepRefusal : public testing::PpTest, public ::testing::WithParamInterface<BadStep> {};

TEST_P(PpStepRefusal, SaysWhatToChangeAndWritesNothing) {
  const BadStep& c = GetParam();
  set_up_line();
  // A variable chosen in the window, not with "変数": a run would go on with it after a warning.
  choose(0);
  continuous("table", c.start, c.end, c.step);
  go();

  // The refusal comes alone, before the warning about the variable.
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{"エラー", c.message}}));
  EXPECT_TRUE(QDir::current().isEmpty());
  EXPECT_TRUE(history().isEmpty());
  expect_windows_back();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PpStepRefusal,
    ::testing::Values(BadStep{"Empty", "1", "2", "", kBadStep},
                      BadStep{"Zero", "0", "1", "0", kBadStep},
                      BadStep{"ZeroWithDecimals", "0", "1", "0.0", kBadStep},
                      BadStep{"NotANumber", "0", "1", "abc", kBadStep},
                      BadStep{"FullWidthZero", "0", "1", "０", kBadStep},
                      BadStep{"DownwardStepUpwardRange", "0", "1", "-1", kStepAway},
                      BadStep{"UpwardStepDownwardRange", "2", "1", "1", kStepAway},
                      // Start and end read as numbers too: 1 down to 0 by a positive step.
                      BadStep{"FullWidthUpwardStepDownwardRange", "１", "０", "０．５", kStepAway}),
    [](const ::testing::TestParamInfo<BadStep>& info) { return info.param.name; });

}  // namespace
}  // namespace zarukusu
