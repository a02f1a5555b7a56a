#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace zarukusu {

// Lines of text written onto a window's background, one under the other from its top left
// corner, like output printed on the window itself. It lies beneath every control of the window,
// lets the mouse through to them, and keeps its lines so that they are there after any repaint.
class BackgroundText : public QWidget {
  Q_OBJECT

 public:
  // Spans `window` (and follows its size) below all its controls.
  explicit BackgroundText(QWidget* window);

  // Writes `line` at the output position and moves the position down one line.
  void print(const QString& line);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QString> lines_;
};

}  // namespace zarukusu
