// The keyboard on the assembly window: typed text against the same keys clicked, words for
// functions and variables, the ")" of a power, layouts, a focused button, the keys' tips, and
// pasting a number.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRect>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "files/history_file.h"
#include "windows/calculation/form1.h"
#include "windows/messages.h"
#include "windows/variables/variables_test.h"

namespace zarukusu::testing {
namespace {

QString unknown_word(const QString& word) {
  return texts::filled(texts::kUnknownWord, {word});
}

class Form2KeyboardTest : public VariablesTest {
 protected:
  void SetUp() override {
    VariablesTest::SetUp();
    name_variables(program());
  }
  void TearDown() override {
    clicked_.reset();
    VariablesTest::TearDown();
  }

  // The same variables in every Program of a case: a = 2.5, b = 4, 速度 = 3.
  static void name_variables(Program& p) {
    const QString names[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("速度")};
    const float values[] = {2.5f, 4, 3};
    for (int v = 0; v < 3; ++v) {
      p.form2().set_variable_name(v, names[v]);
      p.record().var_value[static_cast<std::size_t>(v)] = values[v];
    }
  }

  // A second Program, on which the keys are clicked with the mouse.
  Program& clicked() {
    if (!clicked_) {
      // A start of its own: not the history the typing program left in the folder.
      QFile::remove(QString::fromUtf8(files::kHistoryFile));
      clicked_ = std::make_unique<Program>();
      name_variables(*clicked_);
      clicked_->form2().show();
    }
    return *clicked_;
  }

  // Clicks keys by their object names, separated by spaces; "#12.5" stands for the number keys
  // of 12.5.
  static void click_keys(Program& p, const QString& names) {
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts)) {
      if (name.startsWith('#')) {
        for (const QChar c : name.mid(1)) {
          testing::click(
              element<QAbstractButton>(p.form2(), "command", c == u'.' ? 10 : c.digitValue()));
        }
      } else {
        testing::click(control<QAbstractButton>(p.form2(), name));
      }
    }
  }

  // What a person sees of the expression in both windows, and what the record holds.
  static std::string seen(Program& p) {
    std::ostringstream out;
    out << dump(p);
    Form1& form1 = p.form1();
    for (const char* side : {"L_keisu", "R_keisu"}) {
      out << side << ':';
      for (int i = 0; i < kCells; ++i) {
        const auto& cell = element<QLabel>(form1, side, i);
        out << " [" << cell.text().toStdString() << (cell.isHidden() ? "" : "*") << ']';
      }
      out << '\n';
    }
    out << "history: " << lines_of(control<QListWidget>(form1, "List2")).join('|').toStdString()
        << "\nleft " << +p.record().left.term_count << " right " << +p.record().right.term_count
        << '\n';
    for (int i = 1; i <= kMaxTerms; ++i) {
      out << p.record().left.term_value[i] << ',' << p.record().left.term_op[i] << ','
          << p.record().left.term_var[i] << ' ' << p.record().right.term_value[i] << ','
          << p.record().right.term_op[i] << ',' << p.record().right.term_var[i] << '\n';
    }
    return out.str();
  }

  QLabel& typed_word_label() { return control<QLabel>(form2(), "TypedWord"); }

  // Types on the window as a person with no key focused would.
  void type(const QString& keys) { type_keys(form2(), keys); }

 private:
  std::unique_ptr<Program> clicked_;
};

struct TypedCase {
  const char* name;
  const char* typed;    // "\n" Enter, "\b" Backspace, "\x1b" Escape
  const char* clicked;  // object names, "#12" for number keys
  const char* refused_words = "";
};

