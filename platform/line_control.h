#pragma once

#include <QWidget>

namespace zarukusu::platform {

// A line drawn between two points given in twips of the parent's client area. The widget spans
// the parent and lets mouse events through, so it never hides the controls beneath it. It is
// drawn one pixel wide in the palette's WindowText colour, black unless a design row says
// otherwise.
class LineControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int X1 READ x1 WRITE setX1)
  Q_PROPERTY(int Y1 READ y1 WRITE setY1)
  Q_PROPERTY(int X2 READ x2 WRITE setX2)
  Q_PROPERTY(int Y2 READ y2 WRITE setY2)

 public:
  explicit LineControl(QWidget* parent);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setX1(int twips);
  void setY1(int twips);
  void setX2(int twips);
  void setY2(int twips);

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;  // follows the parent's size

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

}  // namespace zarukusu::platform
