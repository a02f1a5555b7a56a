// Which files the save window writes over: a file that is not a saved equation only when the
// person says so, a saved equation without asking, and never one of the program's own files.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "files/expression_file.h"
#include "files/storage_samples.h"
#include "files/title_index.h"
#include "windows/calculation/form1.h"
#include "windows/storage/form5.h"
#include "windows/storage/storage_windows.h"

namespace zarukusu::testing {
namespace {

using Entries = std::vector<files::TitleEntry>;

// Every file and folder under the current directory, hidden ones too, with its bytes.
std::map<QString, QByteArray> folder_contents() {
  std::map<QString, QByteArray> contents;
  QDirIterator it(QStringLiteral("."), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    contents[path] = it.fileInfo().isFile() ? file_bytes(path) : QByteArray("<folder>");
  }
  return contents;
}

class Form5FileNamesTest : public StorageWindowTest {
 protected:
  void SetUp() override {
    StorageWindowTest::SetUp();
    show_equation(program(), full_sample());
    form1();
  }
  static QString replace_question(const QString& name) {
    return QStringLiteral("「%1」はすでにあるファイルです。置き換えますか？").arg(name);
  }
  // Fills both boxes afresh and presses "保存".
  void save(const QString& title, const QString& name) {
    Form5* window = form1().form5();
    if (window == nullptr) window = open_save_window(program());
    ASSERT_NE(window, nullptr);
    control<QLineEdit>(*window, "Text1").setText(title);
    control<QLineEdit>(*window, "Text2").setText(name);
    click(control<QPushButton>(*window, "Command1"));
  }
};

struct ExistingFile {
  const char* what;
  QString name;        // as typed
  QString on_disk;     // where the file lies
  QByteArray content;  // before the save
};

// Files that no entry of the index names, beside an index that names another equation.
const ExistingFile kUnlisted[] = {
    {"an unrelated text file", "notes.txt", "notes.txt", "買い物\r\n牛乳\r\n"},
    {"a PP table kept under another name", "run1-copy", "run1-copy",
     "\"p1\",0,1.5\r\n\"p2\",1,2.5\r\n"},
    {"a file named by a path", "./data", "data", "1,2,3\n"},
    {"an equation whose entry was deleted", "eq2", "eq2", ""},  // written below
};

TEST_F(Form5FileNamesTest, NoToTheQuestionLeavesEverythingAsItWas) {
  for (const ExistingFile& file : kUnlisted) {
    SCOPED_TRACE(file.what);
    put_saved("listed", "eq1", full_sample());
    if (file.content.isEmpty()) {
      files::write_expression_file(file.on_disk, largest_sample());
    } else {
      put_file(file.on_disk, file.content);
    }
    const std::map<QString, QByteArray> before = folder_contents();
    questions.clear();

    answers = {false};
    save("t", file.name);

    EXPECT_EQ(questions, (std::vector<ShownMessage>{{"確認", replace_question(file.name)}}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(folder_contents(), before);  // the file and the index byte for byte
    ASSERT_NE(form1().form5(), nullptr);
    EXPECT_EQ(control<QLineEdit>(*form1().form5(), "Text1").text(), "t");
    EXPECT_EQ(control<QLineEdit>(*form1().form5(), "Text2").text(), file.name);
    ASSERT_TRUE(QFile::remove(file.on_disk));
    ASSERT_TRUE(QFile::remove(files::kTitleIndexName));
  }
}

TEST_F(Form5FileNamesTest, YesToTheQuestionReplacesTheFile) {
  for (const ExistingFile& file : kUnlisted) {
    SCOPED_TRACE(file.what);
    put_saved("listed", "eq1", largest_sample());
    if (file.content.isEmpty()) {
      files::write_expression_file(file.on_disk, largest_sample());
    } else {
      put_file(file.on_disk, file.content);
    }
    questions.clear();

    answers = {true};
    save("t", file.name);

    EXPECT_EQ(questions, (std::vector<ShownMessage>{{"確認", replace_question(file.name)}}));
    EXPECT_TRUE(messages.empty());
    expect_same(files::read_expression_file(file.on_disk, /*precise=*/false), full_sample());
    EXPECT_EQ(files::read_title_index(files::kTitleIndexName),
              (Entries{{"listed", "eq1"}, {"t", file.name}}));
    EXPECT_EQ(form1().form5(), nullptr);
    ASSERT_TRUE(QFile::remove(file.on_disk));
    ASSERT_TRUE(QFile::remove(files::kTitleIndexName));
  }
}

// A saved equation is replaced as it always was, also when the index names it another way; an
// unreadable index vouches for no file.
TEST_F(Form5FileNamesTest, ASavedEquationIsReplacedWithoutAsking) {
  struct Case {
    const char* what;
    QString listed;  // the entry's file name
    QString typed;
  };
  const Case cases[] = {
      {"by the same name", "eq1", "eq1"},
      {"listed as a path", "./eq1", "eq1"},
      {"typed as a path", "eq1", "./eq1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_saved("old", c.listed, largest_sample());

    save("new", c.typed);

    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(messages.empty());
    expect_same(files::read_expression_file("eq1", /*precise=*/false), full_sample());
    EXPECT_EQ(files::read_title_index(files::kTitleIndexName),
              (Entries{{"old", c.listed}, {"new", c.typed}}));
    EXPECT_EQ(form1().form5(), nullptr);
    ASSERT_TRUE(QFile::remove("eq1"));
    ASSERT_TRUE(QFile::remove(files::kTitleIndexName));
  }
}

TEST_F(Form5FileNamesTest, AnIndexThatCannotBeReadVouchesForNoFile) {
  files::write_expression_file("eq1", largest_sample());
  // It names the file, but its second entry has no file name: it is not read at all.
  put_file(files::kTitleIndexName, "\"old\",\"eq1\"\r\n\"b\"\r\n");
  const std::map<QString, QByteArray> before = folder_contents();

  answers = {false};
  save("new", "eq1");
  EXPECT_EQ(questions, (std::vector<ShownMessage>{{"確認", replace_question("eq1")}}));
  EXPECT_EQ(folder_contents(), before);
}

// The program's files are refused before anything is asked or written, also those that exist.
TEST_F(Form5FileNamesTest, TheProgramsOwnFilesAreRefused) {
  put_saved("listed", "eq1", full_sample());
  put_file("help.txt", "help\r\n");
  put_file(".zarukusu-help.sha256", "0000  ./help.txt\n");
  ASSERT_TRUE(QDir::current().mkpath("manual/images"));
  put_file("manual/manual.html", "<html></html>\n");
  put_file("run1.pp", "\"p1\",0,1\r\n");
  const std::map<QString, QByteArray> before = folder_contents();

  const QString refused[] = {
      "help.txt",
      "manual.html",
      ".zarukusu-help.sha256",
      "manual",
      "manual/",
      "manual/manual.html",
      "manual/images/new.png",
      "./manual/../help.txt",
      "run1.pp",
      "new.pp",
      "RUN2.PP",
      "table.Pp",
      "FTitles.lock",
      "hensu.lock",
      "FTitles.lock.rmlock",
      "hensu.lock.rmlock",
      "./hensu.lock",
  };
  for (const QString& name : refused) {
    SCOPED_TRACE(name.toStdString());
    messages.clear();
    save("t", name);
    EXPECT_EQ(messages,
              (std::vector<ShownMessage>{
                  {"エラー", QStringLiteral("「%1」はこのプログラムが使うファイルの名前です。"
                                            "別の名前にしてください。")
                                 .arg(name)}}));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(folder_contents(), before);
    EXPECT_NE(form1().form5(), nullptr);
  }
}

// Names are told apart as the file system tells them: only ".pp" is taken in any case.
TEST_F(Form5FileNamesTest, NamesLikeTheProgramsFilesAreOthers) {
  const QString allowed[] = {"HELP.TXT",   "Manual",        "manual2",     "manual.htm", "ftitles",
                             "hensu.LOCK", "FTitles.lock2", "run1.pp.txt", "pp",         "run1pp"};
  for (const QString& name : allowed) {
    SCOPED_TRACE(name.toStdString());
    save("t", name);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(questions.empty());
    expect_same(files::read_expression_file(name, /*precise=*/false), full_sample());
    EXPECT_EQ(form1().form5(), nullptr);
  }
  EXPECT_EQ(files::read_title_index(files::kTitleIndexName).size(), std::size(allowed));
}

}  // namespace
}  // namespace zarukusu::testing
