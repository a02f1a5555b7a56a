// The favourite variables: listed from the favourites file at load, picked from the list, and
// added through the favourites editor, each addition rewriting the whole file.

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/engine.h"
#include "files/record_file.h"
#include "files/shared_file_lock.h"
#include "files/storable_text.h"
#include "files/whole_records.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "windows/messages.h"
#include "windows/mode_numbers.h"
#include "windows/variables/form3.h"

namespace zarukusu {

namespace {

QString file_name() {
  return QString::fromUtf8(files::kFavouritesFile);
}

}  // namespace

void Form3::load_favourites() {
  const files::FavouritesRead read = files::read_favourites(file_name(), precise_mode(record()));
  favourites_ = read.favourites;
  auto& list = *Combo1_;
  for (const files::Favourite& favourite : favourites_) list.addItem(favourite.name);
  if (read.problem.isEmpty()) {
    // Nothing whole was lost: the next addition writes the file again without the cut record.
    if (read.cut_record_dropped) texts::show_error(files::cut_record_dropped_text(file_name()));
    return;
  }

  favourites_damaged_ = true;
  texts::show(texts::kFavouritesUnreadable,
              {file_name(), read.problem, QString::number(favourites_.size())});
}

void Form3::Combo1_Click() {
  if (favourites_.empty()) return;
  auto& list = *Combo1_;
  int p = list.currentIndex();
  if (p < 0 || p >= static_cast<int>(favourites_.size())) {
    // No favourite picked: the first one stands in.
    p = 0;
    list.setCurrentIndex(p);
  }
  const files::Favourite& favourite = favourites_[static_cast<std::size_t>(p)];
  // The name comes with the pick; the power of ten stays as typed.
  Text3_->setText(favourite.detail);
  Text1_->setText(number_shown(record(), favourite.value));
}

void Form3::set_Click() {
  auto& editor = *Frame1_;
  editor.raise();
  editor.show();
  Text4_->setFocus();
}

void Form3::Command3_Click() {
  Frame1_->hide();
}

bool Form3::may_add_favourite(const files::Favourite& favourite) {
  if (favourites_damaged_) {
    texts::show(texts::kFavouritesNotAdded, {file_name()});
    return false;
  }
  if (!files::is_storable_text(favourite.name) || !files::is_storable_text(favourite.detail)) {
    texts::show(texts::kNameOrDetailQuote);
    return false;
  }
  return true;
}

void Form3::Command1_Click() {
  const std::optional<double> value =
      number_kept(record(), text_to_number(platform::number_text(Text6_->text())));
  if (!value) {
    texts::show(texts::kOverflow);
    return;
  }
  const files::Favourite favourite{
      .name = Text4_->text(),
      .detail = Text5_->text(),
      .value = *value,
  };
  if (!may_add_favourite(favourite)) return;

  // The file is read again under its lock, so that favourites another program added since this
  // window opened are kept; the whole list goes to the file, and only once it is there does the
  // list show the new entry.
  std::vector<files::Favourite> all;
  try {
    const files::SharedFileLock lock(file_name());
    files::FavouritesRead read = files::read_favourites(file_name(), precise_mode(record()));
    // Writing back what could be read would lose the rest.
    if (!read.problem.isEmpty()) throw files::RecordError(read.problem.toStdString());
    all = std::move(read.favourites);
    all.push_back(favourite);
    files::write_favourites(file_name(), all, precise_mode(record()));
  } catch (const files::FileInUse&) {
    texts::show_error(files::file_in_use_text(file_name()));
    return;
  } catch (const files::RecordError& error) {
    texts::show(texts::kFavouritesUnwritable, {file_name(), QString::fromUtf8(error.what())});
    return;
  }
  // The first item of an empty list would become the name being edited; the name stays.
  auto& list = *Combo1_;
  const QString name = list.currentText();
  const int picked = list.currentIndex();
  const bool still_listed =
      favourites_.size() < all.size() &&
      std::equal(favourites_.begin(), favourites_.end(), all.begin(),
                 all.begin() + static_cast<std::ptrdiff_t>(favourites_.size()));
  if (!still_listed) {
    list.clear();  // another program changed the file: the list shows it as it is now
    favourites_.clear();
  }
  for (std::size_t i = favourites_.size(); i < all.size(); ++i) list.addItem(all[i].name);
  favourites_ = std::move(all);
  list.setCurrentIndex(picked < list.count() ? picked : -1);
  list.setEditText(name);

  texts::show(texts::kAddedToList);
  Text4_->clear();
  Text5_->clear();
  Text4_->setFocus();
}

}  // namespace zarukusu
