/*
 * Sets up the record as a committed equation leaves it, then drives the calculation window through
 * its named controls. parse turns blank-separated tokens into term counts, values, operators and
 * variable links. define_dependent copies that into a variable's expression and the buffer, and
 * set_equation copies it into the left and right sides. A name is found by the text of the "hensu"
 * buttons, so define must post a variable's button before any expression names it. form1 starts
 * the program only when the window is not yet visible.
 */
#include "windows/calculation/calculation_test.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "windows/program.h"

namespace zarukusu::testing {

namespace {

// A side or a variable's expression as the keypad leaves it.
struct Expression {
  // Terms are numbered from 1; the operator after term k is kept at index k, and a link of 0 marks
  // a term that is no variable.
  std::uint8_t count = 0;
  Cells<double> value{};
  Cells<std::int16_t> op{};
  Cells<std::int16_t> link{};
};

// A token is an operator, a number or a variable name. For "b * 2", b becomes term 1 with b's
// value and link b's slot plus 1, "*" is stored as op[1], and 2 becomes term 2. An operator adds
// no term.
Expression parse(std::string_view text, const Module1& m, const Form1& window) {
  static const std::map<std::string, std::int16_t> kOperators = {
      {"*", kOpMultiply}, {"/", kOpDivide},      {"+", kOpAdd},
      {"-", kOpSubtract}, {"^(", kOpPowerStart}, {")^", kOpPowerEnd}};
  Expression e;
  std::istringstream tokens{std::string(text)};
  for (std::string token; tokens >> token;) {
    if (auto o = kOperators.find(token); o != kOperators.end()) {
      e.op[e.count] = o->second;
      continue;
    }
    // The limit is checked before the count grows, so the twenty-first term throws
    // std::invalid_argument.
    if (e.count == kMaxTerms) throw std::invalid_argument("more than 20 terms");
    ++e.count;
    // A lone "-" is matched as an operator first, so only tokens such as "-3" are read as numbers
    // here.
    if (std::isdigit(static_cast<unsigned char>(token.front())) || token.front() == '-' ||
        token.front() == '.') {
      // As the keypad keeps a typed number in the record's mode.
      e.value[e.count] = m.precise != kFalse ? std::stod(token) : double{std::stof(token)};
      continue;
    }
    // Searches the button captions one by one; a name no button shows throws
    // std::invalid_argument.
    int slot = 0;
    while (slot < kVarSlots &&
           element<QPushButton>(window, "hensu", slot).text() != QString::fromStdString(token)) {
      ++slot;
    }
    if (slot == kVarSlots) throw std::invalid_argument("no variable " + token);
    e.value[e.count] = m.var_value[slot];
    e.link[e.count] = static_cast<std::int16_t>(slot + 1);
  }
  return e;
}

}  // namespace

Form1& CalculationTest::form1() {
  Form1& window = program().form1();
  if (!window.isVisible()) {
    program().start();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  return window;
}

void CalculationTest::define(int slot, const char* name, float value, const char* detail) {
  Module1& m = record();
  m.var_value[slot] = value;
  m.var_detail[slot] = detail;
  // The count only grows, so defining a lower slot later never shrinks it.
  if (m.var_count <= slot) m.var_count = static_cast<std::int16_t>(slot + 1);
  program().session().post_button(slot, QString::fromUtf8(name));
  form1().show_variable_buttons();
}

void CalculationTest::define_dependent(int slot, const char* name, std::string_view expression) {
  // The expression text becomes the detail, and the placeholder value 0 is replaced by the
  // computed result at the end.
  define(slot, name, 0, std::string(expression).c_str());
  Module1& m = record();
  const Expression e = parse(expression, m, form1());
  m.var_is_expr[slot] = kTrue;
  m.var_expr[slot].term_count = e.count;
  m.var_expr[slot].term_value = e.value;
  m.var_expr[slot].term_op = e.op;
  m.var_expr[slot].term_var = e.link;
  m.var_expr[slot].group_count = 0;

  // evaluate_expression works on the buffer and leaves its result in calc_result, so the
  // expression is copied there and the result then becomes the variable's value.
  m.buffer.term_count = e.count;
  m.buffer.term_value = e.value;
  m.buffer.term_op = e.op;
  m.buffer.group_count = 0;
  evaluate_expression(m, program().messages());
  m.var_value[slot] = m.calc_result;
}

void CalculationTest::set_equation(std::string_view left, std::string_view right) {
  Module1& m = record();
  const Expression l = parse(left, m, form1());
  m.left.term_count = l.count;
  m.left.term_value = l.value;
  m.left.term_op = l.op;
  m.left.term_var = l.link;
  m.left.group_count = 0;
  const Expression r = parse(right, m, form1());
  m.right.term_count = r.count;
  m.right.term_value = r.value;
  m.right.term_op = r.op;
  m.right.term_var = r.link;
  m.right.group_count = 0;
}

void CalculationTest::choose(int slot) {
  click(element<QPushButton>(form1(), "hensu", slot));
}

void CalculationTest::enter_value(int slot, const QString& text) {
  choose(slot);
  type(text);
  press_enter();
}

void CalculationTest::offer_unknown(int slot) {
  const QString name = element<QPushButton>(form1(), "hensu", slot).text();
  // Command1 steps through the variables, so at most kVarSlots clicks can reach a given one before
  // the test fails.
  for (int clicks = 0; clicks < kVarSlots; ++clicks) {
    click("Command1");
    if (button("Command1").text() == name) return;
  }
  ADD_FAILURE() << "Command1 never offers " << name.toStdString();
}

QStringList CalculationTest::history() {
  return lines_of(control<QListWidget>(form1(), "List2"));
}

QStringList CalculationTest::take_messages() {
  QStringList shown;
  // Empties the list, so each call returns only the messages shown since the previous call.
  for (const ShownMessage& message : messages) shown << message.title + ": " + message.text;
  messages.clear();
  return shown;
}

}  // namespace zarukusu::testing
