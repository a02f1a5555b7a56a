#pragma once

// The base of every window: its controls are laid out from a design table on a client area
// (placed in twips from its top left corner) and found by their designed names, and its frame
// has a fixed size.

#include <QDialog>
#include <QMainWindow>
#include <QString>
#include <type_traits>

#include "platform/find_control.h"
#include "platform/twips.h"
#include "platform/zoom.h"

namespace zarukusu::platform {

// The controls of a panel or window `root` by their designed names; a missing one throws (see
// find_control).
class DesignedControls {
 public:
  explicit DesignedControls(const QObject& root) : root_(root) {}

  template <typename T>
  T& control(const QString& name) const {
    return find_control<T>(root_, name);
  }
  template <typename T>
  T& element(const char* array_name, int index) const {
    return find_element<T>(root_, array_name, index);
  }

 private:
  const QObject& root_;
};

// Gives a main window a fixed single border (a minimise box, no maximise box, no resizing), the
// client as its central widget, and the size of its menu bar and client area, whatever they
// become.
void make_fixed_main_window(QMainWindow& window, QWidget& client);

// Gives a dialog a fixed dialog frame (a caption and a close box only) around its client area,
// in a layout that may take a menu bar above it; the dialog always takes their size.
void make_fixed_dialog(QDialog& dialog, QWidget& client);

// A window of the program over its frame class, QMainWindow or QDialog.
template <typename Frame>
class DesignedWindow : public Frame {
  static_assert(std::is_base_of_v<QMainWindow, Frame> || std::is_base_of_v<QDialog, Frame>);

 public:
  // The client area that holds the controls.
  QWidget& client() const { return *client_; }

  template <typename T>
  T& control(const QString& name) const {
    return find_control<T>(*this, name);
  }
  template <typename T>
  T& element(const char* array_name, int index) const {
    return find_element<T>(*this, array_name, index);
  }

 protected:
  // The window `object_name`, captioned `title`, with an empty client area of `width` ×
  // `height` twips in a fixed frame.
  DesignedWindow(QWidget* parent, const char* object_name, const QString& title, int width,
                 int height)
      : Frame(parent), client_(new QWidget(this)) {
    this->setObjectName(object_name);
    this->setWindowTitle(title);
    client_->setObjectName("client");
    set_client_size(width, height);
    if constexpr (std::is_base_of_v<QMainWindow, Frame>) {
      make_fixed_main_window(*this, *client_);
    } else {
      make_fixed_dialog(*this, *client_);
    }
  }

  void set_client_size(int width, int height) { fix_size_twips(*client_, width, height); }
  void set_client_height(int height) { fix_height_twips(*client_, height); }

  QWidget* const client_;
};

}  // namespace zarukusu::platform
