// The keyboard and the clipboard on the assembly window. A typed key is a click on the key it
// stands for, wherever the focus is on the window: the keys' own handlers then apply every rule,
// limit and refusal, and a disabled key does nothing.

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

#include "platform/events.h"
#include "windows/assembly/form2.h"
#include "windows/assembly/pasted_number.h"
#include "windows/messages.h"
#include "windows/program.h"

namespace zarukusu {

// The keypad of this window as typing presses it.
class Form2::TypingKeys : public TypingKeypad {
 public:
  explicit TypingKeys(Form2& window) : window_(window) {}

  void click(const QString& key) override { window_.control<QAbstractButton>(key).click(); }
  std::optional<int> variable_slot(const QString& name) const override {
    for (int v = 0; v < kVarSlots; ++v) {
      if (window_.variable_name(v) == name) return v;
    }
    return std::nullopt;
  }
  bool exponent_is_innermost() const override { return window_.keypad_.exponent_is_innermost(); }
  void refuse_word(const QString& word) override { texts::show(texts::kUnknownWord, {word}); }
  bool remove_last_digit() override { return window_.remove_last_digit(); }

 private:
  Form2& window_;
};

namespace {

enum class KeyboardKey { None, Text, Enter, Backspace, Escape, Paste };

bool printable(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) return false;
  }
  return true;
}

// What a key event is to the keypad. Keys are told by the text they type, not by their codes,
// so that any layout and the numeric keypad work alike.
KeyboardKey keyboard_key(const QKeyEvent& key) {
  if (key.matches(QKeySequence::Paste)) return KeyboardKey::Paste;
  // Ctrl or Alt alone belong to shortcuts and menu mnemonics; both together are AltGr, which
  // types characters on some layouts.
  const Qt::KeyboardModifiers held =
      key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (held != Qt::NoModifier && held != (Qt::ControlModifier | Qt::AltModifier)) {
    return KeyboardKey::None;
  }
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyboardKey::Enter;
    case Qt::Key_Backspace:
      return KeyboardKey::Backspace;
    case Qt::Key_Escape:
      return KeyboardKey::Escape;
    default:
      return printable(key.text()) ? KeyboardKey::Text : KeyboardKey::None;
  }
}

// A text in a message, cut short when long (a pasted page would fill the screen).
QString quoted_text(const QString& text) {
  constexpr qsizetype kShown = 40;
  const QString line = text.simplified();
  return line.size() <= kShown ? line : line.left(kShown) + QStringLiteral("…");
}

const QString kTipPrefix = QStringLiteral("キーボード: ");

// What to type for each key that is not a function key (those are named in kTypedFunctions).
struct KeyTip {
  const char* key;
  const char* typed;
};
const KeyTip kKeyTips[] = {
    {"command(10)", "."},
    {"para(1)", "* または ×"},
    {"para(2)", "/ または ÷"},
    {"para(3)", "+"},
    {"para(4)", "-"},
    {"para(5)", "^"},
    {"para(6)", ") （指数を閉じるとき）"},
    {"func(7)", "("},
    {"func(8)", ") （括弧を閉じるとき）"},
    {"Command1", "Esc"},
    {"Command5", "BackSpace"},
    {"Command3", "="},
    {"Command2", "Enter"},
};

}  // namespace

void Form2::connect_keyboard() {
  const auto on_key = [this](QEvent& event) { return keyboard_event(event); };
  ControlEvents::watch(*this, on_key);
  for (QWidget* control : client_->findChildren<QWidget*>()) {
    if (control->focusPolicy() != Qt::NoFocus) ControlEvents::watch(*control, on_key);
  }
  // Watched after the variable keys' own mouse handler, so this one runs first.
  for (QAbstractButton* key : client_->findChildren<QAbstractButton*>()) {
    ControlEvents::watch(*key, [this](QEvent& event) { return key_mouse_press(event); });
  }
}

