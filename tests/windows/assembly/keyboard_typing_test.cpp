// Which keypad keys typed text presses, without a window: characters, words, and the keys that
// edit and end a word.

#include <gtest/gtest.h>

#include <QStringList>
#include <map>
#include <ostream>
#include <string>

#include "windows/assembly/keyboard_typing.h"

namespace zarukusu {
namespace {

// Records what typing presses. Variables are named by slot; `exponent` is what the window would
// answer for ")".
class RecordingKeypad : public TypingKeypad {
 public:
  // Each key name clicked is appended to pressed in order.
  void click(const QString& key) override { pressed << key; }
  // Names must match exactly; an unknown name gives nullopt, which makes the typing refuse the
  // word.
  std::optional<int> variable_slot(const QString& name) const override {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  }
  bool exponent_is_innermost() const override { return exponent; }
  // A refused word is recorded as one entry, "refused " followed by the word.
  void refuse_word(const QString& word) override { pressed << "refused " + word; }
  // Returns false unless a number is marked as being typed; otherwise it records "digit off".
  bool remove_last_digit() override {
    if (!number) return false;
    pressed << "digit off";
    return true;
  }

  QStringList pressed;
  std::map<QString, int> variables;
  bool exponent = false;
  bool number = false;  // a number is being typed
};

// "\n" is Enter, "\b" Backspace, "\x1b" Escape; "|" a click on another key (it ends the word
// first, and is recorded as "click" when it may act).
void type(KeyboardTyping& typing, RecordingKeypad& keypad, const QString& keys) {
  // Each character is fed on its own, so a word is built up one letter per call.
  for (const QChar c : keys) {
    switch (c.unicode()) {
      case u'\n':
        typing.enter(keypad);
        break;
      case u'\b':
        typing.backspace(keypad);
        break;
      case 0x1B:
        typing.escape(keypad);
        break;
      // "click" is recorded only when end_word reports the click may act; a refused word makes it
      // return false.
      case u'|':
        if (typing.end_word(keypad)) keypad.pressed << "click";
        break;
      default:
        typing.type(QString(c), keypad);
    }
  }
}

struct TypingCase {
  const char* name;
  const char* typed;
  const char* pressed;    // the keys pressed, separated by spaces ("refused w" as one)
  const char* word = "";  // still pending at the end
};

void PrintTo(const TypingCase& c, std::ostream* out) {
  *out << c.name;
}

class KeyboardTypingTest : public ::testing::TestWithParam<TypingCase> {};

// "sin" is deliberately also a variable (slot 3), so the cases can show when the function wins and
// when the variable does. word is what typing still holds unfinished.
TEST_P(KeyboardTypingTest, PressesTheKeysTheTextStandsFor) {
  const TypingCase& c = GetParam();
  RecordingKeypad keypad;
  keypad.variables = {{"a", 0}, {"x2", 1}, {"速度", 2}, {"sin", 3}};
  KeyboardTyping typing;
  type(typing, keypad, QString::fromUtf8(c.typed));
  EXPECT_EQ(keypad.pressed.join(' '), QString::fromUtf8(c.pressed));
  EXPECT_EQ(typing.word(), QString::fromUtf8(c.word));
}

// "^(" presses only para(5), whose caption already carries the bracket; a second bracket, or one
// after a space, is pressed as func(7). A word ended by an unknown-word refusal drops its ending
// key, such as "(", "+" or Enter.
const TypingCase kTypingCases[] = {
    {"Digits", "12.5", "command(1) command(2) command(10) command(5)"},
    {"Operators", "+-*/×÷−", "para(3) para(4) para(1) para(2) para(1) para(2) para(4)"},
    {"FullWidthFormsReadAsTheirPlainOnes", "１．＋－＊／＾（）＝",
     "command(1) command(10) para(3) para(4) para(1) para(2) para(5) func(8) Command3"},
    {"BracketsAndRoot", "(√)", "func(7) func(9) func(8)"},
    {"ThePowersBracketIsTakenByIt", "2^(3", "command(2) para(5) command(3)"},
    {"OnlyTheFirstBracketAfterAPower", "^((", "para(5) func(7)"},
    {"ABracketNotRightAfterThePower", "^ (", "para(5) func(7)"},
    {"ARefusedWordTakesItsEndingKey", "^zz(", "para(5) refused zz"},
    {"EqualsAndEnter", "=\n", "Command3 Command2"},
    {"BackspaceAndEscapeWithNoWord", "\b\x1b", "Command5 Command1"},
    {"SpaceAndUnknownCharactersPressNothing", " !@_", ""},
    {"FunctionsByNameAnyCase", "sin(COS(Tanh(asin(sqrt(ln(",
     "func(1) func(2) func(15) func(10) func(9) func(5)"},
    {"FunctionNameEndedByAnotherKeyOpensIt", "sqrt 2", "func(9) command(2)"},
    {"FunctionNameEndedByEnter", "exp\n", "func(6) Command2"},
    {"VariableEndedByAnOperator", "a+", "kou(0) para(3)"},
    {"VariableEndedByABracket", "a(", "kou(0) func(7)"},
    {"VariableEndedByEnter", "a\n", "kou(0) Command2"},
    {"VariableEndedByAPower", "a^(2", "kou(0) para(5) command(2)"},
    {"VariableWithDigits", "x2*", "kou(1) para(1)"},
    {"JapaneseVariable", "速度=", "kou(2) Command3"},
    {"VariableNamesMatchExactly", "A+", "refused A"},
    {"AFunctionBracketWinsOverAVariable", "sin(", "func(1)"},
    {"AVariableWinsOtherwise", "sin+", "kou(3) para(3)"},
    {"UnknownWordIsRefusedWithItsEndingKey", "ab+3", "refused ab command(3)"},
    {"UnknownWordEndedByEnterCommitsNothing", "q\n", "refused q"},
    {"DigitsBeforeALetterAreNumbers", "2a+", "command(2) kou(0) para(3)"},
    {"BackspaceEditsTheWord", "ax\b+", "kou(0) para(3)"},
    {"BackspaceEmptiesTheWordThenStepsBack", "a\b\b", "Command5"},
    {"EscapeDropsTheWordOnly", "3ab\x1b+", "command(3) para(3)"},
    {"AClickEndsTheWord", "a|", "kou(0) click"},
    {"AClickAfterARefusedWordDoesNotAct", "zz|", "refused zz"},
    {"AWordStillBeingTyped", "3+si", "command(3) para(3)", "si"},
    {"LettersOfCompatibilityFormsAreNormalised", "ｓｉｎ(", "func(1)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardTypingTest, ::testing::ValuesIn(kTypingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ")" presses para(6) while the exponent is innermost and func(8) otherwise.
TEST(KeyboardTypingCloseTest, ClosesThePowerOnlyWhenItsExponentIsInnermost) {
  RecordingKeypad keypad;
  KeyboardTyping typing;
  keypad.exponent = true;
  typing.type(")", keypad);
  keypad.exponent = false;
  typing.type(")", keypad);
  EXPECT_EQ(keypad.pressed, QStringList({"para(6)", "func(8)"}));
}

// "⑫" normalises to the two characters "1" and "2", hence two digit keys from one call.
TEST(KeyboardTypingCloseTest, OneKeyMayTypeSeveralCharacters) {
  RecordingKeypad keypad;
  KeyboardTyping typing;
  // A compatibility character stands for several plain ones.
  typing.type(QStringLiteral("⑫"), keypad);
  EXPECT_EQ(keypad.pressed, QStringList({"command(1)", "command(2)"}));
}

// Looking a name up in upper case must give back its code, so the lookup ignores case. Codes 7 and
// 8, the "(" and ")" keys in Frame3, have no name; every other code from 1 to 15 has exactly one.
TEST(TypedFunctionTest, EveryFunctionKeyHasOneName) {
  std::map<int, int> names_per_code;
  for (const TypedFunction& function : kTypedFunctions) {
    ++names_per_code[function.code];
    EXPECT_EQ(typed_function(QString::fromUtf8(function.name).toUpper()), function.code);
  }
  // Every function key but "(" and ")".
  for (int code = 1; code <= 15; ++code) {
    EXPECT_EQ(names_per_code[code], code == 7 || code == 8 ? 0 : 1) << code;
  }
  EXPECT_FALSE(typed_function("sinus"));
  EXPECT_FALSE(typed_function(""));
}

}  // namespace
// With a number being typed and no word pending, Backspace calls remove_last_digit. Once "abc" is
// pending it loses "c" instead, and "ab" names slot 0.
TEST(KeyboardTypingBackspaceTest, TakesADigitOffANumberButALetterOffAWord) {
  KeyboardTyping typing;
  RecordingKeypad keypad;
  keypad.number = true;
  keypad.variables = {{"ab", 0}};
  type(typing, keypad, "\b");
  EXPECT_EQ(keypad.pressed, QStringList{"digit off"});
  keypad.pressed.clear();
  // A word being spelt out loses its letter first, whatever came before it.
  type(typing, keypad, "abc\b+");
  EXPECT_EQ(keypad.pressed, (QStringList{"kou(0)", "para(3)"}));
}

}  // namespace zarukusu
