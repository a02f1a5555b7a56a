#pragma once

#include <QDialog>

class QMouseEvent;
class QPaintEvent;

namespace zarukusu {

// The version window: a borderless grey card with the program's name and version, centred on
// the screen and closed by a click anywhere on it.
class Form6 : public QDialog {
  Q_OBJECT

 public:
  explicit Form6(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zarukusu
