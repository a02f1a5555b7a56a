// What a pasted text types on the number keys: a number as the number reader takes one, written
// out in plain decimals, or a refusal.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "windows/assembly/pasted_number.h"

namespace zarukusu {
namespace {

using Refusal = PastedNumber::Refusal;

// One row of the table: name becomes the test's name, and keys defaults to empty, so refusal rows
// leave it out and the test checks that a refusal types no keys.
struct PasteCase {
  const char* name;
  const char* clipboard;
  Refusal refusal;
  const char* keys = "";
};

// gtest finds this overload by argument-dependent lookup and uses it to print a parameter in
// failure messages; only the case name is printed.
void PrintTo(const PasteCase& c, std::ostream* out) {
  *out << c.name;
}

class PastedNumberTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedNumberTest, TypesTheNumberOrRefusesTheText) {
  const PasteCase& c = GetParam();
  const QString clipboard = QString::fromUtf8(c.clipboard);
  const PastedNumber number = pasted_number(clipboard);
  EXPECT_EQ(number.refusal, c.refusal);
  EXPECT_EQ(number.keys, QString::fromUtf8(c.keys));
  // Accepted text is also checked against the number reader: NFKC turns full-width characters such
  // as "１２．５" into "12.5", trimming drops the surrounding blanks, and the keys must read to the
  // same number as that plain text.
  if (number.refusal == Refusal::None) {
    // The keys make the number the number reader reads from the text itself.
    const QString plain = clipboard.normalized(QString::NormalizationForm_KC).trimmed();
    EXPECT_EQ(text_to_number(number.keys.toStdString()), text_to_number(plain.toStdString()));
  }
}

// The limit is sixty keys: "1e59" gives a 1 and 59 zeros and is typed, "1e60" gives 61 and is
// refused. "1e-58" gives "0." and 58 decimals, sixty in all, while "1e-59" needs 61. A zero
// mantissa gives "0" whatever its exponent, yet the same huge exponent on 1 is TooLong.
const PasteCase kPasteCases[] = {
    {"Decimal", "12.5", Refusal::None, "12.5"},
    {"TypedAsItStands", "007.50", Refusal::None, "007.50"},
    {"PointFirst", ".5", Refusal::None, ".5"},
    {"PointLast", "5.", Refusal::None, "5."},
    {"SurroundingSpaceAndLineEnds", " \t12\r\n", Refusal::None, "12"},
    {"FullWidth", "１２．５", Refusal::None, "12.5"},
    {"Exponent", "1.5e3", Refusal::None, "1500"},
    {"ExponentWithPlusAndCapital", "1.5E+3", Refusal::None, "1500"},
    {"NegativeExponent", "2e-3", Refusal::None, "0.002"},
    {"ExponentInsideTheDigits", "12.34e1", Refusal::None, "123.4"},
    {"ExponentDropsSurplusZeros", "00.50e1", Refusal::None, "5"},
    {"ZeroWithAnyExponent", "0.0e99999999999999999999", Refusal::None, "0"},
    {"FullWidthExponent", "１Ｅ２", Refusal::None, "100"},
    {"SixtyKeys", "1e59", Refusal::None,
     "100000000000000000000000000000000000000000000000000000000000"},
    {"SixtySmallKeys", "1e-58", Refusal::None,
     "0.0000000000000000000000000000000000000000000000000000000001"},
    {"Empty", "", Refusal::NotANumber},
    {"Blank", "  \n", Refusal::NotANumber},
    {"NegativeSign", "-3", Refusal::NotANumber},
    {"PlusSign", "+3", Refusal::NotANumber},
    {"Letters", "abc", Refusal::NotANumber},
    {"TrailingText", "12kg", Refusal::NotANumber},
    {"TwoPoints", "1.2.3", Refusal::NotANumber},
    {"LonePoint", ".", Refusal::NotANumber},
    {"ExponentWithoutDigits", "1e", Refusal::NotANumber},
    {"ExponentWithSignOnly", "1e+", Refusal::NotANumber},
    {"ExponentWithoutMantissa", "e5", Refusal::NotANumber},
    {"ExponentAndText", "1e5x", Refusal::NotANumber},
    {"InnerSpace", "12 34", Refusal::NotANumber},
    {"DecimalComma", "1,5", Refusal::NotANumber},
    {"Hexadecimal", "0x10", Refusal::NotANumber},
    {"Expression", "1+2", Refusal::NotANumber},
    {"SixtyOneKeys", "1e60", Refusal::TooLong},
    {"TooSmall", "1e-59", Refusal::TooLong},
    {"ExponentBeyondAnyCount", "1e99999999999999999999", Refusal::TooLong},
    {"LongDigits", "12345678901234567890123456789012345678901234567890123456789012",
     Refusal::TooLong},
};

// The case names become the test names, so each must be unique and use only letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, PastedNumberTest, ::testing::ValuesIn(kPasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarukusu
