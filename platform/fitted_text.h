#pragma once

// Controls whose width the design fixes, showing numbers of up to twenty-odd characters: every
// character stays visible. While the text fits, the control keeps its own font; otherwise it
// takes the largest smaller size, in half points down to kSmallestFitPoints, at which the text
// fits; a text too wide even then widens the control to the right. Sizes are the design's, at
// 100 %: a zoomed control fits at its zoom.

class QLabel;
class QLineEdit;
class QWidget;

namespace zarukusu::platform {

inline constexpr double kSmallestFitPoints = 5;

void fit_text(QLabel& label);
void fit_text(QLineEdit& box);
// Fits again a control fitted before, as its zoom has changed.
void refit_text(QWidget& control);
// Keeps the box's text fitted through every change, typed or set.
void keep_text_fitted(QLineEdit& box);

// The width the control's text needs at its present font, and the width the control gives it.
int text_width_needed(const QLabel& label);
int text_room(const QLabel& label);
int text_width_needed(const QLineEdit& box);
int text_room(const QLineEdit& box);

}  // namespace zarukusu::platform
