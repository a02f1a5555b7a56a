// The favourite variables of the settings window and the favourites file behind them.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLockFile>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "files/favourites_file.h"
#include "files/record_file.h"
#include "files/shared_file_lock.h"
#include "windows/variables/variables_test.h"

namespace zarukusu::testing {
namespace {

class Form3FavouritesTest : public VariablesTest {
 protected:
  // The window opens on a right click of the variable key in `slot`. Tests assert the returned
  // pointer is not null before using it.
  Form3* open(int slot = 0) {
    click_key(slot, Qt::RightButton);
    return form3();
  }
  // Reads the name box's items in combo order, empty names included, so an empty favourite shows
  // up as "".
  static QStringList listed(const Form3& window) {
    QStringList names;
    const QComboBox& list = name_box(window);
    for (int i = 0; i < list.count(); ++i) names << list.itemText(i);
    return names;
  }
  // Adds a favourite through the editor as a person would.
  void add(Form3& window, const QString& name, const QString& detail, const QString& value) {
    // The set action shows the editor. Text4 takes the name, Text5 the detail, Text6 the value,
    // and Command1 adds.
    control<QAction>(window, "set").trigger();
    type(box(window, "Text4"), name);
    type(box(window, "Text5"), detail);
    type(box(window, "Text6"), value);
    click(window, "Command1");
  }
  // The single message each successful add shows; tests compare the whole message list against it.
  const std::vector<ShownMessage> added_ = {{"確認", "リストに追加しました"}};
};

TEST_F(Form3FavouritesTest, MissingFileIsAnEmptyList) {
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(listed(*window).isEmpty());
  EXPECT_TRUE(window->favourites().empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form3FavouritesTest, AddedFavouritesAreWrittenAndListedInOrderAfterReopening) {
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  // Typed before the first add; the check on the current text below shows the add did not replace
  // it.
  type(name_box(*window), "r");
  add(*window, "g", "重力加速度", "9.80665");
  EXPECT_EQ(messages, added_);
  auto& editor = control<QGroupBox>(*window, "Frame1");
  EXPECT_TRUE(editor.isVisible());
  // After an add, the name and detail boxes are emptied but the value box keeps its text.
  EXPECT_TRUE(box(*window, "Text4").text().isEmpty());
  EXPECT_TRUE(box(*window, "Text5").text().isEmpty());
  EXPECT_EQ(box(*window, "Text6").text(), "9.80665");
  EXPECT_EQ(window->focusWidget(), &box(*window, "Text4"));
  EXPECT_EQ(name_box(*window).currentText(), "r") << "the first favourite took the name";

  add(*window, "h", "半分", "0.5");
  add(*window, "", "", "");  // nothing is validated: an empty favourite is one too
  EXPECT_EQ(listed(*window), QStringList({"g", "h", ""}));
  // Each favourite is one CRLF-ended line: quoted name, quoted detail, unquoted value. The empty
  // value is written as 0.
  EXPECT_EQ(file_bytes(),
            QByteArray("\"g\",\"重力加速度\",9.80665\r\n\"h\",\"半分\",0.5\r\n\"\",\"\",0\r\n"));
  control<QPushButton>(*window, "Command3").click();
  EXPECT_FALSE(editor.isVisible());
  window->close();

  window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(listed(*window), QStringList({"g", "h", ""}));
  const std::vector<files::Favourite> expected = {
      {"g", "重力加速度", 9.80665f}, {"h", "半分", 0.5f}, {"", "", 0}};
  EXPECT_EQ(window->favourites(), expected);
}

TEST_F(Form3FavouritesTest, PickingAFavouriteFillsValueAndDetailButNotThePower) {
  write_file("\"g\",\"重力加速度\",9.80665\r\n\"e\",\"電気素量\",1.602e-19\r\n");
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(name_box(*window).currentText(), "") << "no favourite is picked at load";
  // The power is set before picking, to show that picking leaves it alone.
  type(box(*window, "Text2"), "2");

  auto& list = name_box(*window);
  list.setCurrentIndex(1);
  // QComboBox emits activated only on user interaction, not from setCurrentIndex, so the test
  // emits it by hand.
  emit list.activated(1);
  EXPECT_EQ(list.currentText(), "e");
  // The value is shown as "1.602E-19", not as the file's "1.602e-19".
  EXPECT_EQ(box(*window, "Text1").text(), "1.602E-19");
  EXPECT_EQ(box(*window, "Text3").text(), "電気素量");
  EXPECT_EQ(box(*window, "Text2").text(), "2");

  // With no favourite picked the first one stands in.
  list.setCurrentIndex(-1);
  window->Combo1_Click();
  EXPECT_EQ(list.currentText(), "g");
  EXPECT_EQ(box(*window, "Text1").text(), "9.80665");

  click(*window, "Command2");
  EXPECT_EQ(key(0).text(), "g");
  // 980.665 is 9.80665 × 10², using the power 2 typed into Text2 earlier.
  EXPECT_FLOAT_EQ(record().var_value[0], 980.665f);
}

TEST_F(Form3FavouritesTest, EveryFavouriteOfALongFileIsListedAndKept) {
  QByteArray bytes;
  // Sixty lines, v0 to v59, each value equal to its index. Adding v60 must keep all of them byte
  // for byte and append one line.
  for (int i = 0; i < 60; ++i) bytes += QStringLiteral("\"v%1\",\"\",%1\r\n").arg(i).toUtf8();
  write_file(bytes);
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(listed(*window).size(), 60);
  EXPECT_EQ(listed(*window).back(), "v59");
  add(*window, "v60", "", "60");
  EXPECT_EQ(messages, added_);
  EXPECT_EQ(file_bytes(), bytes + "\"v60\",\"\",60\r\n");
}

struct DamagedCase {
  const char* name;
  QByteArray bytes;
  QStringList listed;
  // The line number the error message must name; `listed` holds the names expected from the lines
  // read before it.
  const char* line;  // named in the message
};

// gtest prints a parameter through this, so failures show the case name instead of raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* out) {
  *out << c.name;
}

class Form3DamagedFileTest : public Form3FavouritesTest,
                             public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(Form3DamagedFileTest, ListsWhatWasReadAndNeverRewritesTheFile) {
  const DamagedCase& c = GetParam();
  write_file(c.bytes);
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "エラー");
  EXPECT_TRUE(messages[0].text.contains("hensu")) << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(c.line)))
      << messages[0].text.toStdString();
  EXPECT_EQ(listed(*window), c.listed);

  // Picking still works; adding is refused, and the file stays as it was.
  if (!c.listed.isEmpty()) {
    window->Combo1_Click();
    EXPECT_EQ(box(*window, "Text1").text(), "1");
  }
  messages.clear();
  // Adding after damage gives one error, and both the list and the file bytes stay as loaded.
  add(*window, "n", "new", "3");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "エラー");
  EXPECT_EQ(listed(*window), c.listed);
  EXPECT_EQ(file_bytes(), c.bytes);
}

