#pragma once

#include <Qt>

class QDialog;
class QWidget;

namespace zarukusu::platform {

// A fixed dialog frame: a caption and a close box, no minimise or maximise box, no resizing.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

// Gives a dialog that frame and a client area of the designed size in twips.
void make_fixed_dialog(QDialog& dialog, QWidget& client, int width_twips, int height_twips);

}  // namespace zarukusu::platform
