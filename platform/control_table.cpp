/*
 * Builds a window's controls from its design table, and copies elements of control arrays from
 * ones already built. build_controls takes the rows in order: enclosing_widget finds the frame a
 * row names, make_control creates a widget of the row's kind, and the row's name, font, caption,
 * colours, place, state and visibility are then set on it. create_element finds the source element
 * by its "name(index)" name and makes a hidden control of the same kind under the same parent. It
 * then copies the font, palette, caption, place and alignment onto it. kind_of and caption_of read
 * back from a widget what make_control and set_caption gave it.
 */
#include "platform/control_table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "platform/auto_size_label.h"
#include "platform/command_button.h"
#include "platform/control_geometry.h"
#include "platform/fonts.h"
#include "platform/line_control.h"
#include "platform/zoom.h"

namespace zarukusu::platform {

namespace {

std::string name_of(const QObject* object) {
  return object->objectName().toStdString();
}

ControlKind kind_of(const QWidget* control) {
  // Most derived classes first: a radio button is also an abstract button, and so on.
  if (qobject_cast<const LineControl*>(control)) return ControlKind::Line;
  if (qobject_cast<const QGroupBox*>(control)) return ControlKind::Frame;
  if (qobject_cast<const QRadioButton*>(control)) return ControlKind::OptionButton;
  if (qobject_cast<const QPushButton*>(control)) return ControlKind::Button;
  if (qobject_cast<const QLabel*>(control)) return ControlKind::Label;
  if (qobject_cast<const QLineEdit*>(control)) return ControlKind::TextBox;
  if (qobject_cast<const QListWidget*>(control)) return ControlKind::ListBox;
  if (qobject_cast<const QComboBox*>(control)) return ControlKind::ComboBox;
  // A widget of any other class throws, so create_element copies only controls of the listed
  // kinds.
  throw std::invalid_argument(name_of(control) + " is not a control made from a design table");
}

QWidget* make_control(ControlKind kind, QWidget* parent, bool auto_size) {
  // Checked before the switch, so nothing is created when the row is refused.
  if (auto_size && kind != ControlKind::Label) {
    throw std::invalid_argument("only labels size themselves to their text");
  }
  switch (kind) {
    case ControlKind::Button:
      return new CommandButton(parent);
    case ControlKind::Label: {
      // An auto-size label is still a QLabel, so kind_of reports Label for both, and the caller
      // passes auto_size separately.
      QLabel* label = auto_size ? new AutoSizeLabel(parent) : new QLabel(parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // text starts at the top-left corner
      return label;
    }
    case ControlKind::TextBox:
      return new QLineEdit(parent);
    case ControlKind::ListBox:
      return new QListWidget(parent);
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);  // Enter does not add the typed text
      return combo;
    }
    case ControlKind::OptionButton:
      return new QRadioButton(parent);
    case ControlKind::Frame: {
      // A frame covers what lies beneath it, as the panels that share one place must.
      auto* frame = new QGroupBox(parent);
      frame->setAutoFillBackground(true);
      return frame;
    }
    case ControlKind::Line:
      return new LineControl(parent);
  }
  // Reached only for a value outside the listed kinds, since every case returns.
  throw std::invalid_argument("unknown control kind");
}

void set_caption(QWidget* control, const QString& caption) {
  // QAbstractButton comes first and covers both push and radio buttons; a list box matches no
  // branch and keeps no caption.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(caption);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(caption);
  } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
    box->setText(caption);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    // The editable combo's edit text, not a new item; caption_of reads it back through
    // currentText.
    combo->setEditText(caption);
  } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    frame->setTitle(caption);
  }
}

QString caption_of(const QWidget* control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
  return {};
}

void set_colours(QWidget* control, const std::optional<QColor>& back,
                 const std::optional<QColor>& fore) {
  // With neither colour given, the palette is left untouched, so the control keeps inheriting its
  // parent's.
  if (!back && !fore) return;
  if (back && qobject_cast<LineControl*>(control)) {
    // A line spans its whole parent; a filled background would hide every control beneath.
    throw std::invalid_argument(name_of(control) + ": a line has no background colour");
  }
  QPalette colours = control->palette();
  if (back) {
    colours.setColor(control->backgroundRole(), *back);
    // Without this the background role's colour is not painted.
    control->setAutoFillBackground(true);
  }
  if (fore) {
    colours.setColor(control->foregroundRole(), *fore);
    colours.setColor(QPalette::WindowText, *fore);  // a frame's title, a line's stroke
  }
  control->setPalette(colours);
}

