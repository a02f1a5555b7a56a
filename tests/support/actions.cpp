/*
 * Drives the program's controls with QTest and Qt's own methods as a person would: mouse clicks at
 * a point, key clicks or press and release pairs for text, input method commits, clipboard text
 * and triggered actions. Each function acts only on the control it is given and returns at once,
 * and settle is what lets queued work run between steps. type_into and type_keys share one rule:
 * printable ASCII goes through QTest's character keys, and any other character goes as a key event
 * that carries it as text.
 */
#include "support/actions.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace zarukusu::testing {

void bring_forward(QWidget& window) {
  // The call is skipped when the window is already the active one.
  if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
}

void click(QWidget& control, Qt::MouseButton button) {
  QTest::mouseClick(&control, button, {}, control.rect().center());
}

void click_at(QWidget& control, QPoint at) {
  QTest::mouseClick(&control, Qt::LeftButton, {}, at);
}

void double_click(QWidget& control, QPoint at) {
  // mouseClick gives the first press and release, mouseDClick stands for the second press, and the
  // release after it ends the double click.
  QTest::mouseClick(&control, Qt::LeftButton, {}, at);
  QTest::mouseDClick(&control, Qt::LeftButton, {}, at);
  QTest::mouseRelease(&control, Qt::LeftButton, {}, at);
}

bool click_row(QListWidget& list, int row) {
  QListWidgetItem* item = list.item(row);
  if (item == nullptr) return false;
  // The line is scrolled into view first, since visualItemRect of a line outside the viewport
  // gives a point the click would miss; the click goes to the viewport, where the lines are
  // painted.
  list.scrollToItem(item);
  click_at(*list.viewport(), list.visualItemRect(item).center());
  return true;
}

void press(QAbstractButton& button) {
  button.click();
}

void activate_row(QListWidget& list, int row) {
  list.setCurrentRow(row);
  // Emitting itemDoubleClicked runs the list's handlers without moving the focus or the pointer;
  // for a row out of range currentItem is null and nothing fires.
  if (QListWidgetItem* item = list.currentItem()) emit list.itemDoubleClicked(item);
}

void type_into(QWidget& box, const QString& text) {
  for (const QChar c : text) {
    // QTest knows the keys of ASCII characters only; other characters come as typed text.
    if (c.unicode() > ' ' && c.unicode() < 0x7F) {
      QTest::keyClick(&box, c.toLatin1());
    } else {
      // The space and control characters also come here, since the test above is strictly greater
      // than ' '; the key is Key_unknown and the character rides as the event's text.
      QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void commit_input(QWidget& box, const QString& text) {
  QInputMethodEvent event;
  // With only a commit string set and no preedit, the box inserts the text at its cursor as a
  // finished conversion.
  event.setCommitString(text);
  // sendEvent delivers the event at once, before this function returns.
  QCoreApplication::sendEvent(&box, &event);
}

void select_all(QWidget& box) {
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
}

void replace_text(QLineEdit& box, const QString& text) {
  box.selectAll();
  // Backspace on the full selection erases through the box's own key handling.
  QTest::keyClick(&box, Qt::Key_Backspace);
  type_into(box, text);
}

void paste(QLineEdit& box, const QString& text) {
  box.clear();
  // insert goes through the box's own editing, so its maxLength and validator apply to the text,
  // and no key events are sent.
  box.insert(text);
}

void press_key(QWidget& control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&control, key, modifiers);
}

void press_copy(QWidget& control) {
  QTest::keyClick(&control, Qt::Key_C, Qt::ControlModifier);
}

void press_enter(QWidget& box) {
  QTest::keyClick(&box, Qt::Key_Return);
}

void type_keys(QWidget& target, const QString& keys) {
  for (const QChar c : keys) {
    switch (c.unicode()) {
      case u'\n':
        QTest::keyClick(&target, Qt::Key_Return);
        break;
      case u'\b':
        QTest::keyClick(&target, Qt::Key_Backspace);
        break;
      // 0x1B is Escape; every character not matched here falls through to default.
      case 0x1B:
        QTest::keyClick(&target, Qt::Key_Escape);
        break;
      default:
        // QTest knows the keys of ASCII characters only; other characters come as typed text.
        if (c.unicode() >= u' ' && c.unicode() < 0x7F) {
          QTest::keyClick(&target, c.toLatin1());
        } else {
          // Press and release both go out, with Key_unknown as the code and the character as the
          // text.
          press_typed_key(target, Qt::Key_unknown, QString(c));
        }
    }
  }
}

void press_typed_key(QWidget& target, Qt::Key key, const QString& text,
                     Qt::KeyboardModifiers modifiers) {
  QTest::sendKeyEvent(QTest::Press, &target, key, text, modifiers);
  QTest::sendKeyEvent(QTest::Release, &target, key, text, modifiers);
}

void set_clipboard_text(const QString& text) {
  QApplication::clipboard()->setText(text);
}

void choose_item(QAction& item) {
  item.trigger();
}

void settle() {
  QCoreApplication::processEvents();
  // processEvents does not run deferred deletions, so they are sent here explicitly for every
  // object.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zarukusu::testing
