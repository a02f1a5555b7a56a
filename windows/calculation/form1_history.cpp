// The history panel: the list of equations and computations, kept across starts in the history
// file, and two places that keep a line in view.

#include <QAbstractItemModel>
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/events.h"
#include "platform/message_box.h"
#include "windows/calculation/form1.h"
#include "windows/messages.h"

namespace zarukusu {

void Form1::keep_history_lines(int first, int last) {
  QStringList lines;
  for (int row = first; row <= last; ++row) lines << List2_->item(row)->text();
  kept_history_.append(lines);
}

void Form1::connect_history_handlers() {
  // The panel lies over the entry row when shown and hides what is beneath it.
  Frame4_->setAutoFillBackground(true);
  connect(&*Command9_, &QPushButton::clicked, this, &Form1::Command9_Click);
  connect(&*Command10_, &QPushButton::clicked, this, &Form1::Command10_Click);

  auto& list = *List2_;
  // Every line is one line of text of the same height. Taking one line's size for all keeps a
  // new line from measuring every other line again: with 10,000 lines and the panel shown,
  // about 40 ms for each line added. Lines wider than the box are cut at its edge.
  list.setUniformItemSizes(true);
  // The lines of the earlier starts, as if just added; the file has them already.
  list.addItems(kept_history_.take_stored_lines());
  // Every line the list takes from now on, whichever part of the window adds it, goes to the
  // file as it comes.
  connect(list.model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { keep_history_lines(first, last); });
  connect(&list, &QListWidget::itemDoubleClicked, this, &Form1::List2_DblClick);

  for (int i = 1; i <= 2; ++i) {
    auto& place = Takeout_[i];
    // A label has no click of its own: a left press taken here, and its release over the label.
    ControlEvents::watch(place, [this, &place, i](QEvent& event) {
      if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonRelease) {
        return false;
      }
      const auto& mouse = static_cast<QMouseEvent&>(event);
      if (mouse.button() != Qt::LeftButton) return false;
      if (event.type() == QEvent::MouseButtonRelease &&
          place.rect().contains(mouse.position().toPoint())) {
        Takeout_Click(i);
      }
      return true;
    });
  }
}

void Form1::add_history_line(const QString& line) {
  List2_->addItem(line);
}

void Form1::old_Click() {
  auto& panel = *Frame4_;
  panel.raise();
  panel.show();
}

void Form1::Command9_Click() {
  Frame4_->hide();
}

void Form1::Command10_Click() {
  List2_->clear();
}

void Form1::clearhistory_Click() {
  if (!platform::ask_question(texts::text_of(texts::kClearHistory.title),
                              texts::filled(texts::kClearHistory))) {
    return;
  }
  List2_->clear();
  kept_history_.clear();
}

void Form1::List2_DblClick() {
  // Among several selected lines (selected for copying), the one double-clicked is the current.
  const QListWidgetItem* line = List2_->currentItem();
  if (line == nullptr || !line->isSelected()) {
    const QList<QListWidgetItem*> selected = List2_->selectedItems();
    if (selected.isEmpty()) return;
    line = selected.front();
  }
  // The first place while it is free; the second otherwise, written over.
  const int place = takeout_held_[1] ? 2 : 1;
  takeout_held_[static_cast<std::size_t>(place)] = !line->text().isEmpty();
  Takeout_[place].setText(line->text());
}

void Form1::Takeout_Click(int index) {
  takeout_held_.at(static_cast<std::size_t>(index)) = false;
  Takeout_[index].clear();
}

}  // namespace zarukusu
