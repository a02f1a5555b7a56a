// The open and delete panel: listing the title index, choosing, cancelling, and deleting entries
// with the index rewritten.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "files/storage_samples.h"
#include "files/title_index.h"
#include "windows/calculation/form1.h"
#include "windows/storage/open_panel.h"
#include "windows/storage/storage_windows.h"

namespace zarukusu::testing {
namespace {

using files::kTitleIndexName;
using files::read_title_index;
using files::TitleEntry;

using Entries = std::vector<files::TitleEntry>;

class OpenPanelTest : public StorageWindowTest {
 protected:
  QGroupBox& panel() { return control<QGroupBox>(form1(), "Frame3"); }
  QListWidget& list() { return control<QListWidget>(form1(), "List1"); }
  QPushButton& open_button() { return control<QPushButton>(form1(), "Command4"); }
  QPushButton& delete_button() { return control<QPushButton>(form1(), "Command12"); }

  // Titles "式 0" … with files "f0" …, each file holding an equation whose right side shows its
  // number.
  void save_numbered(int count) {
    for (int i = 0; i < count; ++i) {
      files::ExpressionFile file;
      file.right_labels = {{QString::number(i), false}, {"", false}};
      file.fractions = {{0, 0, 0, 0}};
      file.right.terms = {{static_cast<float>(i), 0, 0}};
      file.left_labels = {{"y", false}, {"", false}};
      put_saved(QString("式 %1").arg(i), QString("f%1").arg(i), file);
    }
  }
  QString shown_right_side() { return element<QLabel>(form1(), "R_keisu", 0).text(); }
};

TEST_F(OpenPanelTest, MissingIndexShowsAnEmptyList) {
  EXPECT_TRUE(list_titles(program()).isEmpty());
  EXPECT_FALSE(panel().isHidden());
  EXPECT_FALSE(open_button().isEnabled());
  EXPECT_FALSE(delete_button().isEnabled());
  EXPECT_TRUE(control<QPushButton>(form1(), "Command5").isEnabled());
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(QFile::exists(files::kTitleIndexName));
}

// Every entry is listed in file order, past 21 too, and a second listing replaces the first.
TEST_F(OpenPanelTest, ListsEveryEntryOnceInOrder) {
  save_numbered(25);
  QStringList titles;
  QStringList files;
  for (int i = 0; i < 25; ++i) {
    titles << QString("式 %1").arg(i);
    files << QString("f%1").arg(i);
  }
  EXPECT_EQ(list_titles(program()), titles);
  EXPECT_EQ(list_titles(program()), titles);
  const std::vector<QString>& names = form1().open_panel().title_file_names();
  EXPECT_EQ(QStringList(names.begin(), names.end()), files);

  choose_entry(program(), 24);
  click(form1(), "Command4");
  EXPECT_EQ(shown_right_side(), "24");
}

TEST_F(OpenPanelTest, ADoubleClickOnATitleOpensIt) {
  save_numbered(3);
  list_titles(program());
  QListWidget& titles = list();
  double_click(*titles.viewport(), titles.visualItemRect(titles.item(2)).center());
  EXPECT_EQ(shown_right_side(), "2");
  EXPECT_TRUE(messages.empty());
}

TEST_F(OpenPanelTest, MalformedIndexIsReportedAndTheListStaysClosed) {
  const QByteArray broken = "\"a\",\"f\"\r\n\"b\"\r\n";
  put_file(files::kTitleIndexName, broken);
  list_titles(program());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "エラー");
  EXPECT_TRUE(messages[0].text.contains("「FTitles」を読めません"))
      << messages[0].text.toStdString();
  EXPECT_TRUE(panel().isHidden());
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(file_bytes(files::kTitleIndexName), broken);
}

// A last entry cut short by a crash: the whole entries are listed and the cut one is named in
// one message; deleting an entry writes the index back without it.
TEST_F(OpenPanelTest, CutLastEntryIsSetAsideWithOneMessage) {
  put_file(files::kTitleIndexName, "\"a\",\"f1\"\r\n\"b\",\"f2\"\r\n\"c\",\"f");
  EXPECT_EQ(list_titles(program()), (QStringList{"a", "b"}));
  EXPECT_FALSE(panel().isHidden());
  const std::vector<ShownMessage> cut = {
      {"エラー", "「FTitles」の最後の記録は途中で切れていたため、読み飛ばしました"}};
  EXPECT_EQ(messages, cut);

  messages.clear();
  choose_entry(program(), 0);
  click(form1(), "Command12");
  EXPECT_EQ(file_bytes(files::kTitleIndexName), "\"b\",\"f2\"\r\n");
  EXPECT_EQ(list_titles(program()), QStringList{"b"});
  EXPECT_TRUE(messages.empty());
}

// The panel lies over the entry row: the unknown's button beneath it cannot be seen.
TEST_F(OpenPanelTest, PanelCoversTheEntryRow) {
  const QWidget& beneath = control<QPushButton>(form1(), "Command1");
  // The part of the button below the panel's caption and top edge, and right of the list.
  const int below_edge = panel().y() + 2 * panel().fontMetrics().height();
  const int right_of_list = list().mapTo(&client_area(form1()), QPoint(list().width(), 0)).x();
  QRect place = beneath.geometry();
  place.setTop(std::max(place.top(), below_edge));
  place.setLeft(std::max(place.left(), right_of_list));
  ASSERT_GT(place.height(), 5);
  auto uniform = [&] {
    const QImage picture = client_area(form1()).grab(place).toImage();
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, y) != picture.pixel(0, 0)) return false;
      }
    }
    return true;
  };
  ASSERT_FALSE(uniform());  // the button's face and caption
  list_titles(program());
  EXPECT_TRUE(uniform());
}

