/*
 * Tests show_message and ask_question, which go to a replaceable shower or asker. The UiTest
 * fixture installs its own, so calls land in its messages and questions lists and questions take
 * its queued answers. set_message_shower and set_question_asker hand back the one they replace,
 * and installing an empty one brings up the real modal QMessageBox. For those cases a timer-driven
 * answerer is created before the blocking call; it polls for the modal box, records what the box
 * shows, then clicks or keys the answer so the call returns. Each real-box test puts the fixture's
 * shower or asker back afterwards.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string_view>

#include "engine/messages.h"
#include "platform/message_box.h"
#include "support/ui_fixture.h"

namespace zarukusu::platform {
namespace {

using testing::ShownMessage;

class MessageBoxTest : public testing::UiTest {};

// The fixture's shower records each call as a title and text pair, in call order.
TEST_F(MessageBoxTest, ShowMessageGoesToTheInstalledShower) {
  show_message("エラー", "０で除算しています");
  show_message("確認", "終了しました");
  const std::vector<ShownMessage> expected = {{"エラー", "０で除算しています"},
                                              {"確認", "終了しました"}};
  EXPECT_EQ(messages, expected);
}

TEST_F(MessageBoxTest, SettingAShowerHandsBackThePreviousOne) {
  std::vector<QString> second;
  // The returned function is the fixture's recorder, so "one" goes to the lambda's second list,
  // not to messages.
  MessageShower fixture_shower =
      set_message_shower([&](const QString&, const QString& text) { second.push_back(text); });
  show_message("エラー", "one");
  // Reinstalling the recorder hands back the lambda: "two" lands in messages, and calling mine
  // directly adds "three" to second.
  MessageShower mine = set_message_shower(fixture_shower);
  show_message("エラー", "two");
  ASSERT_TRUE(mine);
  mine("エラー", "three");
  EXPECT_EQ(second, (std::vector<QString>{"one", "three"}));
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{"エラー", "two"}}));
}

TEST_F(MessageBoxTest, EngineMessagesArriveAsUtf8Intact) {
  MessageBoxMessages engine_messages;
  // Called through a Messages reference, as the engine holds it.
  Messages& as_engine_sees_it = engine_messages;
  // The engine's title and text constants must come out as exactly the Japanese strings expected
  // below.
  as_engine_sees_it.show(kTitleError, kTextDivideByZero);
  as_engine_sees_it.show(kTitleError, kTextShapeNotSolvable);
  const std::vector<ShownMessage> expected = {{"エラー", "０で除算しています"},
                                              {"エラー", "この形の式は解けません"}};
  EXPECT_EQ(messages, expected);
  // A view that is not a whole string: only its own characters are shown.
  const std::string_view text = "値が不正です、続き";
  // find gives the byte offset of 、, so the view holds only the bytes of 値が不正です and ends before
  // the rest of the literal.
  as_engine_sees_it.show(kTitleError, text.substr(0, text.find("、")));
  EXPECT_EQ(messages.back().text, "値が不正です");
}

// Waits for the application's modal box, records what it shows and presses its OK button, as
// Qt's own message box tests do. Whatever else turns up modal is closed too, so that a fault
// fails the test instead of hanging it.
class BoxAnswerer {
 public:
  // A 10 ms timer polls for the box, because show_message blocks in the box's own event loop until
  // it closes, and the timer fires inside that loop.
  BoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start(10);
  }

  bool seen = false;
  bool modal = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  qsizetype buttons = 0;
  bool ok = false;

 private:
  void answer() {
    QWidget* shown = QApplication::activeModalWidget();
    // No modal widget yet, so the timer keeps polling.
    if (shown == nullptr) return;
    // Stopped so that each answerer handles only one modal widget.
    timer_.stop();
    auto* box = qobject_cast<QMessageBox*>(shown);
    if (box == nullptr) {
      shown->close();
      return;
    }
    seen = true;
    modal = box->isModal();
    icon = box->icon();
    title = box->windowTitle();
    text = box->text();
    buttons = box->buttons().size();
    // button returns null when the box has no OK; rejecting still closes it, so the test records
    // ok as false instead of hanging.
    QAbstractButton* ok_button = box->button(QMessageBox::Ok);
    ok = ok_button != nullptr;
    if (ok_button != nullptr) {
      ok_button->click();
    } else {
      box->reject();
    }
  }

  QTimer timer_;
};

TEST_F(MessageBoxTest, RealBoxIsModalWithTheWarningIconAndOneOk) {
  // recorder keeps the fixture's shower so it can be restored after the real boxes.
  const MessageShower recorder = set_message_shower({});  // the real box
  struct Case {
    QString title;
    QString text;
  };
  const Case cases[] = {{"エラー", "ファイルが見つかりません"},
                        {"中断", "データが最大になりました"}};
  for (const Case& c : cases) {
    // A fresh answerer for each case, since the previous one stopped its timer after answering.
    BoxAnswerer seen;
    show_message(c.title, c.text);  // returns only once OK was pressed
    EXPECT_TRUE(seen.seen) << c.text.toStdString();
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.title, c.title);
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.ok);
  }
  set_message_shower(recorder);
  // Nothing reached the fixture's recorder while the real box was installed.
  EXPECT_TRUE(messages.empty());
}

TEST_F(MessageBoxTest, EngineMessagesUseTheRealBoxWhenNothingIsInstalled) {
  const MessageShower recorder = set_message_shower({});
  // Created before show, because the show call blocks until the box is answered.
  BoxAnswerer seen;
  MessageBoxMessages engine_messages;
  engine_messages.show(kTitleError, kTextRootNegative);
  set_message_shower(recorder);
  EXPECT_TRUE(seen.seen);
  EXPECT_EQ(seen.title, "エラー");
  EXPECT_EQ(seen.text, "ルート内が負になります");
}

TEST_F(MessageBoxTest, QuestionsTakeTheAnswersGivenInAdvance) {
  // Answers are used in order, one per question.
  answers = {true, false};
  EXPECT_TRUE(ask_question("確認", "一つ目"));
  EXPECT_FALSE(ask_question("確認", "二つ目"));
  // None left: the case fails instead of waiting, and nothing is replaced meanwhile.
  bool answer = true;
  // EXPECT_NONFATAL_FAILURE checks that the asker reports a failure containing "no answer given";
  // the assignment inside captures the returned value.
  EXPECT_NONFATAL_FAILURE(answer = ask_question("確認", "三つ目"), "no answer given");
  // With no answer left, the asker returns false.
  EXPECT_FALSE(answer);
  const std::vector<ShownMessage> expected = {
      {"確認", "一つ目"}, {"確認", "二つ目"}, {"確認", "三つ目"}};
  EXPECT_EQ(questions, expected);
  // Questions are recorded apart from messages.
  EXPECT_TRUE(messages.empty());
}

// Waits for the application's modal box, records what it shows and answers it with `answer`, a
// person's click or key. Anything else that turns up modal is closed.
class QuestionAnswerer {
 public:
  // answer_ runs inside look, on the box found, after its details have been recorded.
  explicit QuestionAnswerer(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(10);
  }

  bool seen = false;
  bool modal = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  QStringList buttons;  // their captions, as laid out
  QString default_button;

 private:
  void look() {
    QWidget* shown = QApplication::activeModalWidget();
    if (shown == nullptr) return;
    timer_.stop();
    auto* box = qobject_cast<QMessageBox*>(shown);
    if (box == nullptr) {
      shown->close();
      return;
    }
    seen = true;
    modal = box->isModal();
    icon = box->icon();
    title = box->windowTitle();
    text = box->text();
    // Sorting makes the comparison independent of the order in which the style lays out the
    // buttons.
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    buttons.sort();
    // Read before answer_ acts on the box.
    if (box->defaultButton() != nullptr) default_button = box->defaultButton()->text();
    answer_(*box);
  }

  std::function<void(QMessageBox&)> answer_;
  QTimer timer_;
};

// A key as the keyboard delivers it: to the control that has the focus.
void press_on_box(QMessageBox& box, Qt::Key key) {
  // Falls back to the box itself when no child holds the focus.
  QWidget* focused = box.focusWidget();
  QTest::keyClick(focused != nullptr ? focused : &box, key);
}

void click_button(QMessageBox& box, const QString& caption) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == caption) {
      button->click();
      return;
    }
  }
  // An unknown caption fails the case, and closing the box still lets ask_question return.
  ADD_FAILURE() << "no button " << caption.toStdString();
  box.close();
}

TEST_F(MessageBoxTest, RealQuestionOffersYesAndNoWithNoTheDefault) {
  const QuestionAsker fixture_asker = set_question_asker({});  // the real box
  struct Case {
    const char* what;
    std::function<void(QMessageBox&)> answer;
    bool expected;
  };
  const Case cases[] = {
      {"はい clicked", [](QMessageBox& box) { click_button(box, "はい"); }, true},
      {"いいえ clicked", [](QMessageBox& box) { click_button(box, "いいえ"); }, false},
      {"Enter", [](QMessageBox& box) { press_on_box(box, Qt::Key_Return); }, false},
      {"Escape", [](QMessageBox& box) { press_on_box(box, Qt::Key_Escape); }, false},
      {"the close box", [](QMessageBox& box) { box.close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuestionAnswerer seen(c.answer);
    const bool answer = ask_question("確認", "「a」はすでにあるファイルです。置き換えますか？");
    // Stops the test if no box appeared, since every other field would then be empty.
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(answer, c.expected);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.title, "確認");
    EXPECT_EQ(seen.text, "「a」はすでにあるファイルです。置き換えますか？");
    // Captions are sorted, and いいえ sorts before はい.
    EXPECT_EQ(seen.buttons, (QStringList{"いいえ", "はい"}));
    EXPECT_EQ(seen.default_button, "いいえ");
  }
  // Put back, the fixture's answers are used again.
  set_question_asker(fixture_asker);
  answers = {true};
  EXPECT_TRUE(ask_question("確認", "戻った"));
  EXPECT_EQ(questions, (std::vector<ShownMessage>{{"確認", "戻った"}}));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace zarukusu::platform
