// A last record cut short by a crash in the middle of an append, in each of the files that are
// appended to or shared: the title index, the favourites and a PP table. The whole records
// before it are read and the cut one is set aside; the next addition cuts the file back to the
// whole records first; a file broken anywhere else is refused as before.

#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "files/expression_file.h"
#include "files/favourites_file.h"
#include "files/folder_fixture.h"
#include "files/pp_file.h"
#include "files/pp_file_reader.h"
#include "files/record_file.h"
#include "files/storage_samples.h"
#include "files/title_index.h"
#include "files/whole_records.h"

namespace zarukusu {
namespace {

using testing::file_bytes;
using testing::put_file;

// What a reader made of a file: each record as one line of text, and whether a cut record was
// set aside. A file the reader refuses throws std::runtime_error.
struct Read {
  QStringList records;
  bool cut_record_dropped = false;
  bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* out) {
  *out << '[' << read.records.join(" / ").toStdString() << ']'
       << (read.cut_record_dropped ? " with a cut record set aside" : "");
}

struct StoredFile {
  const char* name;
  QByteArray whole;           // two whole records
  QStringList whole_records;  // as the reader gives them back
  QByteArray last;            // one more record, without its line end
  QString last_record;
  QByteArray broken_first;  // a whole record that does not read, in place of the first
  std::function<Read(const QString&)> read;
  // The next addition to the file, as the program makes it, and what it adds.
  std::function<void(const QString&)> add;
  QByteArray added;
  QString added_record;
};

void PrintTo(const StoredFile& file, std::ostream* out) {
  *out << file.name;
}

Read read_titles(const QString& path) {
  Read read;
  for (const files::TitleEntry& entry : files::read_title_index(path, &read.cut_record_dropped)) {
    read.records << entry.title + " | " + entry.file;
  }
  return read;
}

Read read_favourites(const QString& path) {
  const files::FavouritesRead favourites = files::read_favourites(path, /*precise=*/false);
  if (!favourites.problem.isEmpty()) throw std::runtime_error(favourites.problem.toStdString());
  Read read;
  read.cut_record_dropped = favourites.cut_record_dropped;
  for (const files::Favourite& favourite : favourites.favourites) {
    read.records << favourite.name + " | " + favourite.detail + " | " +
                        QString::number(favourite.value);
  }
  return read;
}

Read read_pp(const QString& path) {
  Read read;
  for (const files::PpRow& row : files::read_pp_file(path, &read.cut_record_dropped)) {
    read.records << row.label + " | " + QString::number(row.value) + " | " +
                        (row.result ? QString::number(*row.result) : QString("none"));
  }
  return read;
}

// A favourite is added by writing the whole list again, read under the lock just before.
void add_favourite(const QString& path) {
  files::FavouritesRead read = files::read_favourites(path, /*precise=*/false);
  ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
  read.favourites.push_back({"c", "定数", 42});
  files::write_favourites(path, read.favourites, /*precise=*/false);
}

void add_pp_point(const QString& path) {
  files::PpFile file(path, files::PpFile::Mode::Append);
  file.write(1, 7, 15);
  file.close();
}

const StoredFile kStoredFiles[] = {
    {.name = "FTitles",
     .whole = "\"式1\",\"f1\"\r\n\"半径, 面積\",\"f2\"\r\n",
     .whole_records = {"式1 | f1", "半径, 面積 | f2"},
     .last = "\"円の面積\",\"circle\"",
     .last_record = "円の面積 | circle",
     .broken_first = "\"式1\"\r\n",
     .read = read_titles,
     .add =
         [](const QString& path) {
           files::append_title(path, {"新しい式", "f9"});
         },
     .added = "\"新しい式\",\"f9\"\r\n",
     .added_record = "新しい式 | f9"},
    {.name = "hensu",
     .whole = "\"a\",\"長さ\",1\r\n\"b\",\"\",0.5\r\n",
     .whole_records = {"a | 長さ | 1", "b |  | 0.5"},
     .last = "\"g\",\"重力加速度\",9.80665",
     .last_record = "g | 重力加速度 | 9.80665",
     .broken_first = "\"a\",\"長さ\",x\r\n",
     .read = read_favourites,
     .add = add_favourite,
     .added = "\"c\",\"定数\",42\r\n",
     .added_record = "c | 定数 | 42"},
    {.name = "table.pp",
     .whole = "\"p1\",0,1\r\n\"p2\",0.5,\"\"\r\n",
     .whole_records = {"p1 | 0 | 1", "p2 | 0.5 | none"},
     .last = "\"p3\",1.25,-3.5e+20",
     .last_record = "p3 | 1.25 | -3.5e+20",
     .broken_first = "\"p1\",x,1\r\n",
     .read = read_pp,
     .add = add_pp_point,
     .added = "\"p1\",7,15\r\n",
     .added_record = "p1 | 7 | 15"},
};

class CutRecordTest : public testing::FolderTest, public ::testing::WithParamInterface<StoredFile> {
 protected:
  // The last record as a crash may leave it: cut after each of its bytes, down to one byte. The
  // longest is the whole record without its line end; some cut a character of a text in two,
  // some leave a shorter number that still reads.
  static std::vector<QByteArray> cuts(const StoredFile& file) {
    std::vector<QByteArray> cut;
    for (qsizetype length = 1; length <= file.last.size(); ++length) {
      cut.push_back(file.last.first(length));
    }
    return cut;
  }
};

TEST_P(CutRecordTest, WholeRecordsAreReadAndTheCutOneSetAside) {
  const StoredFile& file = GetParam();
  const Read expected{file.whole_records, true};
  for (const QByteArray& cut : cuts(file)) {
    SCOPED_TRACE(cut.toStdString());
    put_file(file.name, file.whole + cut);
    EXPECT_EQ(file.read(file.name), expected);
  }
  // A cut record alone: no whole record before it.
  put_file(file.name, file.last.first(3));
  EXPECT_EQ(file.read(file.name), (Read{{}, true}));
}

// A record is whole only with its line end, since a record cut after any digit of its last
// number reads as well as the whole one.
TEST_P(CutRecordTest, LastRecordWithoutItsLineEndIsSetAsideEvenWhereItWouldRead) {
  const StoredFile& file = GetParam();
  put_file(file.name, file.whole + file.last);
  EXPECT_EQ(file.read(file.name), (Read{file.whole_records, true}));

  // Its line end begun (CR written, LF not): the record was written whole.
  put_file(file.name, file.whole + file.last + "\r");
  EXPECT_EQ(file.read(file.name), (Read{file.whole_records + QStringList{file.last_record}}));
  put_file(file.name, file.whole + file.last + "\r\n");
  EXPECT_EQ(file.read(file.name), (Read{file.whole_records + QStringList{file.last_record}}));
}

TEST_P(CutRecordTest, NextAdditionCutsTheFileBackToItsWholeRecordsFirst) {
  const StoredFile& file = GetParam();
  const Read expected{file.whole_records + QStringList{file.added_record}};
  for (const QByteArray& cut : cuts(file)) {
    SCOPED_TRACE(cut.toStdString());
    put_file(file.name, file.whole + cut);
    file.add(file.name);
    EXPECT_EQ(file_bytes(file.name), file.whole + file.added);
    EXPECT_EQ(file.read(file.name), expected);
  }
  put_file(file.name, file.last.first(3));
  file.add(file.name);
  EXPECT_EQ(file_bytes(file.name), file.added);
}

TEST_P(CutRecordTest, FileBrokenBeforeItsLastRecordIsStillRefused) {
  const StoredFile& file = GetParam();
  const QByteArray second = file.whole.sliced(file.whole.indexOf('\n') + 1);
  for (const QByteArray& tail : {QByteArray(), file.last.first(3), file.last}) {
    SCOPED_TRACE(tail.toStdString());
    put_file(file.name, file.broken_first + second + tail);
    EXPECT_THROW(file.read(file.name), std::runtime_error);
  }
  // Not UTF-8 in a whole record, with or without a cut one after it.
  for (const QByteArray& tail : {QByteArray(), file.last.first(3)}) {
    put_file(file.name, file.whole + "\"\xff\"\r\n" + tail);
    EXPECT_THROW(file.read(file.name), std::runtime_error);
  }
}

class CutExpressionFileTest : public testing::FolderTest {};

INSTANTIATE_TEST_SUITE_P(Files, CutRecordTest, ::testing::ValuesIn(kStoredFiles),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, '.');
                           return name;
                         });