const DamagedCase kDamagedCases[] = {
    {"NumberExpected",
     "\"a\",\"\",1\r\n\"b\",\"\",2\r\n\"c\",\"\",x\r\n\"d\",\"\",4\r\n",
     {"a", "b"},
     "3 行目"},
    {"FieldTooMany", "\"a\",\"\",1,5\r\n", {}, "1 行目"},
    {"NotUtf8", "\"a\",\"\",1\r\n\"\xff\xfe\",\"\",2\r\n", {"a"}, "2 行目"},
    {"ValueBeyondAFloat", "\"a\",\"\",1\r\n\"b\",\"\",1e39\r\n", {"a"}, "2 行目"},
};

// Each instance is named after its case, for example Cases/Form3DamagedFileTest.NotUtf8.
INSTANTIATE_TEST_SUITE_P(Cases, Form3DamagedFileTest, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A last favourite cut short by a crash (inside a text, before its value, inside its value) is
// no damage to the whole ones: they are listed, the cut one is named in one message, and adding a
// favourite writes the file again without it.
TEST_F(Form3FavouritesTest, CutLastFavouriteIsSetAsideWithOneMessage) {
  const QByteArray whole = "\"a\",\"\",1\r\n";
  const std::vector<ShownMessage> cut = {
      {"エラー", "「hensu」の最後の記録は途中で切れていたため、読み飛ばしました"}};
  // Three tails with no line end: cut inside the detail, after the detail, and inside the value.
  // The third holds three fields yet still counts as cut, because it ends without CRLF.
  for (const QByteArray& tail :
       {QByteArray("\"b\",\"tw"), QByteArray("\"b\",\"two\""), QByteArray("\"b\",\"two\",2.7")}) {
    SCOPED_TRACE(tail.toStdString());
    write_file(whole + tail);
    messages.clear();
    Form3* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(messages, cut);
    EXPECT_EQ(listed(*window), QStringList{"a"});

    messages.clear();
    add(*window, "n", "new", "3");
    EXPECT_EQ(messages, added_);
    EXPECT_EQ(listed(*window), (QStringList{"a", "n"}));
    // The rewrite drops the cut tail and keeps only the whole line plus the new favourite.
    EXPECT_EQ(file_bytes(), whole + "\"n\",\"new\",3\r\n");
    window->close();
  }
}

TEST_F(Form3FavouritesTest, TextsTheFileCannotHoldAreRefused) {
  write_file("\"a\",\"\",1\r\n");
  const QByteArray before = file_bytes();
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  // Each pair puts a double quote or a line break in the name or the detail. Each must give one
  // error, leave the list at "a", and leave the file unchanged.
  for (const auto& [name, detail] : {std::pair{"say \"hi\"", "d"},
                                     {"n", "a \"quoted\" word"},
                                     {"two\nlines", "d"},
                                     {"n", "cr\rhere"}}) {
    SCOPED_TRACE(name);
    messages.clear();
    control<QAction>(*window, "set").trigger();
    // setText puts the raw bytes, newline and carriage return included, straight into the boxes.
    box(*window, "Text4").setText(QString::fromUtf8(name));
    box(*window, "Text5").setText(QString::fromUtf8(detail));
    box(*window, "Text6").setText("2");
    click(*window, "Command1");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "エラー");
    EXPECT_EQ(listed(*window), QStringList({"a"}));
    EXPECT_EQ(file_bytes(), before);
  }
}

