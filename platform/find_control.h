#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

#include "platform/control_table.h"

namespace zarukusu {

// A control of a window by its objectName. A missing control is a programming fault (a misspelt
// name, an array index past its end, a part of the window not built yet), so it throws instead of
// handing back null.
template <typename T>
T& find_control(const QObject& window, const QString& name) {
  T* control = window.findChild<T*>(name);
  if (control == nullptr) {
    throw std::logic_error("no control " + name.toStdString() + " on " +
                           window.objectName().toStdString());
  }
  return *control;
}

// Element `index` of the control array `array_name`.
template <typename T>
T& find_element(const QObject& window, const char* array_name, int index) {
  return find_control<T>(window, platform::element_name(array_name, index));
}

}  // namespace zarukusu
