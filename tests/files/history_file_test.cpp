// The history file: lines appended and read back in order, the cap kept by a rewrite, lines the
// notation cannot hold stored all the same, a broken file refused and set aside beside itself.

#include <QFile>
#include <QStringList>
#include <string>

#include "files/folder_fixture.h"
#include "files/history_file.h"
#include "files/record_file.h"
#include "files/storable_text.h"
#include "files/storage_samples.h"

namespace zarukusu {
namespace {

using testing::file_bytes;
using testing::put_file;

const QString kPath = QStringLiteral("History");

// The file's bytes for these lines, as the program writes them.
QByteArray records(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += '"' + line.toUtf8() + "\"\r\n";
  return bytes;
}

QStringList numbered(int first, int last) {
  QStringList lines;
  for (int i = first; i <= last; ++i) lines << QStringLiteral("b=%1→a=%2").arg(i).arg(2 * i);
  return lines;
}

class HistoryFileTest : public testing::FolderTest {};

TEST_F(HistoryFileTest, LinesAreAppendedAndReadBackInOrder) {
  files::HistoryFile file(kPath);
  file.append({"----------", "E=m・c^(2)", "(m=2/c=3)"});
  file.append({"m=4→E=36"});
  EXPECT_EQ(file_bytes(kPath), records({"----------", "E=m・c^(2)", "(m=2/c=3)", "m=4→E=36"}));
  const files::HistoryRead read = files::read_history(kPath);
  EXPECT_EQ(read.lines, (QStringList{"----------", "E=m・c^(2)", "(m=2/c=3)", "m=4→E=36"}));
  EXPECT_FALSE(read.cut_record_dropped);

  // A file with a comma in a line and an empty line, written by an earlier start.
  put_file(kPath, "\xEF\xBB\xBF\"(a=1/b=2), c\"\r\n\"\"\n");
  EXPECT_EQ(files::read_history(kPath).lines, (QStringList{"(a=1/b=2), c", ""}));
}

TEST_F(HistoryFileTest, MissingFileHoldsNoLinesAndIsNotMade) {
  const files::HistoryRead read = files::read_history(kPath);
  EXPECT_TRUE(read.lines.isEmpty());
  EXPECT_FALSE(read.cut_record_dropped);
  EXPECT_FALSE(QFile::exists(kPath));
}

TEST_F(HistoryFileTest, PastTheCapTheFileHoldsTheNewestLinesOnly) {
  files::HistoryFile file(kPath, /*kept=*/3);
  file.append(numbered(1, 3));
  EXPECT_EQ(file_bytes(kPath), records(numbered(1, 3)));
  file.append(numbered(4, 4));
  EXPECT_EQ(file_bytes(kPath), records(numbered(2, 4)));
  // More lines at once than the cap.
  file.append(numbered(5, 9));
  EXPECT_EQ(file_bytes(kPath), records(numbered(7, 9)));
  file.append(numbered(10, 10));
  EXPECT_EQ(file_bytes(kPath), records(numbered(8, 10)));
}

// Another program in the folder appends to the same file, or empties it: the cap counts the lines
// the file holds, not only those this program wrote.
TEST_F(HistoryFileTest, CapCountsTheLinesOfAnotherProgramToo) {
  files::HistoryFile mine(kPath, /*kept=*/3);
  mine.append(numbered(1, 1));
  files::HistoryFile other(kPath, /*kept=*/3);
  other.append(numbered(2, 3));
  mine.append(numbered(4, 4));
  EXPECT_EQ(file_bytes(kPath), records(numbered(2, 4)));

  // The other empties the file: what was counted before is no reason to drop a line now.
  other.clear();
  EXPECT_EQ(file_bytes(kPath), QByteArray());
  mine.append(numbered(5, 5));
  mine.append(numbered(6, 6));
  EXPECT_EQ(file_bytes(kPath), records(numbered(5, 6)));
}

TEST_F(HistoryFileTest, ClearingLeavesAnEmptyFileThatTakesNewLines) {
  files::HistoryFile file(kPath, /*kept=*/3);
  file.append(numbered(1, 3));
  file.clear();
  ASSERT_TRUE(QFile::exists(kPath));
  EXPECT_TRUE(files::read_history(kPath).lines.isEmpty());
  file.append(numbered(4, 6));
  EXPECT_EQ(file_bytes(kPath), records(numbered(4, 6)));
}

TEST_F(HistoryFileTest, LinesTheNotationCannotHoldAreStoredWithStandIns) {
  struct Case {
    const char* what;
    QString line;
    QString stored;
  };
  const Case cases[] = {
      {"a plain line", "x=1→y=2", "x=1→y=2"},
      {"a double quote", "\"a\"=1", "＂a＂=1"},
      {"line ends", "a=1\r\nb=2\nc=3\r", "a=1  b=2 c=3 "},
      {"a character beyond 16 bits", QString::fromUtf8("𝑥=1"), QString::fromUtf8("𝑥=1")},
      {"half of a pair", QString(QChar(0xD835)) + "=1", "\uFFFD=1"},
      {"a low half alone", "a" + QString(QChar(0xDC00)), "a\uFFFD"},
  };
  files::HistoryFile file(kPath);
  QStringList stored;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(files::storable_history_line(c.line), c.stored);
    EXPECT_TRUE(files::is_storable_text(files::storable_history_line(c.line)));
    file.append({c.line});
    stored << c.stored;
  }
  // Every line kept, one record each, in its place.
  EXPECT_EQ(files::read_history(kPath).lines, stored);
}

TEST_F(HistoryFileTest, CutLastRecordIsSetAsideAndCutBackAtTheNextAppend) {
  const QByteArray whole = records(numbered(1, 2));
  const QByteArray cut = "\"b=3→a";
  for (qsizetype length = 1; length <= cut.size(); ++length) {
    SCOPED_TRACE(length);
    put_file(kPath, whole + cut.first(length));
    const files::HistoryRead read = files::read_history(kPath);
    EXPECT_EQ(read.lines, numbered(1, 2));
    EXPECT_TRUE(read.cut_record_dropped);

    files::HistoryFile file(kPath);
    file.append(numbered(4, 4));
    EXPECT_EQ(file_bytes(kPath), whole + records(numbered(4, 4)));
  }
}

TEST_F(HistoryFileTest, BrokenFileIsRefusedWhole) {
  const QByteArray broken[] = {
      "\"a\",\"b\"\r\n",            // two fields
      "b=1→a=2\r\n",                // not quoted
      "\"a\"\r\n\r\n\"b\"\r\n",     // a record without a field
      "\"a\"\r\n1\r\n",             // a number
      "\"a\r\n",                    // no closing quote
      "\"a\"b\r\n",                 // more after the quote
      "\"\xff\"\r\n",               // not UTF-8
      "\"a\"\r\n\"\xe3\x81\"\r\n",  // not UTF-8 further on
  };
  for (const QByteArray& bytes : broken) {
    SCOPED_TRACE(bytes.toStdString());
    put_file(kPath, bytes);
    try {
      files::read_history(kPath);
      ADD_FAILURE() << "read";
    } catch (const files::RecordError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("History", 0), 0u) << error.what();
    }
  }
}

TEST_F(HistoryFileTest, UnreadableFileIsSetAsideUnderTheFirstFreeName) {
  const QByteArray bytes[] = {"\"one\r\n", "\"two\r\n", "\"three\r\n"};
  const QString names[] = {"History.unreadable", "History.unreadable.2", "History.unreadable.3"};
  for (std::size_t i = 0; i < std::size(bytes); ++i) {
    put_file(kPath, bytes[i]);
    EXPECT_EQ(files::set_aside_unreadable(kPath), names[i]);
    EXPECT_FALSE(QFile::exists(kPath));
  }
  for (std::size_t i = 0; i < std::size(bytes); ++i) EXPECT_EQ(file_bytes(names[i]), bytes[i]);

  EXPECT_THROW(files::set_aside_unreadable(kPath), files::RecordError);
}

}  // namespace
}  // namespace zarukusu
