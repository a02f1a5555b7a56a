/*
 * Sets each case up in a temporary current directory with cleared settings, and swaps the
 * platform's message, question and document opener hooks for recorders. TearDown destroys the
 * program, restores the hooks and the directory, then checks that no answer and no window is left.
 */
#include "support/ui_fixture.h"

#include <QApplication>
#include <QDir>

namespace zarukusu::testing {

void UiTest::SetUp() {
  ASSERT_TRUE(dir.isValid());
  old_dir_ = QDir::currentPath();
  // A failed ASSERT here stops SetUp, and the case body does not run.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  // Each case starts as the program does on its first start.
  Settings().clear();
  old_shower_ = platform::set_message_shower([this](const QString& title, const QString& text) {
    messages.push_back({title, text});
  });
  old_asker_ = platform::set_question_asker([this](const QString& title, const QString& text) {
    questions.push_back({title, text});
    if (answers.empty()) {
      ADD_FAILURE() << "a question with no answer given: " << title.toStdString() << ": "
                    << text.toStdString();
      return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  });
  old_opener_ = platform::set_document_opener([this](const QString& path) {
    opened_documents << path;
    return true;
  });
}

void UiTest::TearDown() {
  // The program is destroyed first, while the recording hooks still stand, so that anything it
  // shows on closing is still recorded.
  program_.reset();
  platform::set_message_shower(old_shower_);
  platform::set_question_asker(old_asker_);
  platform::set_document_opener(old_opener_);
  QDir::setCurrent(old_dir_);
  EXPECT_TRUE(answers.empty()) << answers.size() << " answers given to questions never asked";
  // Nothing a case made may outlive it.
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty())
      << QApplication::topLevelWidgets().size() << " windows left behind";
}

Program& UiTest::program() {
  // Made lazily, so a case that never calls program() makes no windows.
  if (!program_) program_ = std::make_unique<Program>();
  return *program_;
}

}  // namespace zarukusu::testing