TEST_F(OpenPanelTest, ChoosingEnablesOpenAndDeleteAndCancelPutsThePanelAway) {
  save_numbered(2);
  list_titles(program());
  choose_entry(program(), 1);
  EXPECT_TRUE(open_button().isEnabled());
  EXPECT_TRUE(delete_button().isEnabled());

  click(form1(), "Command5");
  EXPECT_TRUE(panel().isHidden());
  EXPECT_EQ(list().count(), 0);
  EXPECT_FALSE(open_button().isEnabled());
  EXPECT_FALSE(delete_button().isEnabled());
  EXPECT_EQ(files::read_title_index(files::kTitleIndexName).size(), 2u);
}

// Without a chosen entry each button disables itself and does nothing else.
TEST_F(OpenPanelTest, OpenAndDeleteWithoutAChoiceDoNothing) {
  save_numbered(2);
  list_titles(program());
  choose_entry(program(), 0);
  list().clearSelection();
  const QByteArray index = file_bytes(files::kTitleIndexName);
  const QStringList before = shown_state(program());

  click(form1(), "Command4");
  EXPECT_FALSE(open_button().isEnabled());
  EXPECT_TRUE(delete_button().isEnabled());
  click(form1(), "Command12");
  EXPECT_FALSE(delete_button().isEnabled());

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(shown_state(program()), before);
  EXPECT_EQ(file_bytes(files::kTitleIndexName), index);
  EXPECT_EQ(list().count(), 2);
  EXPECT_FALSE(panel().isHidden());
}

// The index loses the entry, the expression file stays, the panel stays open with nothing
// chosen, and the entries after it still open their own files.
TEST_F(OpenPanelTest, DeletingRewritesTheIndex) {
  save_numbered(4);
  list_titles(program());
  choose_entry(program(), 1);
  click(form1(), "Command12");

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(files::read_title_index(files::kTitleIndexName),
            (Entries{{"式 0", "f0"}, {"式 2", "f2"}, {"式 3", "f3"}}));
  EXPECT_TRUE(QFile::exists("f1"));
  ASSERT_EQ(list().count(), 3);
  EXPECT_EQ(list().item(1)->text(), "式 2");
  EXPECT_TRUE(list().selectedItems().isEmpty());
  EXPECT_FALSE(panel().isHidden());
  EXPECT_TRUE(open_button().isEnabled());
  EXPECT_TRUE(delete_button().isEnabled());

  choose_entry(program(), 2);
  click(form1(), "Command4");
  EXPECT_EQ(shown_right_side(), "3");

  // Saving again adds at the end; the file its entry left behind is replaced once confirmed.
  answers = {true};
  save_as(program(), "式 1", "f1");
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(files::read_title_index(files::kTitleIndexName),
            (Entries{{"式 0", "f0"}, {"式 2", "f2"}, {"式 3", "f3"}, {"式 1", "f1"}}));
}

TEST_F(OpenPanelTest, DeletingTheOnlyEntryLeavesAnEmptyIndex) {
  save_numbered(1);
  list_titles(program());
  choose_entry(program(), 0);
  click(form1(), "Command12");
  EXPECT_EQ(list().count(), 0);
  EXPECT_TRUE(QFile::exists(files::kTitleIndexName));
  EXPECT_EQ(QFile(files::kTitleIndexName).size(), 0);
  EXPECT_TRUE(list_titles(program()).isEmpty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(OpenPanelTest, AnIndexThatCannotBeRewrittenKeepsTheEntry) {
  save_numbered(2);
  list_titles(program());
  ASSERT_TRUE(QFile::remove(files::kTitleIndexName));
  ASSERT_TRUE(QDir::current().mkdir(files::kTitleIndexName));
  choose_entry(program(), 0);
  click(form1(), "Command12");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "エラー");
  EXPECT_TRUE(messages[0].text.contains("「FTitles」に書き込めません"))
      << messages[0].text.toStdString();
  EXPECT_EQ(list().count(), 2);
  EXPECT_EQ(form1().open_panel().title_file_names().size(), 2u);
}

}  // namespace
}  // namespace zarukusu::testing
