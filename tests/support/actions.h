#pragma once

// What a person does to the controls: clicks with either button, types key by key, presses keys
// and chooses menu items and list lines. Each acts on the control alone; moving the focus
// between windows is left to the caller (see bring_forward).

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <Qt>

namespace zarukusu::testing {

// Makes `window` the active one, as a click into it does on a desktop.
void bring_forward(QWidget& window);

void click(QWidget& control, Qt::MouseButton button = Qt::LeftButton);
void click_at(QWidget& control, QPoint at);
// As the system delivers a double click: a click, then the second press as a double click.
void double_click(QWidget& control, QPoint at);
// Clicks list line `row` with the mouse, scrolled into view first; false when there is none.
bool click_row(QListWidget& list, int row);

// A button clicked and a list line activated as the program itself would do it: the signals
// fire, and the focus and the pointer stay where they were (the manual's pictures show the box
// that was typed into).
void press(QAbstractButton& button);
void activate_row(QListWidget& list, int row);

// Types `text` into a box key by key, as a person would (Japanese too).
void type_into(QWidget& box, const QString& text);
// Text an input method commits into the box (a conversion confirmed with Enter), at its cursor.
void commit_input(QWidget& box, const QString& text);
// Selects all that the box holds with Ctrl+A.
void select_all(QWidget& box);
// Selects all that the box holds, erases it and types `text` key by key.
void replace_text(QLineEdit& box, const QString& text);
// Replaces what a box holds as pasting does: the box's own limits apply. (Key clicks cannot
// carry every text, pasting can.)
void paste(QLineEdit& box, const QString& text);

void press_key(QWidget& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Ctrl+C with the focus in `control`, as the keyboard delivers it (the window's shortcuts see it
// only when the control leaves it to them).
void press_copy(QWidget& control);
void press_enter(QWidget& box);

// Types `keys` on a window or a control key by key, as a person would: "\n" is Enter, "\b"
// Backspace and "\x1b" Escape; every other character comes as the text its key types.
void type_keys(QWidget& target, const QString& keys);
// One key pressed and released as a keyboard layout delivers it: its code, the text it types
// and the modifiers held (Shift for "(" on one layout, the keypad's own modifier …).
void press_typed_key(QWidget& target, Qt::Key key, const QString& text,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Puts `text` on the system clipboard, as copying it in another program does.
void set_clipboard_text(const QString& text);

void choose_item(QAction& item);

// Lets the program do what waits in the event queue (painting, deferred deletions), as it does
// between two keys of a person.
void settle();

}  // namespace zarukusu::testing
