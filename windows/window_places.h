#pragma once

// Where each window of the program stood when it was last hidden, kept across starts and given
// back as it shows again. A place off every screen now attached (a screen unplugged since) moves
// onto the primary screen.

#include <QObject>

namespace zarukusu {

class Settings;

class WindowPlaces : public QObject {
 public:
  // Watches every window of the application while it lives.
  explicit WindowPlaces(Settings& settings);
  ~WindowPlaces() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Settings& settings_;
};

}  // namespace zarukusu
