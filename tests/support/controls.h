#pragma once

// Finding the controls of the program's windows as a person names them: by their object names,
// which are the windows' stable outside, never by the windows' own C++ members.

#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace zarukusu::testing {

// The object name of element `index` of a control array: "name(index)".
QString element_name(const char* array, int index);

// A control of `window` by its object name. A missing control is a fault of the caller (a
// misspelt name, an index past the array's end), so it throws instead of handing back null.
template <typename T = QWidget>
T& control(const QObject& window, const QString& name) {
  T* found = window.findChild<T*>(name);
  if (found == nullptr) {
    throw std::logic_error("no control " + name.toStdString() + " on " +
                           window.objectName().toStdString());
  }
  return *found;
}

// Element `index` of the control array `array` of `window`.
template <typename T = QWidget>
T& element(const QObject& window, const char* array, int index) {
  return control<T>(window, element_name(array, index));
}

// The area of a window under its menu bar, where its controls lie.
QWidget& client_area(const QWidget& window);

// The program's window of that object name while it is shown, or null.
QWidget* shown_window(const QString& name);
template <typename T>
T* shown_window(const QString& name) {
  return qobject_cast<T*>(shown_window(name));
}

// The texts of a list's lines, top to bottom.
QStringList lines_of(const QListWidget& list);

}  // namespace zarukusu::testing
