// Two programs in one folder: a save or a deletion waits for the other program's hold on the
// title index, then gives up with a message and changes nothing; a hold left behind by a program
// that ended is taken over.

#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>
#include <QTest>

#include "files/shared_file_lock.h"
#include "windows/storage/form5.h"
#include "files/storage_samples.h"
#include "windows/storage/storage_windows.h"
#include "files/title_index.h"
#include "windows/calculation/form1.h"

namespace zarukusu::testing {
namespace {

const QString kIndex = QString::fromUtf8(files::kTitleIndexName);
const ShownMessage kInUse{"エラー", files::file_in_use_text(kIndex)};

// The number of a process that has ended.
qint64 ended_process() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

void press(Form5& window, const char* button) {
  QTest::mouseClick(&control<QPushButton>(window, button), Qt::LeftButton);
}

class SharedIndexLockTest : public StorageWindowTest {
 protected:
  // Another program's hold on the index, as QLockFile makes it.
  void hold_index() {
    other_.setStaleLockTime(0);
    ASSERT_TRUE(other_.tryLock(0));
  }
  QLockFile other_{files::lock_file_path(kIndex)};
};

TEST_F(SharedIndexLockTest, SaveWhileAnotherProgramHoldsTheIndexChangesNothing) {
  put_saved("old", "f0", full_sample());
  const QByteArray titles = file_bytes(kIndex);
  show_equation(program(), full_sample());
  form1();
  hold_index();

  save_as(program(), "new", "f1");
  EXPECT_EQ(messages, std::vector<ShownMessage>{kInUse});
  EXPECT_FALSE(QFile::exists("f1"));
  EXPECT_EQ(file_bytes(kIndex), titles);
  EXPECT_NE(form1().form5(), nullptr);  // open for another try

  messages.clear();
  other_.unlock();
  press(*form1().form5(), "Command1");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(list_titles(program()), (QStringList{"old", "new"}));
}

TEST_F(SharedIndexLockTest, DeletionWhileAnotherProgramHoldsTheIndexChangesNothing) {
  put_saved("one", "f1", full_sample());
  put_saved("two", "f2", full_sample());
  const QByteArray titles = file_bytes(kIndex);
  form1();
  ASSERT_EQ(list_titles(program()), (QStringList{"one", "two"}));
  choose_entry(program(), 0);
  hold_index();

  click(form1(), "Command12");
  EXPECT_EQ(messages, std::vector<ShownMessage>{kInUse});
  EXPECT_EQ(file_bytes(kIndex), titles);
  EXPECT_EQ(control<QListWidget>(form1(), "List1").count(), 2);
}

// The index is read again under the hold: a title another program saved after this list was
// shown stays, and the list shows it.
TEST_F(SharedIndexLockTest, DeletionKeepsATitleSavedMeanwhileByAnotherProgram) {
  put_saved("one", "f1", full_sample());
  form1();
  ASSERT_EQ(list_titles(program()), QStringList{"one"});
  choose_entry(program(), 0);
  put_saved("two", "f2", full_sample());  // the other program

  click(form1(), "Command12");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(files::read_title_index(kIndex), (std::vector<files::TitleEntry>{{"two", "f2"}}));
  const auto& list = control<QListWidget>(form1(), "List1");
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text(), "two");
}

TEST_F(SharedIndexLockTest, HoldOfAProgramThatEndedIsTakenOver) {
  put_file(files::lock_file_path(kIndex), QByteArray::number(ended_process()) + "\n\n\n");
  show_equation(program(), full_sample());
  form1();

  save_as(program(), "new", "f1");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(files::read_title_index(kIndex), (std::vector<files::TitleEntry>{{"new", "f1"}}));
  EXPECT_FALSE(QFile::exists(files::lock_file_path(kIndex)));  // let go after the save
}

TEST_F(SharedIndexLockTest, LockFileNamesAreNotSavedOver) {
  show_equation(program(), full_sample());
  form1();
  for (const char* name : {"FTitles.lock", "hensu.lock"}) {
    messages.clear();
    save_as(program(), "x", name);
    ASSERT_EQ(messages.size(), 1u) << name;
    EXPECT_EQ(
        messages[0].text,
        QStringLiteral("「%1」はこのプログラムが使うファイルの名前です。別の名前にしてください。")
            .arg(name));
    EXPECT_FALSE(QFile::exists(name));
    press(*form1().form5(), "Command2");
  }
}

}  // namespace
}  // namespace zarukusu::testing
