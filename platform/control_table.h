#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <span>

class QWidget;

namespace zarukusu::platform {

enum class ControlKind {
  Button,        // QPushButton
  Label,         // QLabel
  TextBox,       // QLineEdit
  ListBox,       // QListWidget
  ComboBox,      // editable QComboBox
  OptionButton,  // QRadioButton
  Frame,         // QGroupBox
  Line,          // platform::LineControl
};

// One row of a window's design table. Places and sizes are in twips, relative to the window's
// client area or to the enclosing frame named by `parent`. A line runs from (left, top) to
// (left + width, top + height): X1, Y1, X2, Y2.
struct ControlSpec {
  const char* name;  // objectName; an array element is written "name(index)"
  ControlKind kind;
  const char* caption = "";  // UTF-8
  const char* parent = "";   // objectName of the enclosing frame; empty: the window
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  double font_points = 9;  // designed size, "ＭＳ Ｐゴシック" first, then "IPAPGothic"
  bool bold = false;
  std::optional<QColor> back_color = std::nullopt;
  std::optional<QColor> fore_color = std::nullopt;
  bool visible = true;
  bool enabled = true;
  bool auto_size = false;  // labels: resize to the text on every change
};

// Creates the controls of `window` from its design table, in table order (later rows lie on
// top of earlier ones). Frames must come before the controls they enclose. Hidden rows stay
// hidden when the window is shown. A window or frame holding auto-size labels gets a layout of
// the platform's own that places nothing (it keeps them fitted); do not give it another.
void build_controls(QWidget* window, std::span<const ControlSpec> table);

// objectName of element `index` of a control array: "name(index)".
QString element_name(const char* array_name, int index);

// Creates element `index` of a control array as a hidden copy of element `source` (same kind,
// parent, place, size, font, colours, caption, auto-size), and returns it.
QWidget* create_element(QWidget* window, const char* array_name, int source, int index);

// Places and sizes in twips of any control made by the builder. For a line they are its first
// end and the offset to its second end: moving it moves both ends.
void move_twips(QWidget* control, int left, int top);
int left_twips(const QWidget* control);
int top_twips(const QWidget* control);
int width_twips(const QWidget* control);
int height_twips(const QWidget* control);

}  // namespace zarukusu::platform
