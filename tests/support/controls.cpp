/*
 * Out-of-line helpers for finding controls by object name: array element names, the client area,
 * shown top-level windows and list line texts.
 */
#include "support/controls.h"

#include <QApplication>

namespace zarukusu::testing {

QString element_name(const char* array, int index) {
  // element_name("atai", 3) gives "atai(3)".
  return QStringLiteral("%1(%2)").arg(QString::fromUtf8(array)).arg(index);
}

QWidget& client_area(const QWidget& window) {
  return control<QWidget>(window, QStringLiteral("client"));
}

QWidget* shown_window(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // The first visible top-level window of that name is returned; hidden ones are skipped.
    if (window->objectName() == name && window->isVisible()) return window;
  }
  return nullptr;
}

QStringList lines_of(const QListWidget& list) {
  QStringList lines;
  for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
  return lines;
}

}  // namespace zarukusu::testing
