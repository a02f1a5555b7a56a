#pragma once

#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QString>

namespace zarukusu::platform {

// A label that sizes itself to its text, keeping its top-left corner, whenever its text or
// font changes, so that code placing the next label can read the new width at once.
//
// QLabel offers no signal or event when its text changes; the one thing setText() does at once
// is to invalidate the layout of the label's parent. The parent therefore carries an
// AutoSizeLayout, which places nothing and fits the parent's auto-size labels when it is
// invalidated. Hidden labels keep taking part, so a label filled while hidden has its size when
// it is shown.
class AutoSizeLabel : public QLabel {
  Q_OBJECT

 public:
  // Throws std::logic_error when `parent` already has a layout of another kind.
  explicit AutoSizeLabel(QWidget* parent);

  // Starts following the text; the current text and font count as fitted, so the designed
  // size stays until the first change.
  void start_fitting();
  // Resizes the label to its text when the text or the font changed since the last fit. A label
  // still at its designed size keeps it through a change of zoom alone: its twips are zoomed.
  void fit();

 private:
  bool fitting_ = false;
  bool resized_ = false;  // once sized to a text, it follows its text
  QString fitted_text_;
  QFont fitted_font_;
  double fitted_points_ = 0;  // the font's size at 100 %
};

// The layout of a window or frame that holds auto-size labels (see AutoSizeLabel). It places
// no widget; a menu bar given to it with setMenuBar is placed as by any layout.
class AutoSizeLayout : public QLayout {
  Q_OBJECT

 public:
  explicit AutoSizeLayout(QWidget* parent);

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int) const override { return nullptr; }
  QLayoutItem* takeAt(int) override { return nullptr; }
  int count() const override { return 0; }
  QSize sizeHint() const override { return {}; }
  QSize minimumSize() const override { return {0, 0}; }
  void invalidate() override;

 private:
  bool fitting_ = false;
};

}  // namespace zarukusu::platform