QWidget* enclosing_widget(QWidget* window, const ControlSpec& row) {
  // A null or empty parent name means the control lies directly on the window.
  if (row.parent == nullptr || *row.parent == '\0') return window;
  // Searches every descendant of the window, so a frame inside another frame is found too; it must
  // already exist, which the table order ensures.
  auto* frame = window->findChild<QGroupBox*>(QString::fromUtf8(row.parent));
  if (frame == nullptr) {
    throw std::invalid_argument(std::string("the frame ") + row.parent + " of " + row.name +
                                " is not built before it");
  }
  return frame;
}

}  // namespace

void build_controls(QWidget* window, std::span<const ControlSpec> table) {
  for (const ControlSpec& row : table) {
    // The parent is resolved first, so a missing frame throws before a new control exists.
    QWidget* control = make_control(row.kind, enclosing_widget(window, row), row.auto_size);
    control->setObjectName(QString::fromUtf8(row.name));  // first, for the messages below
    set_designed_font(*control, designed_font(row.font_points, row.bold), row.font_points);
    set_caption(control, QString::fromUtf8(row.caption));
    set_colours(control, row.back_color, row.fore_color);
    place_twips(control, row.left, row.top, row.width, row.height);
    control->setEnabled(row.enabled);
    control->setVisible(row.visible);
    // Fitting starts only after the label has its font, caption, place and visibility.
    if (auto* label = qobject_cast<AutoSizeLabel*>(control)) label->start_fitting();
  }
}

// For example, ("txt", 3) gives "txt(3)".
QString element_name(const char* array_name, int index) {
  return QStringLiteral("%1(%2)").arg(QString::fromUtf8(array_name)).arg(index);
}

QWidget* create_element(QWidget* window, const char* array_name, int source, int index) {
  auto* original = window->findChild<QWidget*>(element_name(array_name, source));
  if (original == nullptr) {
    throw std::invalid_argument(element_name(array_name, source).toStdString() + " is not on " +
                                name_of(window));
  }
  const QString name = element_name(array_name, index);
  // Asking twice for the same index throws rather than making a second control of that name.
  if (window->findChild<QWidget*>(name) != nullptr) {
    throw std::invalid_argument(name.toStdString() + " already exists on " + name_of(window));
  }
  const bool auto_size = qobject_cast<AutoSizeLabel*>(original) != nullptr;
  QWidget* copy = make_control(kind_of(original), original->parentWidget(), auto_size);
  copy->setObjectName(name);
  // The copy takes the original's present font, but keeps the original's designed size as its own.
  set_designed_font(*copy, original->font(), designed_points(*original));
  // Only a palette set explicitly is copied; otherwise the copy inherits from the parent, as the
  // original does.
  if (original->testAttribute(Qt::WA_SetPalette)) copy->setPalette(original->palette());
  copy->setAutoFillBackground(original->autoFillBackground());
  set_caption(copy, caption_of(original));
  copy_place(original, copy);
  if (auto* label = qobject_cast<QLabel*>(original)) {
    // The copy is of the same kind as the original, so it is a QLabel too.
    static_cast<QLabel*>(copy)->setAlignment(label->alignment());
  }
  if (auto* box = qobject_cast<QLineEdit*>(original)) {
    auto* box_copy = static_cast<QLineEdit*>(copy);
    box_copy->setAlignment(box->alignment());
    box_copy->setMaxLength(box->maxLength());
    box_copy->setReadOnly(box->isReadOnly());
  }
  // WA_ForceDisabled marks only an explicit disable, so a copy inside a disabled frame is enabled
  // itself but still grey through its parent.
  copy->setEnabled(!original->testAttribute(Qt::WA_ForceDisabled));
  copy->hide();
  // Lies on top of its siblings, as a later table row would.
  copy->raise();
  if (auto* label = qobject_cast<AutoSizeLabel*>(copy)) label->start_fitting();
  return copy;
}

}  // namespace zarukusu::platform
