#include "windows/calculation/kept_history.h"

#include <QFileInfo>
#include <utility>

#include "files/record_file.h"
#include "files/whole_records.h"
#include "windows/messages.h"

namespace zarukusu {

namespace {

QString history_path() {
  return QString::fromUtf8(files::kHistoryFile);
}

QString reason(const files::RecordError& error) {
  return QString::fromUtf8(error.what());
}

}  // namespace

void KeptHistory::load() {
  const QString path = history_path();
  QString unreadable;
  try {
    files::HistoryRead read = files::read_history(path);
    file_.emplace(path);
    stored_ = std::move(read.lines);
    if (read.cut_record_dropped) texts::show_error(files::cut_record_dropped_text(path));
    return;
  } catch (const files::RecordError& error) {
    unreadable = reason(error);
  }
  // A file that cannot be read is no reason not to start, nor to be overwritten: it is moved out
  // of the way, where the person can still look at it, and the history starts anew.
  try {
    const QString aside = files::set_aside_unreadable(path);
    file_.emplace(path);
    texts::show(texts::kHistorySetAside, {path, unreadable, QFileInfo(aside).fileName()});
  } catch (const files::RecordError& error) {
    texts::show(texts::kHistoryNotSetAside, {path, unreadable, reason(error)});
  }
}

QStringList KeptHistory::take_stored_lines() {
  return std::exchange(stored_, {});
}

void KeptHistory::append(const QStringList& lines) {
  if (!file_) return;
  try {
    file_->append(lines);
  } catch (const files::RecordError&) {
    // A box at every computation (a PP run makes up to 99) would stand in the way of the work
    // the person asked for, for a file they did not ask to write; a full or read-only disk is
    // told by whatever they do save.
  }
}

void KeptHistory::clear() {
  if (!file_) return;
  try {
    file_->clear();
  } catch (const files::RecordError& error) {
    texts::show(texts::kHistoryNotCleared, {history_path(), reason(error)});
  }
}

}  // namespace zarukusu