bool Form2::keyboard_event(QEvent& event) {
  const QEvent::Type type = event.type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
    return false;
  }
  auto& key = static_cast<QKeyEvent&>(event);
  const KeyboardKey kind = keyboard_key(key);
  if (kind == KeyboardKey::None) return false;
  // The keypad takes the key: no shortcut, and no focused button, acts on it for itself (a
  // button would click itself on Space, and the release of Space too).
  key.accept();
  if (type != QEvent::KeyPress) return true;

  TypingKeys keypad(*this);
  switch (kind) {
    case KeyboardKey::Text:
      typing_.type(key.text(), keypad);
      break;
    case KeyboardKey::Enter:
      typing_.enter(keypad);
      break;
    case KeyboardKey::Backspace:
      typing_.backspace(keypad);
      break;
    case KeyboardKey::Escape:
      typing_.escape(keypad);
      break;
    case KeyboardKey::Paste:
      paste_number();
      break;
    case KeyboardKey::None:
      break;
  }
  show_typed_word();
  return true;
}

// A key clicked while a word is being typed ends the word first, as a typed key would: the word
// goes in, then the key acts. A refused word takes the click with it, as it takes a typed key.
bool Form2::key_mouse_press(QEvent& event) {
  if (event.type() != QEvent::MouseButtonPress || typing_.word().isEmpty()) return false;
  TypingKeys keypad(*this);
  const bool resolved = typing_.end_word(keypad);
  show_typed_word();
  return !resolved;
}

// The clipboard's number typed on the number keys, digit by digit.
void Form2::paste_number() {
  TypingKeys keypad(*this);
  if (!typing_.end_word(keypad)) return;
  const QString text = QGuiApplication::clipboard()->text();
  const PastedNumber number = pasted_number(text);
  switch (number.refusal) {
    case PastedNumber::Refusal::NotANumber:
      texts::show(texts::kPasteNotANumber, {quoted_text(text)});
      return;
    case PastedNumber::Refusal::TooLong:
      texts::show(texts::kPastedNumberTooLong, {quoted_text(text)});
      return;
    case PastedNumber::Refusal::None:
      break;
  }
  for (const QChar c : number.keys) {
    const QString before = digits();
    const std::uint8_t entry_before = keypad_.state().entry_kind;
    keypad.click(c == u'.' ? QStringLiteral("command(10)")
                           : QStringLiteral("command(%1)").arg(c.digitValue()));
    // A key that did not go in (disabled, refused, or ending in an overflow that emptied the
    // term) ends the paste: the rest of the digits would make another number.
    const bool went_in =
        digits().endsWith(c) && (digits() != before || keypad_.state().entry_kind != entry_before);
    if (!went_in) return;
  }
}

void Form2::show_typed_word() {
  const QString& word = typing_.word();
  TypedWord_->setText(word.isEmpty() ? QString() : QStringLiteral("入力中: ") + word);
}

void Form2::set_keyboard_tips() {
  for (int digit = 0; digit <= 9; ++digit) {
    element<QPushButton>("command", digit).setToolTip(kTipPrefix + QString::number(digit));
  }
  for (const KeyTip& tip : kKeyTips) {
    control<QPushButton>(QString::fromUtf8(tip.key))
        .setToolTip(kTipPrefix + QString::fromUtf8(tip.typed));
  }
  for (const TypedFunction& function : kTypedFunctions) {
    QString typed = QString::fromUtf8(function.name) + u'(';
    if (function.code == kFnSqrt) typed += QStringLiteral(" または √");
    func_[function.code].setToolTip(kTipPrefix + typed);
  }
}

void Form2::write_variable_key(int slot, const QString& name) {
  program_.session().set_variable_name(slot, name);
  QPushButton& key = kou_[slot];
  key.setText(name);
  key.setToolTip(name.isEmpty() ? QString() : kTipPrefix + name);
}

}  // namespace zarukusu
