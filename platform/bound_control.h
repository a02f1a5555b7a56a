#pragma once

// A window's own controls as typed members: each is looked up by its designed name the first
// time it is used (the design, and the controls made at load, are in place by then) and kept.

#include <QObject>
#include <QString>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/find_control.h"

namespace zarukusu::platform {

template <typename T>
class BoundControl {
 public:
  BoundControl(const QObject& window, const char* name) : window_(window), name_(name) {}
  BoundControl(const BoundControl&) = delete;
  BoundControl& operator=(const BoundControl&) = delete;

  T& operator*() const {
    if (control_ == nullptr) control_ = &find_control<T>(window_, QString::fromUtf8(name_));
    return *control_;
  }
  T* operator->() const { return &**this; }

 private:
  const QObject& window_;
  const char* name_;
  mutable T* control_ = nullptr;
};

// A control array of `N` elements, name(0) … name(N − 1).
template <typename T, std::size_t N>
class BoundArray {
 public:
  BoundArray(const QObject& window, const char* name) : window_(window), name_(name) {}
  BoundArray(const BoundArray&) = delete;
  BoundArray& operator=(const BoundArray&) = delete;

  // An index past the array's end is a programming fault, as a misspelt name is.
  T& operator[](int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
      throw std::logic_error("no element " + std::to_string(index) + " of " + name_);
    }
    T*& element = elements_[static_cast<std::size_t>(index)];
    if (element == nullptr) element = &find_element<T>(window_, name_, index);
    return *element;
  }

 private:
  const QObject& window_;
  const char* name_;
  mutable std::array<T*, N> elements_{};
};

}  // namespace zarukusu::platform
