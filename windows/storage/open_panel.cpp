#include "windows/storage/open_panel.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "files/record_file.h"
#include "files/shared_file_lock.h"
#include "files/title_index.h"
#include "files/whole_records.h"
#include "platform/find_control.h"
#include "platform/message_box.h"
#include "windows/calculation/form1.h"
#include "windows/messages.h"

namespace zarukusu {

namespace {

QString index_name() {
  return QString::fromUtf8(files::kTitleIndexName);
}

// The entry equal to `chosen` nearest to `row` (the same title may be listed twice), or end().
std::vector<files::TitleEntry>::iterator nearest_entry(std::vector<files::TitleEntry>& entries,
                                                       const files::TitleEntry& chosen, int row) {
  auto nearest = entries.end();
  std::ptrdiff_t best = 0;
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (*it != chosen) continue;
    const std::ptrdiff_t distance = std::abs((it - entries.begin()) - row);
    if (nearest == entries.end() || distance < best) {
      nearest = it;
      best = distance;
    }
  }
  return nearest;
}

}  // namespace

OpenPanel::OpenPanel(Program& program, Form1& form1, QGroupBox& frame)
    : QObject(&form1),
      program_(program),
      form1_(form1),
      frame_(frame),
      list_(find_control<QListWidget>(frame, QStringLiteral("List1"))),
      open_button_(find_control<QPushButton>(frame, QStringLiteral("Command4"))),
      cancel_button_(find_control<QPushButton>(frame, QStringLiteral("Command5"))),
      delete_button_(find_control<QPushButton>(frame, QStringLiteral("Command12"))) {
  setObjectName(QStringLiteral("OpenPanel"));
  // The panel lies over the entry row and hides it while shown.
  frame_.setAutoFillBackground(true);
  list_.setSelectionMode(QAbstractItemView::SingleSelection);
  // An entry is chosen by the mouse or by the arrow keys.
  connect(&list_, &QListWidget::itemClicked, this, &OpenPanel::List1_Click);
  connect(&list_, &QListWidget::itemSelectionChanged, this, [this] {
    if (selected_entry() >= 0) List1_Click();
  });
  connect(&open_button_, &QPushButton::clicked, this, &OpenPanel::Command4_Click);
  // A double click on a title opens that equation, as choosing it and "Open" do.
  connect(&list_, &QListWidget::itemDoubleClicked, this, [this] { Command4_Click(); });
  connect(&cancel_button_, &QPushButton::clicked, this, &OpenPanel::Command5_Click);
  connect(&delete_button_, &QPushButton::clicked, this, &OpenPanel::Command12_Click);
}

void OpenPanel::show_titles() {
  list_.clear();
  title_file_names_.clear();
  std::vector<files::TitleEntry> entries;
  bool cut_record_dropped = false;
  try {
    entries = files::read_title_index(index_name(), &cut_record_dropped);
  } catch (const files::RecordError& error) {
    // A list read only in part would be written back over the whole index by the next
    // deletion: the panel stays closed instead.
    Command5_Click();
    texts::show(texts::kIndexUnreadable, {index_name(), QString::fromUtf8(error.what())});
    return;
  }
  list_entries(entries);
  frame_.raise();
  frame_.show();
  // Said once here; the next deletion's rewrite or the next save's append drops it from the file.
  if (cut_record_dropped) texts::show_error(files::cut_record_dropped_text(index_name()));
}

void OpenPanel::list_entries(const std::vector<files::TitleEntry>& entries) {
  list_.clear();
  title_file_names_.clear();
  for (const files::TitleEntry& entry : entries) {
    list_.addItem(entry.title);
    title_file_names_.push_back(entry.file);
  }
}

int OpenPanel::selected_entry() const {
  const QList<QListWidgetItem*> chosen = list_.selectedItems();
  if (chosen.isEmpty()) return -1;
  return list_.row(chosen.front());
}

void OpenPanel::List1_Click() {
  open_button_.setEnabled(true);
  delete_button_.setEnabled(true);
}

void OpenPanel::Command5_Click() {
  frame_.hide();
  list_.clear();
  title_file_names_.clear();
  open_button_.setEnabled(false);
  delete_button_.setEnabled(false);
}

void OpenPanel::Command12_Click() {
  const int r = selected_entry();
  if (r < 0) {
    delete_button_.setEnabled(false);
    return;
  }

  // The index is read again under its lock, so that titles another program added or removed
  // since the list was shown are kept as they are now; the chosen entry is the one of its title
  // and file nearest its row. The list shows what the index holds once the file holds it.
  const files::TitleEntry chosen{list_.item(r)->text(),
                                 title_file_names_[static_cast<std::size_t>(r)]};
  std::vector<files::TitleEntry> remaining;
  try {
    const files::SharedFileLock lock(index_name());
    remaining = files::read_title_index(index_name());
    const auto nearest = nearest_entry(remaining, chosen, r);
    if (nearest != remaining.end()) {
      remaining.erase(nearest);
      files::write_title_index(index_name(), remaining);
    }
  } catch (const files::FileInUse&) {
    texts::show_error(files::file_in_use_text(index_name()));
    return;
  } catch (const files::RecordError& error) {
    // Also an index that cannot be read back: it cannot be rewritten without losing entries.
    texts::show(texts::kIndexUnwritable, {index_name(), QString::fromUtf8(error.what())});
    return;
  }

  list_entries(remaining);
  // No entry stays chosen; "Open" and "削除" keep their state and refuse an empty choice.
  list_.setCurrentItem(nullptr);
  list_.clearSelection();
}

}  // namespace zarukusu
