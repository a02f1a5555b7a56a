#include "storage/form5.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "platform/fixed_dialog.h"
#include "platform/message_box.h"
#include "platform/record_file.h"
#include "platform/shared_file_lock.h"
#include "storage/expression_file.h"
#include "storage/shown_equation.h"
#include "storage/storable_text.h"
#include "storage/title_index.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"
#include "windows/variables/favourites_file.h"
#include "windows/variables/key_press.h"

namespace zarukusu {

namespace {

constexpr int kClientWidth = 3540;
constexpr int kClientHeight = 1920;

const QString kError = QStringLiteral("エラー");

QString index_name() {
  return QString::fromUtf8(storage::kTitleIndexName);
}

// Whether `name` is one of the program's own files in the current directory, however it is
// written ("./FTitles" too): saving under it would overwrite the title index or the favourites,
// or stand where their locks are made (and be removed as a stale lock).
bool is_program_file(const QString& name) {
  const QString path = QFileInfo(name).absoluteFilePath();
  for (const char* own : {storage::kTitleIndexName, kFavouritesFile}) {
    const QString file = QString::fromUtf8(own);
    for (const QString& taken : {file, platform::lock_file_path(file)}) {
      if (path == QFileInfo(taken).absoluteFilePath()) return true;
    }
  }
  return false;
}

}  // namespace

Form5::Form5(Program& program)
    : QDialog(&program.form1()), program_(program), client_(new QWidget(this)) {
  setObjectName("Form5");
  setWindowTitle(QStringLiteral("式保存"));
  platform::make_fixed_dialog(*this, *client_, kClientWidth, kClientHeight);

  build_design();
  connect_handlers();
}

Form5::~Form5() = default;

void Form5::connect_handlers() {
  connect(&control<QLineEdit>("Text1"), &QLineEdit::textChanged, this, &Form5::Text1_Change);
  connect(&control<QLineEdit>("Text2"), &QLineEdit::textChanged, this, &Form5::Text2_Change);
  watch_key_press(control<QLineEdit>("Text1"),
                  [this](int& key_ascii) { Text1_KeyPress(key_ascii); });
  watch_key_press(control<QLineEdit>("Text2"),
                  [this](int& key_ascii) { Text2_KeyPress(key_ascii); });
  connect(&control<QPushButton>("Command1"), &QPushButton::clicked, this, &Form5::Command1_Click);
  connect(&control<QPushButton>("Command2"), &QPushButton::clicked, this, &Form5::Command2_Click);
}

void Form5::Text1_Change() {
  save_title_ = control<QLineEdit>("Text1").text();
}

void Form5::Text2_Change() {
  save_file_name_ = control<QLineEdit>("Text2").text();
}

void Form5::Text1_KeyPress(int& key_ascii) {
  if (key_ascii != kKeyEnter) return;
  key_ascii = 0;
  control<QLineEdit>("Text2").setFocus();
}

void Form5::Text2_KeyPress(int& key_ascii) {
  if (key_ascii != kKeyEnter) return;
  key_ascii = 0;
  Command1_Click();
}

bool Form5::names_refused() const {
  QString reason;
  if (save_file_name_.isEmpty()) {
    reason = QStringLiteral("ファイル名を入力してください。");
  } else if (!storage::is_storable_text(save_title_) ||
             !storage::is_storable_text(save_file_name_)) {
    reason = QStringLiteral("式の名前とファイル名には「\"」と改行を使えません。");
  } else if (is_program_file(save_file_name_)) {
    reason =
        QStringLiteral("「%1」はこのプログラムが使うファイルの名前です。別の名前にしてください。")
            .arg(save_file_name_);
  } else {
    return false;
  }
  platform::show_message(kError, reason);
  return true;
}

// The expression file is written whole before the title is added, so that no entry of the
// index names a file that was not written. On a failure the window stays open for another try.
void Form5::Command1_Click() {
  if (names_refused()) return;

  storage::ExpressionFile file;
  try {
    file = shown_equation(program_);
  } catch (const platform::RecordError& error) {
    platform::show_message(
        kError, QStringLiteral("この式は保存できません：%1").arg(QString::fromUtf8(error.what())));
    return;
  }
  // A cell shows the name of every variable keyed into the side, also of one renamed or erased
  // since: its text is checked as it will be written.
  for (const auto* labels : {&file.right_labels, &file.left_labels}) {
    for (const storage::LabelRecord& label : *labels) {
      if (storage::is_storable_text(label.text)) continue;
      platform::show_message(
          kError, QStringLiteral("式の表示「%1」に「\"」か改行があるため、保存できません。")
                      .arg(label.text));
      return;
    }
  }
  for (const storage::VariableBlock& variable : file.variables) {
    if (!storage::is_storable_text(variable.name) || !storage::is_storable_text(variable.detail)) {
      platform::show_message(
          kError, QStringLiteral("変数「%1」の名前か詳細に「\"」か改行があるため、保存できません。")
                      .arg(variable.name));
      return;
    }
  }

  // The index is held from before the expression file is written, so that a deletion in another
  // program cannot write back an index without the new entry, and so that a save given up for
  // the lock changes nothing.
  std::optional<platform::SharedFileLock> lock;
  try {
    lock.emplace(index_name());
  } catch (const platform::FileInUse&) {
    platform::show_message(kError, platform::file_in_use_text(index_name()));
    return;
  }
  try {
    storage::write_expression_file(save_file_name_, file);
  } catch (const platform::RecordError& error) {
    platform::show_message(kError, QStringLiteral("式のファイル「%1」に書き込めません：%2")
                                       .arg(save_file_name_, QString::fromUtf8(error.what())));
    return;
  }
  try {
    storage::append_title(index_name(), {save_title_, save_file_name_});
  } catch (const platform::RecordError& error) {
    platform::show_message(
        kError,
        QStringLiteral("式はファイル「%1」に保存しましたが、式の一覧「%2」に書き込めません：%3")
            .arg(save_file_name_, index_name(), QString::fromUtf8(error.what())));
    return;
  }
  close();
}

void Form5::Command2_Click() {
  close();
}

}  // namespace zarukusu
