/*
 * Keeps the open PpView windows and routes rows to them. find matches by absolute path, so a
 * relative and an absolute name of the same file reach one view. show makes a view only when find
 * returns none, pruning closed ones first and giving the new view the current precision. open_file
 * reads a file whole and passes it through show, and the file menu rebuilds its entries from the
 * current directory each time it opens.
 */
#include "windows/pp/pp_views.h"
#include "windows/messages.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "files/pp_file_reader.h"
#include "files/whole_records.h"
#include "platform/message_box.h"
#include "windows/pp/pp_view.h"

namespace zarukusu::pp {

PpView* PpViews::find(const QString& path) const {
  const QString wanted = QFileInfo(path).absoluteFilePath();
  for (const QPointer<PpView>& view : views_) {
    // A closed view leaves a null QPointer, which is skipped.
    if (view && view->path() == wanted) return view;
  }
  return nullptr;
}

PpView& PpViews::show(const QString& path, files::PpRows rows, const QString& varied,
                      const QString& unknown) {
  PpView* view = find(path);
  if (view == nullptr) {
    // Nulls are pruned only when a view is added, so closed windows do not pile up in the vector.
    std::erase_if(views_, [](const QPointer<PpView>& open) { return open.isNull(); });
    view = new PpView(owner_, path);
    // The new view takes the mode before its rows arrive, so they are written once in that mode.
    view->set_precise(precise_);
    views_.emplace_back(view);
  }
  if (!varied.isEmpty() || !unknown.isEmpty()) view->set_names(varied, unknown);
  view->set_rows(std::move(rows));
  view->show();
  view->raise();
  return *view;
}

void PpViews::open_file(const QString& path) {
  files::PpRows rows;
  bool cut_record_dropped = false;
  try {
    rows = files::read_pp_file(path, &cut_record_dropped);
  } catch (const files::PpReadError& error) {
    // Returns before show, so a broken file opens no view and changes none.
    texts::show_error(QString::fromStdString(error.what()));
    return;
  }
  show(path, std::move(rows));
  // Said once, over the rows that were read; the next one-point run's append drops it.
  if (cut_record_dropped) {
    texts::show_error(files::cut_record_dropped_text(QFileInfo(path).fileName()));
  }
}

void PpViews::set_precise(bool precise) {
  precise_ = precise;
  for (const QPointer<PpView>& view : views_) {
    if (view) view->set_precise(precise);
  }
}

void PpViews::attach_file_menu(QAction& item) {
  auto* list = new QMenu(&owner_);
  list->setObjectName(QStringLiteral("ppviewFiles"));
  item.setMenu(list);
  // Listed afresh at each opening: runs write new files between openings.
  QObject::connect(list, &QMenu::aboutToShow, list, [this, list] {
    list->clear();
    const QStringList files =
        QDir::current().entryList({QStringLiteral("*.pp")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
      QAction* entry = list->addAction(file);
      // The entry holds a bare file name, which open_file resolves against the current directory
      // at the time of the click.
      QObject::connect(entry, &QAction::triggered, list, [this, file] { open_file(file); });
    }
    // An empty listing shows a single disabled entry instead of an empty menu.
    if (files.isEmpty())
      list->addAction(QStringLiteral("（PPファイルがありません）"))->setEnabled(false);
  });
}

}  // namespace zarukusu::pp
