#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/document_opener.h"
#include "platform/message_box.h"
#include "support/actions.h"
#include "support/controls.h"
#include "windows/program.h"

namespace zarukusu::testing {

struct ShownMessage {
  QString title;
  QString text;
  bool operator==(const ShownMessage&) const = default;
};
// Failed checks print a message as its title and text, not as bytes.
inline void PrintTo(const ShownMessage& message, std::ostream* out) {
  *out << '{' << message.title.toStdString() << ": " << message.text.toStdString() << '}';
}

// Each case: a fresh current directory, message boxes and the document opener recorded instead
// of shown, questions answered in advance, and a fresh Program that is destroyed with everything
// it made.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Program& program();  // made on first use
  template <typename T>
  T* find(QWidget* window, const QString& name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
    return control;
  }

  std::vector<ShownMessage> messages;  // every message box shown, in order
  // Every question asked, in order, each answered by the front of `answers` (true for "はい").
  // A question with none left fails the case (and is answered "いいえ") instead of waiting for
  // a person; an answer left over at the end fails it too, since its question never came.
  std::vector<ShownMessage> questions;
  std::deque<bool> answers;
  QStringList opened_documents;  // every path given to the document opener
  QTemporaryDir dir;

 private:
  QString old_dir_;
  std::unique_ptr<Program> program_;
  platform::MessageShower old_shower_;
  platform::QuestionAsker old_asker_;
  platform::DocumentOpener old_opener_;
};

}  // namespace zarukusu::testing

namespace zarukusu {
// The window tests live beside the code they test; the driver's look-ups read there as they do
// in the driver's own namespace.
using testing::client_area;
using testing::control;
using testing::element;
using testing::element_name;
}  // namespace zarukusu
