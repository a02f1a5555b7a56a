#include "support/reach.h"

#include <QApplication>

namespace zarukusu::testing {

bool can_reach_window(const QWidget* window) {
  if (window == nullptr || !window->isVisible() || !window->isEnabled()) return false;
  // A modal window takes every click of the program while it is open.
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == window;
}

bool can_reach(const QWidget& control) {
  const QWidget* window = control.window();
  if (!can_reach_window(window) || !control.isVisible() || !control.isEnabled()) return false;
  // What lies on top at the control's middle: the control itself, or a part of it.
  const QWidget* hit = window->childAt(control.mapTo(window, control.rect().center()));
  return hit == &control || control.isAncestorOf(hit);
}

QWidget* reachable(const QWidget* window, const QString& name) {
  if (window == nullptr) return nullptr;
  QWidget* control = window->findChild<QWidget*>(name);
  return control != nullptr && can_reach(*control) ? control : nullptr;
}

QAction* reachable_item(const QWidget* window, const QString& name) {
  if (!can_reach_window(window)) return nullptr;
  QAction* item = window->findChild<QAction*>(name);
  return item != nullptr && item->isEnabled() && item->isVisible() ? item : nullptr;
}

}  // namespace zarukusu::testing
