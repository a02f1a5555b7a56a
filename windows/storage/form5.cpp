#include "windows/storage/form5.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "files/expression_file.h"
#include "files/record_file.h"
#include "files/shared_file_lock.h"
#include "files/storable_text.h"
#include "files/title_index.h"
#include "platform/enter_moves_on.h"
#include "platform/events.h"
#include "platform/message_box.h"
#include "windows/calculation/form1.h"
#include "windows/messages.h"
#include "windows/program.h"
#include "windows/storage/save_names.h"

namespace zarukusu {

namespace {

constexpr int kClientWidth = 3540;
constexpr int kClientHeight = 1920;

QString index_name() {
  return QString::fromUtf8(files::kTitleIndexName);
}

}  // namespace

Form5::Form5(Program& program)
    : DesignedWindow(&program.form1(), "Form5", QStringLiteral("式保存"), kClientWidth,
                     kClientHeight),
      program_(program) {
  build_design();
  connect_handlers();
}

Form5::~Form5() = default;

void Form5::connect_handlers() {
  connect(&*Text1_, &QLineEdit::textChanged, this, &Form5::Text1_Change);
  connect(&*Text2_, &QLineEdit::textChanged, this, &Form5::Text2_Change);
  platform::move_on_at_enter(*Text1_, *Text2_);
  watch_key_press(*Text2_, [this](int& key_ascii) { Text2_KeyPress(key_ascii); });
  connect(&*Command1_, &QPushButton::clicked, this, &Form5::Command1_Click);
  connect(&*Command2_, &QPushButton::clicked, this, &Form5::Command2_Click);
}

void Form5::Text1_Change() {
  save_title_ = Text1_->text();
}

void Form5::Text2_Change() {
  save_file_name_ = Text2_->text();
}

void Form5::Text2_KeyPress(int& key_ascii) {
  if (platform::swallow_enter(key_ascii)) Command1_Click();
}

bool Form5::names_refused() const {
  if (save_file_name_.isEmpty()) {
    texts::show(texts::kNoFileName);
  } else if (!files::is_storable_text(save_title_) || !files::is_storable_text(save_file_name_)) {
    texts::show(texts::kNamesQuote);
  } else if (is_program_file(save_file_name_)) {
    texts::show(texts::kProgramFileName, {save_file_name_});
  } else {
    return false;
  }
  return true;
}

// The expression file is written whole before the title is added, so that no entry of the
// index names a file that was not written. On a failure the window stays open for another try.
void Form5::Command1_Click() {
  if (names_refused()) return;

  files::ExpressionFile file;
  try {
    file = program_.shown_equation();
  } catch (const files::RecordError& error) {
    texts::show(texts::kNotStorable, {QString::fromUtf8(error.what())});
    return;
  }
  // A cell shows the name of every variable keyed into the side, also of one renamed or erased
  // since: its text is checked as it will be written.
  for (const auto* labels : {&file.right_labels, &file.left_labels}) {
    for (const files::LabelRecord& label : *labels) {
      if (files::is_storable_text(label.text)) continue;
      texts::show(texts::kShownTextQuote, {label.text});
      return;
    }
  }
  for (const files::VariableBlock& variable : file.variables) {
    if (!files::is_storable_text(variable.name) || !files::is_storable_text(variable.detail)) {
      texts::show(texts::kVariableQuote, {variable.name});
      return;
    }
  }

  // Asked before the index is held, so that another program need not wait for the answer.
  if (replaces_unlisted_file(save_file_name_) &&
      !platform::ask_question(texts::text_of(texts::kReplaceFile.title),
                              texts::filled(texts::kReplaceFile, {save_file_name_}))) {
    return;
  }

  // The index is held from before the expression file is written, so that a deletion in another
  // program cannot write back an index without the new entry, and so that a save given up for
  // the lock changes nothing.
  std::optional<files::SharedFileLock> lock;
  try {
    lock.emplace(index_name());
  } catch (const files::FileInUse&) {
    texts::show_error(files::file_in_use_text(index_name()));
    return;
  }
  try {
    files::write_expression_file(save_file_name_, file);
  } catch (const files::RecordError& error) {
    texts::show(texts::kEquationUnwritable, {save_file_name_, QString::fromUtf8(error.what())});
    return;
  }
  try {
    files::append_title(index_name(), {save_title_, save_file_name_});
  } catch (const files::RecordError& error) {
    texts::show(texts::kSavedWithoutTitle,
                {save_file_name_, index_name(), QString::fromUtf8(error.what())});
    return;
  }
  close();
}

void Form5::Command2_Click() {
  close();
}

}  // namespace zarukusu
