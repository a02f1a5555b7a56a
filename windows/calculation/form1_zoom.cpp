// The menu "表示": every window of the program larger or smaller, in steps.

#include <QAction>
#include <QKeySequence>
#include <QList>

#include "platform/deferred_parts.h"
#include "platform/zoom.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

void Form1::connect_zoom_handlers() {
  // The keys work from every window of the program, the keypad's included.
  const auto keys = [](QAction& item, QList<QKeySequence> sequences) {
    item.setShortcuts(sequences);
    item.setShortcutContext(Qt::ApplicationShortcut);
  };
  // Ctrl+= as well: on many keyboards "+" is a shifted "=".
  keys(*zoomin_, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  keys(*zoomout_, {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  keys(*zoomreset_, {QKeySequence(Qt::CTRL | Qt::Key_0)});
  connect(&*zoomin_, &QAction::triggered, this, &Form1::zoomin_Click);
  connect(&*zoomout_, &QAction::triggered, this, &Form1::zoomout_Click);
  connect(&*zoomreset_, &QAction::triggered, this, &Form1::zoomreset_Click);
}

void Form1::show_zoom() {
  const int zoom = program_.zoom();
  zoomin_->setEnabled(zoom < platform::kZoomSteps.back());
  zoomout_->setEnabled(zoom > platform::kZoomSteps.front());
  zoomreset_->setEnabled(zoom != platform::kDesignedZoom);
}

void Form1::zoomin_Click() {
  program_.set_zoom(platform::next_zoom_step(program_.zoom()));
}

void Form1::zoomout_Click() {
  program_.set_zoom(platform::previous_zoom_step(program_.zoom()));
}

void Form1::zoomreset_Click() {
  program_.set_zoom(platform::kDesignedZoom);
}

void Form1::zoom_changed() {
  // Before the hidden parts are built only the first cells show, placed in twips.
  if (hidden_parts_ != nullptr && hidden_parts_->built()) place_rows_again();
}

}  // namespace zarukusu
