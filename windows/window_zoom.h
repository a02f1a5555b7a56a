#pragma once

// The zoom of the program's windows, one step of platform::kZoomSteps, kept across starts. Every
// window the application shows takes it before it reaches the screen: the calculation and
// assembly windows, the dialogs, the PP views and the message boxes alike.

#include <QObject>

#include "platform/zoom_style.h"

class QWidget;

namespace zarukusu {

class Settings;

class WindowZoom : public QObject {
 public:
  // The zoom of the last run; watches every window of the application while it lives.
  explicit WindowZoom(Settings& settings);
  ~WindowZoom() override;

  int zoom() const { return zoom_; }
  // Zooms every window of the application now and keeps the zoom for the next start.
  void set_zoom(int zoom);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void zoom_window(QWidget& window);

  Settings& settings_;
  int zoom_;
  // One style draws the marks of every zoomed window; a control it outlives falls back to the
  // application's.
  platform::ZoomStyle zoomed_marks_;
};

}  // namespace zarukusu
