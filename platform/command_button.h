#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

namespace zarukusu::platform {

// A push button whose caption, when it does not fit its width, takes a somewhat smaller size of
// the same font, and breaks onto further lines only when even that does not fit: a caption is
// never cut.
class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(QWidget* parent) : QPushButton(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The largest size of the font, down to a share of the designed one, in which the caption
  // fits `width`; the designed font when none does. `designed_width` is the caption's width in
  // the designed font.
  QFont fitting_font(int width, int designed_width) const;

  // The last font fitting_font found, and what it was found for: a repaint measures nothing.
  struct Fitted {
    QString text;
    QFont font;
    int width = -1;
    QFont fitted;
  };
  mutable Fitted fitted_;
};

}  // namespace zarukusu::platform