TEST_F(Form3FavouritesTest, ValueBeyondTheFloatRangeIsRefused) {
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  add(*window, "big", "", "1e39");
  const std::vector<ShownMessage> overflow = {{"エラー", "オーバーフロー？"}};
  EXPECT_EQ(messages, overflow);
  EXPECT_TRUE(listed(*window).isEmpty());
  // Nothing is written, and the missing file reads as no bytes.
  EXPECT_TRUE(file_bytes().isEmpty());
}

TEST_F(Form3FavouritesTest, FileThatCannotBeWrittenKeepsTheListAsTheFileIs) {
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  // A folder comes to stand in the file's place after the window loaded.
  ASSERT_TRUE(QDir::current().mkdir("hensu"));
  add(*window, "g", "", "9.8");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "エラー");
  EXPECT_TRUE(messages[0].text.startsWith("お気に入りファイル「hensu」に書き込めません"))
      << messages[0].text.toStdString();
  // The window lists what the file holds, here nothing, not the refused favourite.
  EXPECT_TRUE(listed(*window).isEmpty());
  EXPECT_TRUE(window->favourites().empty());
}

TEST_F(Form3FavouritesTest, EnterMovesThroughTheEditorAndAdds) {
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  control<QAction>(*window, "set").trigger();
  EXPECT_EQ(window->focusWidget(), &box(*window, "Text4"));
  type(box(*window, "Text4"), "k");
  // Enter moves focus from name to detail to value; Enter in the value box adds.
  press_enter(box(*window, "Text4"));
  EXPECT_EQ(window->focusWidget(), &box(*window, "Text5"));
  type(box(*window, "Text5"), "constant");
  press_enter(box(*window, "Text5"));
  EXPECT_EQ(window->focusWidget(), &box(*window, "Text6"));
  type(box(*window, "Text6"), "8.99e9");
  press_enter(box(*window, "Text6"));
  EXPECT_EQ(messages, added_);
  EXPECT_EQ(listed(*window), QStringList({"k"}));
  // The writer prints 8.99e9 as "8.99e+09".
  EXPECT_EQ(file_bytes(), QByteArray("\"k\",\"constant\",8.99e+09\r\n"));
}

