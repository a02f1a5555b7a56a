#pragma once

// Typing on the assembly window's keypad: which key each typed character stands for, and the
// words (function and variable names) being spelt out. Every key is pressed through the keypad,
// so the keys' own rules, limits and refusals hold for typed input as for clicks. Qt Core only,
// so the mapping is tested without a window.

#include <QString>
#include <array>
#include <optional>

#include "engine/module1.h"

namespace zarukusu {

// What typing does to the keypad. Keys are named by their object names ("command(7)",
// "para(5)", "func(1)", "kou(3)", "Command2").
class TypingKeypad {
 public:
  virtual ~TypingKeypad() = default;
  // Clicks the key; a disabled key does nothing, exactly as a click on it.
  virtual void click(const QString& key) = 0;
  // The slot of the variable key whose name is exactly `name`, if any.
  virtual std::optional<int> variable_slot(const QString& name) const = 0;
  // Whether the innermost thing open is a power's exponent (so ")" ends the power rather than
  // closing a group).
  virtual bool exponent_is_innermost() const = 0;
  // Tells the person that `word` names neither a function nor a variable.
  virtual void refuse_word(const QString& word) = 0;
  // Takes the last digit or point off the number being typed; its last one goes as "一つ戻る"
  // takes a number. False when no number is being typed.
  virtual bool remove_last_digit() = 0;
};

// A function key as it is typed: its name (before "(") and its code, the index of its key.
struct TypedFunction {
  const char* name;
  int code;
};
inline constexpr std::array<TypedFunction, 13> kTypedFunctions = {{
    {"sin", kFnSin},
    {"cos", kFnCos},
    {"tan", kFnTan},
    {"log", kFnLog},
    {"ln", kFnLn},
    {"exp", kFnExp},
    {"sqrt", kFnSqrt},
    {"asin", kFnAsin},
    {"acos", kFnAcos},
    {"atan", kFnAtan},
    {"sinh", kFnSinh},
    {"cosh", kFnCosh},
    {"tanh", kFnTanh},
}};

// The code of the function named `word` (any case), if it is one.
std::optional<int> typed_function(const QString& word);

// The typed text of one key as the keypad reads it: Unicode NFKC, so full-width forms and
// compatibility characters read as their plain ones ("１" as "1", "＋" as "+").
QString normalised_typing(const QString& text);

class KeyboardTyping {
 public:
  // Text typed by one key (any layout, the numeric keypad included).
  void type(const QString& text, TypingKeypad& keypad);
  // Enter or Return: ends the word, then "右辺".
  void enter(TypingKeypad& keypad);
  // Backspace: the word's last letter; with no word pending, the last digit of a number being
  // typed, or else "一つ戻る".
  void backspace(TypingKeypad& keypad);
  // Escape: drops the word, or "式を消す" when no word is pending.
  void escape(TypingKeypad& keypad);
  // Something other than typing is about to act on the keypad (a click, a paste): the pending
  // word is resolved first. False when the word was refused; that action should then not act,
  // as a key that ends a refused word does nothing.
  bool end_word(TypingKeypad& keypad);

  // The word being spelt out; empty when none is pending.
  const QString& word() const { return word_; }

 private:
  enum class WordEnd { Continue, Consumed, Refused };
  // Resolves the pending word, ended by "(" or by another key.
  WordEnd finish_word(bool by_bracket, TypingKeypad& keypad);
  void act(char32_t c, TypingKeypad& keypad);

  QString word_;
  // The last key typed was "^": the power's bracket is open already, so a "(" right after it
  // belongs to it.
  bool after_power_start_ = false;
};

}  // namespace zarukusu