// An equation file is written whole or not at all: one that ends without its line end was cut
// short, even where what is left would read, and is refused as a whole.
TEST_F(CutExpressionFileTest, IsRefusedAsCutShort) {
  files::write_expression_file("eq", testing::full_sample());
  const QByteArray whole = file_bytes("eq");
  ASSERT_TRUE(whole.endsWith("\r\n"));
  for (const QByteArray& bytes : {whole.chopped(2), whole.chopped(4), whole + "0"}) {
    SCOPED_TRACE(bytes.right(12).toStdString());
    put_file("eq", bytes);
    try {
      files::read_expression_file("eq", /*precise=*/false);
      ADD_FAILURE() << "read";
    } catch (const files::RecordError& error) {
      EXPECT_NE(std::string(error.what()).find("eq: the last record has no line end"),
                std::string::npos)
          << error.what();
    }
  }
}

// Where the whole records end, for the readers and the writer alike.
TEST(WholeRecordsTest, EndAfterTheLastLineEnd) {
  struct Case {
    QByteArray bytes;
    qsizetype whole;
  };
  const Case cases[] = {
      {"", 0},
      {"\"a\"", 0},
      {"\"a\"\r\n", 5},
      {"\"a\"\r\n\"b", 5},
      {"\"a\"\n\"b\"", 4},
      {"\"a\"\r", 4},
      {"\"a\"\r\n\r\n", 7},
      {"\xEF\xBB\xBF", 3},  // a byte order mark alone
      {"\xEF\xBB\xBF\"a", 0},
      {"\"\xE5\x86", 0},  // cut inside a character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files::whole_records_length(c.bytes), c.whole) << c.bytes.toStdString();
  }
}

}  // namespace
}  // namespace zarukusu
