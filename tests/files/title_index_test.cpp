// The title index: missing, appended to, rewritten, refused; and which texts can be stored.

#include <QDir>
#include <QFileInfo>
#include <string>
#include <vector>

#include "files/folder_fixture.h"
#include "files/record_file.h"
#include "files/storable_text.h"
#include "files/storage_samples.h"
#include "files/title_index.h"

namespace zarukusu {
namespace {

using files::append_title;
using files::read_title_index;
using files::RecordError;
using files::TitleEntry;
using files::write_title_index;
using testing::file_bytes;
using testing::file_lines;
using testing::put_file;

using Entries = std::vector<files::TitleEntry>;

class TitleIndexTest : public testing::FolderTest {
 protected:
  // A bare file name, so it is resolved against the current directory, which the tests also
  // inspect through QDir::current().
  const QString index = files::kTitleIndexName;
};

// Reading a missing index yields no entries and creates no file; the first append creates it,
// writing one CR LF record per entry with both fields quoted.
TEST_F(TitleIndexTest, MissingIndexIsEmptyAndAppendingCreatesIt) {
  EXPECT_TRUE(files::read_title_index(index).empty());
  EXPECT_FALSE(QFileInfo::exists(index));

  files::append_title(index, {"円の面積, 半径から", "circle"});
  files::append_title(index, {"", "circle"});  // an empty title, a second entry for one file
  EXPECT_EQ(file_lines(index), (QStringList{R"("円の面積, 半径から","circle")", R"("","circle")"}));
  EXPECT_EQ(files::read_title_index(index),
            (Entries{{"円の面積, 半径から", "circle"}, {"", "circle"}}));
}

// Thirty entries show that the index keeps no fixed count; every rewrite must read back exactly,
// and an append after a rewrite lands at the end.
TEST_F(TitleIndexTest, RewritingKeepsTheEntriesInOrderWithoutALimit) {
  Entries entries;
  for (int i = 0; i < 30; ++i) entries.push_back({QString("式 %1").arg(i), QString("f%1").arg(i)});
  files::write_title_index(index, entries);
  EXPECT_EQ(files::read_title_index(index), entries);

  entries.erase(entries.begin() + 3);
  files::write_title_index(index, entries);
  EXPECT_EQ(files::read_title_index(index), entries);
  files::append_title(index, {"last", "f99"});
  entries.push_back({"last", "f99"});
  EXPECT_EQ(files::read_title_index(index), entries);

  // Writing no entries still leaves the file in place, zero bytes long.
  files::write_title_index(index, {});
  EXPECT_TRUE(QFileInfo::exists(index));
  EXPECT_EQ(QFileInfo(index).size(), 0);
  EXPECT_TRUE(files::read_title_index(index).empty());
}

// Each broken index must throw RecordError, and its message must contain FTitles.
TEST_F(TitleIndexTest, MalformedIndexIsAnErrorNamingTheFile) {
  const char* const broken[] = {
      "\"a\"\r\n",              // no file name
      "\"a\",\"f\",\"x\"\r\n",  // a third field
      "\"a\",f\r\n",            // an unquoted file name
      "\"a\",\"f\"\r\n\r\n",    // an empty record
      "\"a,\"f\"\r\n",          // a quote inside the title
      "\"a\",\"f\r\n",          // no closing quote
  };
  for (const char* bytes : broken) {
    // put_file replaces the whole file each time, so each broken case is read on its own.
    put_file(index, bytes);
    try {
      files::read_title_index(index);
      ADD_FAILURE() << "no error for " << bytes;
    } catch (const files::RecordError& error) {
      EXPECT_NE(std::string(error.what()).find("FTitles"), std::string::npos) << error.what();
    }
  }
}

// A refused write, even one where only the second of two entries is bad, must leave the old bytes
// unchanged.
TEST_F(TitleIndexTest, RefusedWritesLeaveTheIndexAsItWas) {
  const Entries entries = {{"a", "f1"}, {"b", "f2"}};
  files::write_title_index(index, entries);
  const QByteArray old = file_bytes(index);

  EXPECT_THROW(files::append_title(index, {"say \"hi\"", "f3"}), files::RecordError);
  EXPECT_THROW(files::append_title(index, {"a", "two\nlines"}), files::RecordError);
  EXPECT_THROW(files::write_title_index(index, {{"c", "f3"}, {"\"", "f4"}}), files::RecordError);
  EXPECT_EQ(file_bytes(index), old);
  // Only the index is left in the current directory, so a refused write leaves no other file
  // behind.
  EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{index});

  // With a directory in the index's place, writing, appending and reading all throw, and nothing
  // is put inside the directory.
  ASSERT_TRUE(QDir::current().mkdir("folder"));
  EXPECT_THROW(files::write_title_index("folder", entries), files::RecordError);
  EXPECT_THROW(files::append_title("folder", {"a", "f"}), files::RecordError);
  EXPECT_THROW(files::read_title_index("folder"), files::RecordError);
  EXPECT_TRUE(QDir("folder").isEmpty());
}

// The check the save window asks agrees with what the files keep: a storable text comes back
// intact, any other is refused by the writer.
TEST_F(TitleIndexTest, StorableTextsAreExactlyThoseThatReadBackIntact) {
  struct Case {
    QString text;
    bool storable;
  };
  // 0xD800 on its own is half of a surrogate pair and has no UTF-8 form, so it counts as not
  // storable.
  const Case cases[] = {
      {"", true},
      {"a, b", true},
      {"式の名前 ＋ ÷", true},
      {" #TRUE# ", true},
      {"a\"b", false},
      {"line\nbreak", false},
      {"carriage\rreturn", false},
      {QString(QChar(0xD800)) + "x", false},  // half of a surrogate pair
  };
  // Each storable text is used as both the title and the file name and must read back equal.
  for (const Case& c : cases) {
    EXPECT_EQ(files::is_storable_text(c.text), c.storable) << c.text.toStdString();
    if (c.storable) {
      files::write_title_index(index, {{c.text, c.text}});
      EXPECT_EQ(files::read_title_index(index), (Entries{{c.text, c.text}}))
          << c.text.toStdString();
    }
  }
  // The writer refuses what is_storable_text refuses; here a double quote and a bare CR.
  EXPECT_THROW(files::append_title(index, {"a\"b", "f"}), files::RecordError);
  EXPECT_THROW(files::append_title(index, {"a\rb", "f"}), files::RecordError);
}

}  // namespace
}  // namespace zarukusu