void PrintTo(const TypedCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2TypedLikeClickedTest : public Form2KeyboardTest,
                                  public ::testing::WithParamInterface<TypedCase> {};

TEST_P(Form2TypedLikeClickedTest, TypedKeysDoWhatTheirClicksDo) {
  const TypedCase& c = GetParam();
  type(QString::fromUtf8(c.typed));
  const std::vector<ShownMessage> typed_messages = std::exchange(messages, {});
  click_keys(clicked(), QString::fromUtf8(c.clicked));

  EXPECT_EQ(seen(program()), seen(clicked()));
  EXPECT_TRUE(form2().typed_word().isEmpty());
  // The clicks' own refusals, and a refusal for each unknown word.
  std::vector<ShownMessage> expected;
  for (const QString& word : QString::fromUtf8(c.refused_words).split(' ', Qt::SkipEmptyParts)) {
    expected.push_back({"エラー", unknown_word(word)});
  }
  std::vector<ShownMessage> others;
  for (const ShownMessage& m : typed_messages) {
    if (m.text.startsWith("「") && m.text.endsWith("という関数も変数もありません")) {
      EXPECT_FALSE(expected.empty()) << m.text.toStdString();
      if (!expected.empty()) {
        EXPECT_EQ(m, expected.front());
        expected.erase(expected.begin());
      }
    } else {
      others.push_back(m);
    }
  }
  EXPECT_TRUE(expected.empty()) << "a word was not refused";
  EXPECT_EQ(others, messages);
}

const TypedCase kTypedCases[] = {
    {"NumbersAndOperators", "12.5+3*4-6/2", "#12.5 para(3) #3 para(1) #4 para(4) #6 para(2) #2"},
    {"FullWidthAndOtherSigns", "１２＋３×４÷５－６",
     "#12 para(3) #3 para(1) #4 para(2) #5 para(4) #6"},
    {"SecondPointEndsTheNumber", "1.2.3*2", "#1.2.3 para(1) #2"},
    {"DivisionsInARow", "6/2/3+1", "#6 para(2) #2 para(2) #3 para(3) #1"},
    {"BracketsInAFraction", "2*(3+4)/5", "#2 para(1) func(7) #3 para(3) #4 func(8) para(2) #5"},
    {"PowerTakesItsBracket", "2^(3)+1", "#2 para(5) #3 para(6) para(3) #1"},
    {"PowerWithoutItsBracket", "2^3)*4", "#2 para(5) #3 para(6) para(1) #4"},
    {"GroupInsideAnExponent", "2^((1+2)*3)",
     "#2 para(5) func(7) #1 para(3) #2 func(8) para(1) #3 para(6)"},
    {"ExponentInsideAGroup", "(1+2^3))*2",
     "func(7) #1 para(3) #2 para(5) #3 para(6) func(8) para(1) #2"},
    {"FunctionInsideAnExponent", "2^sin(30))+1",
     "#2 para(5) func(1) #30 func(8) para(6) para(3) #1"},
    {"GroupOpenedInThePowersBase", "sin(2^3))", "func(1) #2 para(5) #3 para(6) func(8)"},
    {"PowerInsideAnExponent", "2^(3^(4))", "#2 para(5) #3 para(5) #4 para(6) para(6)"},
    {"FunctionsByName", "sin(30)+COS(60)*Tanh(1)-asin(.5)",
     "func(1) #30 func(8) para(3) func(2) #60 func(8) para(1) func(15) #1 func(8) para(4) "
     "func(10) #.5 func(8)"},
    {"SquareRoots", "sqrt(2)+√3)", "func(9) #2 func(8) para(3) func(9) #3 func(8)"},
    {"FunctionNameEndedByASpace", "sqrt 2)", "func(9) #2 func(8)"},
    {"Variables", "a*b+速度/2", "kou(0) para(1) kou(1) para(3) kou(2) para(2) #2"},
    {"VariableInAFunction", "sin(a)", "func(1) kou(0) func(8)"},
    {"SpaceEndsAWord", "a 3", "kou(0) #3"},
    // Typed BackSpace in a number takes its last digit off; the last one goes as "一つ戻る"
    // takes the number; with no number being typed it is "一つ戻る".
    {"BackspaceTakesADigitOff", "3+45\b\b7", "#3 para(3) #4 Command5 #7"},
    {"BackspaceKeepsThePoint", "12.5\b*2", "#12. para(1) #2"},
    {"BackspaceInAFunction", "sin(123\b\b)", "func(1) #1 func(8)"},
    {"BackspaceEmptiesTheNumberThenStepsBack", "3+4\b\b", "#3 para(3) #4 Command5 Command5"},
    {"BackspaceAfterAnOperatorStepsBack", "3+\b4", "#3 para(3) Command5 #4"},
    {"EscapeClears",
     "3+4\x1b"
     "5",
     "#3 para(3) #4 Command1 #5"},
    {"EqualsAndEnterCommit", "1+2=a*4\n", "#1 para(3) #2 Command3 kou(0) para(1) #4 Command2"},
    // E = m·v^(2)/2 of the manual, without the mouse.
    {"AWholeEquation", "b=a*速度^2)/2\n",
     "kou(1) Command3 kou(0) para(1) kou(2) para(5) #2 para(6) para(2) #2 Command2"},
    {"EnterEndsAWord", "2*b\n", "#2 para(1) kou(1) Command2"},
    {"WordEditedWithBackspace", "3+ax\b*2", "#3 para(3) kou(0) para(1) #2"},
    {"WordDroppedWithEscape",
     "3+ab\x1b"
     "4",
     "#3 para(3) #4"},
    {"UnknownWordTakesItsEndingKey", "3+xyz*2", "#3 para(3) #2", "xyz"},
    {"UnknownWordEndedByEnterCommitsNothing", "3+q\n", "#3 para(3)", "q"},
    {"DigitsAfterLettersBelongToTheWord", "a2+1", "#1", "a2"},
    {"TheKeysOwnRefusalsHold", "(1)2)", "func(7) #1 func(8) #2 func(8)"},
    {"DisabledNumberKeyDoesNothing", "2^3)4", "#2 para(5) #3 para(6) #4"},
    {"DisabledButtonsDoNothing", "\b1=2=", "Command5 #1 Command3 #2 Command3"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Form2TypedLikeClickedTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The ")" of a power against the ")" of a group, read where a person sees them.
TEST_F(Form2KeyboardTest, ClosingBracketClosesWhatIsInnermost) {
  type("2^((1+2)");
  EXPECT_EQ(record().buffer.group_count, 1);  // the group inside the exponent closed
  EXPECT_EQ(form2().state().in_exponent, kTrue);
  type("*3)");
  EXPECT_EQ(form2().state().in_exponent, kFalse);  // then the power ended
  EXPECT_EQ(operator_label(4).text(), ")");
  EXPECT_TRUE(messages.empty());

  type("\x1b(1+2^3)");
  EXPECT_EQ(form2().state().in_exponent, kFalse);
  EXPECT_EQ(record().buffer.group_count, 0);  // the power ended inside the open group
  type(")");
  EXPECT_EQ(record().buffer.group_count, 1);
  EXPECT_EQ(term(4).text(), ")");
  EXPECT_TRUE(messages.empty());
}

// A typed name is the variable's key: after a power's end it is refused, and the key that ended
// the name still acts.
TEST_F(Form2KeyboardTest, VariableNameAfterAPowerEndIsRefused) {
  type("2^3)a*a ");
  const std::vector<ShownMessage> refusal = {
      {"エラー", "閉じた括弧の後には、先に演算子を入力してください"}};
  EXPECT_EQ(messages, refusal);
  EXPECT_TRUE(term(3).text().isEmpty());
  EXPECT_EQ(record().buffer.term_var[3], 0);
  EXPECT_EQ(record().buffer.term_op[3], kOpMultiply);
  EXPECT_EQ(term(4).text(), "a");
  EXPECT_EQ(record().buffer.term_var[4], 1);
}

TEST_F(Form2KeyboardTest, TheWordBeingTypedIsShownUntilItEnds) {
  QLabel& label = typed_word_label();
  EXPECT_TRUE(label.text().isEmpty());
  type("3+as");
  EXPECT_EQ(label.text(), "入力中: as");
  EXPECT_EQ(term(2).text(), "");  // nothing placed yet
  type("\b");
  EXPECT_EQ(label.text(), "入力中: a");
  type("+");
  EXPECT_TRUE(label.text().isEmpty());
  EXPECT_EQ(term(2).text(), "a");
  type("zz");
  EXPECT_EQ(label.text(), "入力中: zz");
  type("\x1b");
  EXPECT_TRUE(label.text().isEmpty());
  EXPECT_EQ(term(3).text(), "");  // Escape dropped the word, not the expression
  EXPECT_EQ(term(1).text(), "3");
  type("qq\n");
  EXPECT_TRUE(label.text().isEmpty());
  EXPECT_EQ(messages, std::vector<ShownMessage>({{"エラー", unknown_word("qq")}}));
}

TEST_F(Form2KeyboardTest, TheWordsLabelLiesInTheFreeSpaceAboveTheKeys) {
  QLabel& label = typed_word_label();
  EXPECT_TRUE(label.isVisible());
  const QWidget& client = client_area(form2());
  EXPECT_EQ(label.parentWidget(), &client);
  const QRect place = label.geometry();
  EXPECT_TRUE(client.rect().contains(place));
  for (QWidget* other : client.findChildren<QWidget*>()) {
    if (other == &label || !other->isVisible() || other->isAncestorOf(&label)) continue;
    const QRect other_place(other->mapTo(&client, QPoint(0, 0)), other->size());
    EXPECT_FALSE(place.intersects(other_place)) << other->objectName().toStdString();
  }
}

TEST_F(Form2KeyboardTest, AClickEndsAWordBeingTyped) {
  type("2*a");
  click("para(3)");
  EXPECT_EQ(term(2).text(), "a");
  EXPECT_EQ(operator_label(2).text(), "＋");
  EXPECT_TRUE(typed_word_label().text().isEmpty());

  // A refused word takes the click with it, as it takes a typed key.
  type("zz");
  const std::string before = dump();
  click("command(5)");
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(messages, std::vector<ShownMessage>({{"エラー", unknown_word("zz")}}));
  EXPECT_TRUE(form2().typed_word().isEmpty());
  click("command(5)");
  EXPECT_EQ(term(3).text(), "5");
}

// The keys of a focused button are the keypad's: Space does not click it, Enter commits.
TEST_F(Form2KeyboardTest, AFocusedButtonDoesNotTakeEnterOrSpace) {
  QAbstractButton& clear = button("Command1");
  type_keys(clear, "12 ");
  EXPECT_EQ(term(1).text(), "12");  // "式を消す" was not clicked
  type_keys(button("command(7)"), " \n");
  EXPECT_EQ(element<QLabel>(program().form1(), "R_keisu", 0).text(), "12");
  EXPECT_FALSE(button("Command2").isEnabled());
  type_keys(element<QAbstractButton>(form2(), "kou", 1),
            "3\x1b"
            "4");
  EXPECT_EQ(term(1).text(), "4");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form2KeyboardTest, TheKeypadTakesItsKeysBeforeAnyShortcut) {
  QAbstractButton& focused = button("command(7)");
  const auto taken = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent override_event(QEvent::ShortcutOverride, key, modifiers, text);
    override_event.ignore();
    QApplication::sendEvent(&focused, &override_event);
    return override_event.isAccepted();
  };
  EXPECT_TRUE(taken(Qt::Key_Space, Qt::NoModifier, " "));
  EXPECT_TRUE(taken(Qt::Key_Return, Qt::NoModifier, "\r"));
  EXPECT_TRUE(taken(Qt::Key_Plus, Qt::ShiftModifier, "+"));
  EXPECT_TRUE(taken(Qt::Key_V, Qt::ControlModifier, "\x16"));  // paste
  // Ctrl or Alt alone are left to shortcuts and menu mnemonics.
  EXPECT_FALSE(taken(Qt::Key_S, Qt::ControlModifier, "\x13"));
  EXPECT_FALSE(taken(Qt::Key_M, Qt::AltModifier, "m"));
  EXPECT_FALSE(taken(Qt::Key_Tab, Qt::NoModifier, "\t"));
}

// The same text on other layouts and from the numeric keypad: each event after "2×", against
// the key it stands for clicked after "2×".
struct LayoutCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  const char* clicked;  // the key it stands for; empty: none
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2KeyboardLayoutTest : public Form2KeyboardTest,
                                public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Form2KeyboardLayoutTest, TheTextDecidesNotTheKeyCode) {
  const LayoutCase& c = GetParam();
  type("2*");
  press_typed_key(form2(), c.key, QString::fromUtf8(c.text), c.modifiers);
  click_keys(clicked(), QStringLiteral("#2 para(1) ") + QString::fromUtf8(c.clicked));
  EXPECT_EQ(seen(program()), seen(clicked()));
  EXPECT_TRUE(messages.empty());
}

const LayoutCase kLayoutCases[] = {
    {"BracketAsShift8", Qt::Key_ParenLeft, Qt::ShiftModifier, "(", "func(7)"},
    {"BracketWithTheDigitsCode", Qt::Key_8, Qt::ShiftModifier, "(", "func(7)"},
    {"BracketAsShift9", Qt::Key_9, Qt::ShiftModifier, "(", "func(7)"},
    {"CaretOfItsOwn", Qt::Key_AsciiCircum, Qt::NoModifier, "^", "para(5)"},
    {"CaretAsShift6", Qt::Key_6, Qt::ShiftModifier, "^", "para(5)"},
    {"CaretWithAltGr", Qt::Key_AsciiCircum, Qt::ControlModifier | Qt::AltModifier, "^", "para(5)"},
    {"KeypadDigit", Qt::Key_7, Qt::KeypadModifier, "7", "command(7)"},
    {"KeypadPoint", Qt::Key_Period, Qt::KeypadModifier, ".", "command(10)"},
    {"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, "+", "para(3)"},
    {"KeypadAsterisk", Qt::Key_Asterisk, Qt::KeypadModifier, "*", "para(1)"},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", "Command2"},
    {"PlusAsShiftSemicolon", Qt::Key_Semicolon, Qt::ShiftModifier, "+", "para(3)"},
    {"FullWidthDigit", Qt::Key_unknown, Qt::NoModifier, "１", "command(1)"},
    {"FullWidthPlus", Qt::Key_unknown, Qt::NoModifier, "＋", "para(3)"},
    {"FullWidthBracket", Qt::Key_unknown, Qt::NoModifier, "（", "func(7)"},
    {"MinusSign", Qt::Key_unknown, Qt::NoModifier, "−", "para(4)"},
    {"CtrlWithADigitTypesNothing", Qt::Key_7, Qt::ControlModifier, "7", ""},
    {"AltWithADigitTypesNothing", Qt::Key_7, Qt::AltModifier, "7", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, Form2KeyboardLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every key's tip names what to type for it; typing that does what a click does.
TEST_F(Form2KeyboardTest, EveryKeySaysWhatToTypeForIt) {
  const std::pair<const char*, const char*> tips[] = {
      {"command(0)", "キーボード: 0"},
      {"command(7)", "キーボード: 7"},
      {"command(10)", "キーボード: ."},
      {"para(1)", "キーボード: * または ×"},
      {"para(2)", "キーボード: / または ÷"},
      {"para(3)", "キーボード: +"},
      {"para(4)", "キーボード: -"},
      {"para(5)", "キーボード: ^"},
      {"para(6)", "キーボード: ) （指数を閉じるとき）"},
      {"func(7)", "キーボード: ("},
      {"func(8)", "キーボード: ) （括弧を閉じるとき）"},
      {"func(9)", "キーボード: sqrt( または √"},
      {"func(1)", "キーボード: sin("},
      {"func(10)", "キーボード: asin("},
      {"func(13)", "キーボード: sinh("},
      {"Command1", "キーボード: Esc"},
      {"Command5", "キーボード: BackSpace"},
      {"Command3", "キーボード: ="},
      {"Command2", "キーボード: Enter"},
  };
  for (const auto& [name, tip] : tips) {
    EXPECT_EQ(button(name).toolTip(), QString::fromUtf8(tip)) << name;
  }

  // Each alternative of each tip typed after "式を消す", against the key clicked after it. The
  // two closing keys depend on what is open (ClosingBracketClosesWhatIsInnermost).
  std::vector<QString> keys;
  for (int i = 0; i <= 10; ++i) keys.push_back(element_name("command", i));
  for (int i = kOpMultiply; i <= kOpPowerStart; ++i) keys.push_back(element_name("para", i));
  for (int i = kFnSin; i <= kFnTanh; ++i) {
    if (i != kFnClose) keys.push_back(element_name("func", i));
  }
  const QString prefix = QStringLiteral("キーボード: ");
  for (const QString& key : keys) {
    const QString tip = control<QAbstractButton>(form2(), key).toolTip();
    ASSERT_TRUE(tip.startsWith(prefix)) << key.toStdString();
    for (const QString& typed : tip.mid(prefix.size()).split(QStringLiteral(" または "))) {
      SCOPED_TRACE(key.toStdString() + " typed as " + typed.toStdString());
      type("\x1b" + typed);
      click_keys(clicked(), "Command1 " + key);
      EXPECT_EQ(dump(program()), dump(clicked()));
    }
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form2KeyboardTest, VariableKeysSayTheirNamesAsTheyChange) {
  EXPECT_EQ(key(0).toolTip(), "キーボード: a");
  EXPECT_EQ(key(2).toolTip(), "キーボード: 速度");
  EXPECT_TRUE(key(3).toolTip().isEmpty());
  form2().set_variable_name(0, "x");
  EXPECT_EQ(key(0).toolTip(), "キーボード: x");
  form2().show_variable_key_name(3, "v0");  // as an opened equation names its keys
  EXPECT_EQ(key(3).toolTip(), "キーボード: v0");
  form2().set_variable_name(2, {});
  EXPECT_TRUE(key(2).toolTip().isEmpty());

  type("x+v0*");
  EXPECT_EQ(term(1).text(), "x");
  EXPECT_EQ(term(2).text(), "v0");
  type("a");
  type("+");
  EXPECT_EQ(messages, std::vector<ShownMessage>({{"エラー", unknown_word("a")}}));
}

class Form2PasteTest : public Form2KeyboardTest {
 protected:
  void paste_text(const QString& text, bool shift_insert = false) {
    set_clipboard_text(text);
    if (shift_insert) {
      press_key(form2(), Qt::Key_Insert, Qt::ShiftModifier);
    } else {
      press_key(form2(), Qt::Key_V, Qt::ControlModifier);
    }
  }
};

TEST_F(Form2PasteTest, ANumberIsTypedOnTheNumberKeys) {
  type("2+");
  paste_text(QStringLiteral(" １２．５\n"));
  click_keys(clicked(), "#2 para(3) #12.5");
  EXPECT_EQ(seen(program()), seen(clicked()));

  // An exponent is written out; a pasted number goes on from the digits typed before it.
  type("*7");
  paste_text(QStringLiteral("1.5e3"), true);
  EXPECT_EQ(term(3).text(), "71500");
  EXPECT_FLOAT_EQ(record().buffer.term_value[3], 71500);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form2PasteTest, AWordBeingTypedEndsBeforeThePaste) {
  type("3*a");
  paste_text(QStringLiteral("2"));
  // The variable went in and the number replaced it, as its keys would.
  click_keys(clicked(), "#3 para(1) kou(0) #2");
  EXPECT_EQ(seen(program()), seen(clicked()));

  type("+zz");
  const std::string before = dump();
  paste_text(QStringLiteral("5"));
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(messages, std::vector<ShownMessage>({{"エラー", unknown_word("zz")}}));
}

TEST_F(Form2PasteTest, AnythingButANumberIsRefusedAndChangesNothing) {
  const struct {
    const char* clipboard;
    const texts::WindowMessage& message;
    const char* shown;
  } cases[] = {
      {"-3", texts::kPasteNotANumber, "-3"},
      {"abc", texts::kPasteNotANumber, "abc"},
      {"", texts::kPasteNotANumber, ""},
      {"1+2", texts::kPasteNotANumber, "1+2"},
      {" 12 kg\n", texts::kPasteNotANumber, "12 kg"},
      {"1e70", texts::kPastedNumberTooLong, "1e70"},
      // A long text is shown cut short.
      {"0123456789012345678901234567890123456789012345678901234567890123456789",
       texts::kPastedNumberTooLong, "0123456789012345678901234567890123456789…"},
  };
  type("4*");
  const std::string before = dump();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clipboard);
    messages.clear();
    paste_text(QString::fromUtf8(c.clipboard));
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(messages, std::vector<ShownMessage>(
                            {{"エラー", texts::filled(c.message, {QString::fromUtf8(c.shown)})}}));
  }
}

TEST_F(Form2PasteTest, TheNumberKeysOwnLimitsEndThePaste) {
  // The number keys are disabled after a power's end: nothing is typed, as with clicks.
  type("2^3)");
  std::string before = dump();
  paste_text(QStringLiteral("5"));
  EXPECT_EQ(dump(), before);
  EXPECT_TRUE(messages.empty());

  // After a closing bracket a number is refused once, not once a digit.
  type("\x1b(1)");
  before = dump();
  paste_text(QStringLiteral("234"));
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(messages, std::vector<ShownMessage>(
                          {{"エラー", texts::text_of(texts::kOperatorAfterBracket.text)}}));

  // A number past a float's range overflows on its 40th digit; the rest is not typed.
  messages.clear();
  type("\x1b");
  paste_text(QStringLiteral("1e45"));
  EXPECT_EQ(messages,
            std::vector<ShownMessage>({{"エラー", texts::text_of(texts::kOverflow.text)}}));
  EXPECT_EQ(term(1).text(), "");
  EXPECT_EQ(form2().digits(), "");
  EXPECT_FLOAT_EQ(record().buffer.term_value[1], 0);
}

}  // namespace
}  // namespace zarukusu::testing
