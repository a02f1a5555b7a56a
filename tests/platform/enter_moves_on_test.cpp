#include "platform/enter_moves_on.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace zarukusu::platform {
namespace {

// Enter never reaches the box (it would report returnPressed); the next box takes the focus with
// its text selected as asked; other keys type into the box as before.
TEST(EnterMovesOn, EnterTakesTheFocusOnAndOtherKeysReachTheBox) {
  struct Case {
    OnArrival arrival;
    const char* selected;  // in the next box once the focus is there
  };
  for (const Case& c : {Case{OnArrival::keep_selection, ""}, Case{OnArrival::whole_text, "12"}}) {
    SCOPED_TRACE(c.selected);
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* next = new QLineEdit(QStringLiteral("12"), &window);
    move_on_at_enter(*box, *next, c.arrival);
    window.show();
    box->setFocus();
    next->deselect();
    const QSignalSpy entered(box, &QLineEdit::returnPressed);

    QTest::keyClicks(box, "ab");
    EXPECT_EQ(box->text(), "ab");
    EXPECT_EQ(window.focusWidget(), box);

    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 0);
    EXPECT_EQ(window.focusWidget(), next);
    EXPECT_EQ(next->selectedText(), QString::fromUtf8(c.selected));
    EXPECT_EQ(box->text(), "ab");
  }
}

}  // namespace
}  // namespace zarukusu::platform
