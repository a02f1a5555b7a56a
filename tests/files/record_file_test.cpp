/*
 * Tests the record file layer: RecordFile writes records in Replace or Append mode, RecordReader
 * reads them back, and both raise RecordError on failure. Each case runs in the fresh current
 * folder set up by FolderTest, writes through the helpers below, then checks the raw bytes, the
 * names read back and which files exist. Replace and Append change the file only on commit.
 * Without a commit the old file is left as it was, and a missing file is not created. Every error
 * message must contain the file's path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

#include "files/folder_fixture.h"
#include "files/record_file.h"

namespace zarukusu::files {
namespace {

class RecordFileTest : public testing::FolderTest {
 protected:
  static QByteArray bytes_of(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }

  static void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Each record is a text field followed by the 16-bit number 1. Passing commit false drops the
  // RecordFile uncommitted, so a test can see what it leaves behind.
  static void write_records(const QString& path, RecordFile::Mode mode,
                            std::initializer_list<const char*> names, bool commit = true) {
    RecordFile file(path, mode);
    for (const char* name : names) file.write(RecordWriter().text(name).i16(1));
    if (commit) file.commit();
  }

  // Reads text, then i16, then ends the record, the same layout write_records produces, until the
  // reader reports no record left.
  static QStringList names_in(const QString& path) {
    QStringList names;
    RecordReader reader = RecordReader::from_file(path);
    while (!reader.at_end()) {
      names << reader.text();
      reader.i16();
      reader.end_record();
    }
    return names;
  }

  // Hidden is included so that a leftover temporary whose name starts with a dot also fails the
  // "nothing beside it" checks.
  static QStringList files_here() { return QDir::current().entryList(QDir::Files | QDir::Hidden); }

  template <typename Action>
  static std::string error_of(Action action) {
    try {
      action();
    } catch (const RecordError& error) {
      return error.what();
    }
    ADD_FAILURE() << "no RecordError";
    return {};
  }
};

TEST_F(RecordFileTest, WritesUtf8RecordsEndedByCrLf) {
  write_records("hensu", RecordFile::Mode::Replace, {"速度", "b"});
  // Each record is a quoted UTF-8 name, a comma, the number and CRLF, with no byte order mark at
  // the start.
  EXPECT_EQ(bytes_of("hensu"), QByteArray("\"速度\",1\r\n\"b\",1\r\n"));
  EXPECT_EQ(names_in("hensu"), (QStringList{"速度", "b"}));
}

TEST_F(RecordFileTest, ReplaceTakesThePlaceOfTheOldFileOnCommit) {
  write_records("FTitles", RecordFile::Mode::Replace, {"old1", "old2"});
  write_records("FTitles", RecordFile::Mode::Replace, {"new"});
  EXPECT_EQ(names_in("FTitles"), QStringList{"new"});
  EXPECT_EQ(files_here(), QStringList{"FTitles"});  // no temporary left beside it
}

TEST_F(RecordFileTest, ReplaceWithoutCommitLeavesTheOldFileUntouched) {
  write_records("FTitles", RecordFile::Mode::Replace, {"old1", "old2"});
  write_records("FTitles", RecordFile::Mode::Replace, {"new"}, /*commit=*/false);
  EXPECT_EQ(names_in("FTitles"), (QStringList{"old1", "old2"}));
  EXPECT_EQ(files_here(), QStringList{"FTitles"});

  write_records("fresh", RecordFile::Mode::Replace, {"new"}, /*commit=*/false);
  EXPECT_FALSE(QFile::exists("fresh"));
}

TEST_F(RecordFileTest, AppendAddsToTheEndOnCommitOnly) {
  write_records("run.pp", RecordFile::Mode::Append, {"p1"});
  // Appending the same name again keeps both copies, so three names are read back.
  write_records("run.pp", RecordFile::Mode::Append, {"p1", "p2"});
  EXPECT_EQ(names_in("run.pp"), (QStringList{"p1", "p1", "p2"}));
  write_records("run.pp", RecordFile::Mode::Append, {"p3"}, /*commit=*/false);
  EXPECT_EQ(names_in("run.pp"), (QStringList{"p1", "p1", "p2"}));
  write_records("other.pp", RecordFile::Mode::Append, {"p1"}, /*commit=*/false);
  EXPECT_FALSE(QFile::exists("other.pp"));
}

TEST_F(RecordFileTest, NothingIsWrittenAfterCommit) {
  RecordFile file("hensu", RecordFile::Mode::Replace);
  file.commit();
  EXPECT_THROW(file.write(RecordWriter().i16(1)), RecordError);
  EXPECT_THROW(file.commit(), RecordError);
}

TEST_F(RecordFileTest, FilesThatCannotBeOpenedAreErrorsNamingTheFile) {
  const QString missing_dir = QDir::current().filePath("no_such_dir/x.pp");
  for (RecordFile::Mode mode : {RecordFile::Mode::Replace, RecordFile::Mode::Append}) {
    // The constructor alone throws: the file is opened when the RecordFile is built, before any
    // write.
    const std::string message = error_of([&] { RecordFile file(missing_dir, mode); });
    EXPECT_NE(message.find("no_such_dir/x.pp"), std::string::npos) << message;
  }
  const std::string message = error_of([] { RecordReader::from_file("no_such_file"); });
  EXPECT_NE(message.find("no_such_file"), std::string::npos) << message;
}

TEST_F(RecordFileTest, ReadErrorsNameTheFile) {
  // The second field is quoted text where i16 expects a number.
  write_file("broken", "\"a\",\"b\"\r\n");
  const std::string message = error_of([] {
    RecordReader reader = RecordReader::from_file("broken");
    reader.text();
    reader.i16();
  });
  EXPECT_NE(message.find("broken"), std::string::npos) << message;

  write_file("unterminated", "\"a\r\n");
  // A quote left open is refused by from_file itself, before any field is read.
  const std::string parse = error_of([] { RecordReader::from_file("unterminated"); });
  EXPECT_NE(parse.find("unterminated"), std::string::npos) << parse;
}

TEST_F(RecordFileTest, ReaderRefusesBytesThatAreNotUtf8AndSkipsAByteOrderMark) {
  // 0xE9 on its own is not a valid UTF-8 sequence.
  write_file("latin1", "\"caf\xe9\"\r\n");
  EXPECT_THROW(RecordReader::from_file("latin1"), RecordError);
  write_file("marked", "\xef\xbb\xbf\"a\",1\r\n");
  EXPECT_EQ(names_in("marked"), QStringList{"a"});
}

}  // namespace
}  // namespace zarukusu::files
