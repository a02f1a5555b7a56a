#pragma once

// What a person can reach now: a control on screen, usable, not hidden behind another control of
// its window, in a window that no modal one blocks.

#include <QAction>
#include <QString>
#include <QWidget>

namespace zarukusu::testing {

// Whether a person can reach `window` at all (its close box, its keys); false for null.
bool can_reach_window(const QWidget* window);
bool can_reach(const QWidget& control);
// A control of `window` by its object name when a person can reach it; null otherwise, and for
// a window that is null.
QWidget* reachable(const QWidget* window, const QString& name);
// A menu item of `window` that a person can choose now, or null.
QAction* reachable_item(const QWidget* window, const QString& name);

}  // namespace zarukusu::testing
