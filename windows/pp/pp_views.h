#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "files/pp_rows.h"

class QAction;
class QWidget;

namespace zarukusu::pp {

class PpView;

// The open PP views, at most one per file, each a window going with `owner`.
class PpViews {
 public:
  explicit PpViews(QWidget& owner) : owner_(owner) {}

  // The open view of the file, or null.
  PpView* find(const QString& path) const;
  // Shows the rows in the file's view, made when none is open, and brings it to the front.
  // Names left empty keep those the view already has.
  PpView& show(const QString& path, files::PpRows rows, const QString& varied = {},
               const QString& unknown = {});
  // Reads the file whole and shows it; a broken file is reported, and nothing of it is shown.
  void open_file(const QString& path);
  // Makes `item` open a menu that lists the *.pp files of the current directory as it opens,
  // and opens the one chosen.
  void attach_file_menu(QAction& item);
  // Every view, open or opened later, shows its numbers as the double-precision mode does, or as
  // the float mode.
  void set_precise(bool precise);

 private:
  QWidget& owner_;
  bool precise_ = false;
  std::vector<QPointer<PpView>> views_;  // a closed view leaves a null behind
};

}  // namespace zarukusu::pp