TEST(FavouritesFileTest, ReadsWhatItWroteAndAcceptsEitherLineEnd) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("hensu");
  const std::vector<files::Favourite> favourites = {
      {"a", "with, a comma", -0.1f}, {"名前", "", 3.4028235e38f}, {"z", "tiny", 1e-45f}};
  files::write_favourites(path, favourites, /*precise=*/false);
  files::FavouritesRead read = files::read_favourites(path, /*precise=*/false);
  EXPECT_EQ(read.favourites, favourites);
  EXPECT_TRUE(read.problem.isEmpty());

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Written by hand with LF-only line ends; the reader must take these as well as CRLF and report
  // no problem.
  file.write("\xEF\xBB\xBF\"a\",\"x\",1\n\"b\",\"y\",2\n");
  file.close();
  read = files::read_favourites(path, /*precise=*/false);
  const std::vector<files::Favourite> expected = {{"a", "x", 1}, {"b", "y", 2}};
  EXPECT_EQ(read.favourites, expected);
  EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
}

TEST(FavouritesFileTest, TextWithAQuoteLeavesTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("hensu");
  files::write_favourites(path, {{"a", "", 1}}, /*precise=*/false);
  // A quote in a name makes the writer throw RecordError, and the file keeps its earlier single
  // favourite.
  EXPECT_THROW(files::write_favourites(path, {{"a", "", 1}, {"b\"", "", 2}}, /*precise=*/false),
               files::RecordError);
  EXPECT_EQ(files::read_favourites(path, /*precise=*/false).favourites,
            std::vector<files::Favourite>({{"a", "", 1}}));
}

// Two programs in one folder: the file is read again under its lock, so that a favourite the
// other program added meanwhile is kept and listed; while the other program holds the lock,
// nothing is added.
TEST_F(Form3FavouritesTest, FavouriteAddedMeanwhileByAnotherProgramIsKept) {
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  // Written after the window loaded the file. The add must read the file again and keep "g" ahead
  // of "c".
  write_file("\"g\",\"\",9.8\r\n");  // the other program
  add(*window, "c", "", "3");
  EXPECT_EQ(messages, added_);
  EXPECT_EQ(file_bytes(), "\"g\",\"\",9.8\r\n\"c\",\"\",3\r\n");
  EXPECT_EQ(listed(*window), (QStringList{"g", "c"}));
}

TEST_F(Form3FavouritesTest, WhileAnotherProgramHoldsTheFileNothingIsAdded) {
  write_file("\"g\",\"\",9.8\r\n");
  Form3* window = open();
  ASSERT_NE(window, nullptr);
  QLockFile other(files::lock_file_path(files::kFavouritesFile));
  // tryLock(0) takes the lock without waiting. While it is held, the add gives only the in-use
  // message, and the file and list stay as they were.
  ASSERT_TRUE(other.tryLock(0));
  add(*window, "c", "", "3");
  const std::vector<ShownMessage> in_use = {
      {"エラー", files::file_in_use_text(QString::fromUtf8(files::kFavouritesFile))}};
  EXPECT_EQ(messages, in_use);
  EXPECT_EQ(file_bytes(), "\"g\",\"\",9.8\r\n");
  EXPECT_EQ(listed(*window), QStringList{"g"});
}

}  // namespace
}  // namespace zarukusu::testing
