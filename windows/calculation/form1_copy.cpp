// Copying from the calculation window: the answer (its context menu, and Ctrl+C wherever no
// text is selected), the equation in one line ("式をコピー") and the lines of the history.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStringList>
#include <functional>

#include "platform/events.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

bool is_copy_key(QEvent& event) {
  if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) return false;
  return static_cast<QKeyEvent&>(event).matches(QKeySequence::Copy);
}

void put_on_clipboard(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

// Ctrl+C in a control that holds text of its own: the control keeps the key (the window's copy
// of the answer must not take it first), copies what is selected in it, and hands the key to
// `nothing_selected` when nothing is.
void watch_copy_key(QWidget& control, std::function<bool()> has_selection,
                    std::function<void()> copy_selection, std::function<void()> nothing_selected) {
  ControlEvents::watch(control, [=](QEvent& event) {
    if (!is_copy_key(event)) return false;
    if (event.type() == QEvent::ShortcutOverride) {
      event.accept();
      return true;
    }
    if (!has_selection()) {
      nothing_selected();
      return true;
    }
    if (!copy_selection) return false;  // the control's own copy
    copy_selection();
    return true;
  });
}

}  // namespace

void Form1::connect_copy_handlers() {
  // The answer can be selected with the mouse; it takes no focus, so that a click on it leaves
  // the value being typed where it is.
  auto& answer = *Answer_;
  answer.setTextInteractionFlags(Qt::TextSelectableByMouse);
  answer.setFocusPolicy(Qt::NoFocus);

  auto* copy = new QAction(QStringLiteral("コピー"), this);
  copy->setObjectName(QStringLiteral("answercopy"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  copy->setShortcutVisibleInContextMenu(true);
  addAction(copy);
  connect(copy, &QAction::triggered, this, &Form1::Answer_Copy);

  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("AnswerMenu"));
  menu->addAction(copy);
  answer.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&answer, &QLabel::customContextMenuRequested, this,
          [menu, &answer](const QPoint& at) { menu->popup(answer.mapToGlobal(at)); });

  watch_box_copy_key(*Text1_);

  auto& equation_item = *copyequation_;
  connect(&equation_item, &QAction::triggered, this, &Form1::copyequation_Click);
  connect(&control<QMenu>("menu"), &QMenu::aboutToShow, this, &Form1::refresh_copy_equation);
  refresh_copy_equation();
}

void Form1::connect_hidden_copy_handlers() {
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    if (box != &*Text1_) watch_box_copy_key(*box);
  }
  auto& history = *List2_;
  history.setSelectionMode(QAbstractItemView::ExtendedSelection);
  watch_copy_key(
      history, [&history] { return !history.selectedItems().isEmpty(); }, [this] { List2_Copy(); },
      [this] { Answer_Copy(); });
}

void Form1::watch_box_copy_key(QLineEdit& box) {
  // Every box of the window keeps Ctrl+C for its own selection.
  watch_copy_key(
      box, [&box] { return box.hasSelectedText(); }, nullptr, [this] { Answer_Copy(); });
}

void Form1::Answer_Copy() {
  // The caption shown before the first computation is no answer.
  const QString& answer = program_.session().answer().text();
  if (answer.isEmpty()) return;
  const QString selected = Answer_->selectedText();
  put_on_clipboard(selected.isEmpty() ? answer : selected);
}

void Form1::List2_Copy() {
  // Top to bottom, whatever order they were selected in.
  const auto& history = *List2_;
  QStringList lines;
  for (int row = 0; row < history.count(); ++row) {
    const QListWidgetItem* line = history.item(row);
    if (line->isSelected()) lines.append(line->text());
  }
  if (!lines.isEmpty()) put_on_clipboard(lines.join('\n'));
}

void Form1::copyequation_Click() {
  const QString line = equation_line();
  if (!line.isEmpty()) put_on_clipboard(line);
}

void Form1::refresh_copy_equation() {
  copyequation_->setEnabled(!equation_line().isEmpty());
}

}  // namespace zarukusu
