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
#include "platform/message_box.h"
#include "platform/record_file.h"
#include "platform/shared_file_lock.h"
#include "storage/storable_text.h"
#include "windows/variables/form3.h"

namespace zarukusu {

namespace {

const QString kError = QStringLiteral("エラー");

QString file_name() {
  return QString::fromUtf8(kFavouritesFile);
}

}  // namespace

void Form3::load_favourites() {
  const FavouritesRead read = read_favourites(file_name());
  favourites_ = read.favourites;
  auto& list = control<QComboBox>("Combo1");
  for (const Favourite& favourite : favourites_) list.addItem(favourite.name);
  if (read.problem.isEmpty()) return;

  favourites_damaged_ = true;
  platform::show_message(kError, QStringLiteral("お気に入りファイル「%1」を最後まで読めません：%2\n"
                                                "読めた %3 件を一覧に載せます。残りを失わないよう、"
                                                "この画面ではリストに追加できません。")
                                     .arg(file_name(), read.problem)
                                     .arg(favourites_.size()));
}

void Form3::Combo1_Click() {
  if (favourites_.empty()) return;
  auto& list = control<QComboBox>("Combo1");
  int p = list.currentIndex();
  if (p < 0 || p >= static_cast<int>(favourites_.size())) {
    // No favourite picked: the first one stands in.
    p = 0;
    list.setCurrentIndex(p);
  }
  const Favourite& favourite = favourites_[static_cast<std::size_t>(p)];
  // The name comes with the pick; the power of ten stays as typed.
  control<QLineEdit>("Text3").setText(favourite.detail);
  control<QLineEdit>("Text1").setText(QString::fromStdString(float_to_text(favourite.value)));
}

void Form3::set_Click() {
  auto& editor = control<QGroupBox>("Frame1");
  editor.raise();
  editor.show();
  control<QLineEdit>("Text4").setFocus();
}

void Form3::Command3_Click() {
  control<QGroupBox>("Frame1").hide();
}

bool Form3::may_add_favourite(const Favourite& favourite) {
  if (favourites_damaged_) {
    platform::show_message(kError,
                           QStringLiteral("お気に入りファイル「%1」を最後まで読めなかったため、"
                                          "リストに追加できません。")
                               .arg(file_name()));
    return false;
  }
  if (!storage::is_storable_text(favourite.name) || !storage::is_storable_text(favourite.detail)) {
    platform::show_message(kError, QStringLiteral("変数名と詳細には「\"」と改行を使えません。"));
    return false;
  }
  return true;
}

void Form3::Command1_Click() {
  const double value = text_to_number(control<QLineEdit>("Text6").text().toStdString());
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    platform::show_message(kError, QStringLiteral("オーバーフロー？"));
    return;
  }
  const Favourite favourite{
      .name = control<QLineEdit>("Text4").text(),
      .detail = control<QLineEdit>("Text5").text(),
      .value = static_cast<float>(value),
  };
  if (!may_add_favourite(favourite)) return;

  // The file is read again under its lock, so that favourites another program added since this
  // window opened are kept; the whole list goes to the file, and only once it is there does the
  // list show the new entry.
  std::vector<Favourite> all;
  try {
    const platform::SharedFileLock lock(file_name());
    FavouritesRead read = read_favourites(file_name());
    // Writing back what could be read would lose the rest.
    if (!read.problem.isEmpty()) throw platform::RecordError(read.problem.toStdString());
    all = std::move(read.favourites);
    all.push_back(favourite);
    write_favourites(file_name(), all);
  } catch (const platform::FileInUse&) {
    platform::show_message(kError, platform::file_in_use_text(file_name()));
    return;
  } catch (const platform::RecordError& error) {
    platform::show_message(kError, QStringLiteral("お気に入りファイル「%1」に書き込めません：%2")
                                       .arg(file_name(), QString::fromUtf8(error.what())));
    return;
  }
  // The first item of an empty list would become the name being edited; the name stays.
  auto& list = control<QComboBox>("Combo1");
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

  platform::show_message(QStringLiteral("確認"), QStringLiteral("リストに追加しました"));
  control<QLineEdit>("Text4").clear();
  control<QLineEdit>("Text5").clear();
  control<QLineEdit>("Text4").setFocus();
}

}  // namespace zarukusu
