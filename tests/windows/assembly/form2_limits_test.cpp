// Keys that would need a term label, display cell, group slot or fraction record past the last
// one are refused before they change anything, and the window stays usable.

#include <ostream>
#include <string>

#include "windows/assembly/assembly_test.h"

namespace zarukusu::testing {
namespace {

struct LimitCase {
  const char* name;
  Keys keys;    // accepted, up to the limit
  Key refused;  // the key past it
};

// Cases are named by their names in test output.
void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2LimitTest : public AssemblyTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Form2LimitTest, KeyPastTheLimitIsRefusedAndChangesNothing) {
  const LimitCase& c = GetParam();
  press(c.keys);
  ASSERT_TRUE(messages.empty());
  const std::string before = dump();

  press(c.refused);
  const std::vector<ShownMessage> refused = {{"エラー", "これ以上入力できません"}};
  EXPECT_EQ(messages, refused);
  EXPECT_EQ(dump(), before);

  // Still usable: one step back works and reports nothing.
  click("Command5");
  EXPECT_NE(dump(), before);
  EXPECT_EQ(messages.size(), 1u);
}

const LimitCase kLimitCases[] = {
    // Twenty terms in one cell: term label 21 does not exist.
    {"TermLabel", keys({repeat(keys({number("1"), {kTimes}}), 19), number("1")}), kTimes},
    // Twenty terms ending in cell 19: the commit needs cell 20 after it.
    {"TermLabelInTheLastCell", keys({repeat(keys({number("1"), {kPlus}}), 19), number("1")}),
     kPlus},
    // An operator after a closing bracket takes two cells: 18 + 2 passes cell 19.
    {"DisplayCell",
     keys({repeat(keys({{kSin}, number("1"), {kClose, kPlus}}), 9), {kSin}, number("1"), {kClose}}),
     kPlus},
    {"OpenGroups", repeat({kOpen}, 20), kOpen},
    {"ClosedGroupsCountToo",
     keys({repeat({kOpen}, 20), number("1"), repeat({kClose}, 20), {kPlus}}), kSin},
    // Nineteen denominators closed by a bracket each, in twenty terms: the key that would end
    // the last one and start term 21 writes no record.
    {"AfterAChainOfFractionsByAnOperator",
     keys({number("1"), repeat(keys({{kDivide, kSin}, number("1"), {kClose}}), 19)}), kPlus},
    {"AfterAChainOfFractionsByASecondDivision",
     keys({number("1"), repeat(keys({{kDivide, kSin}, number("1"), {kClose}}), 19)}), kDivide},
};

INSTANTIATE_TEST_SUITE_P(Limits, Form2LimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form2LimitTest, LastTermAndLastCellAreStillAccepted) {
  press(keys({repeat(keys({number("1"), {kPlus}}), 19), number("7")}));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(record().buffer.term_count, 20);
  EXPECT_EQ(form2().state().cur_cell, 19);
  EXPECT_EQ(term(20).text(), "7");
  EXPECT_EQ(record().buffer.term_value[20], 7);
}

}  // namespace
}  // namespace zarukusu::testing
