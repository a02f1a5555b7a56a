#pragma once

#include <QIcon>
#include <array>

namespace zarukusu {

// The sizes the icon is drawn at, the ones desktops ask for (icons/png, made from
// icons/zarukusu.svg by tools/make-icons.sh; the icon theme's pictures in the package).
inline constexpr std::array<int, 7> program_icon_sizes{16, 24, 32, 48, 64, 128, 256};

// The windows' icon: an equals sign between two term boxes, from the pictures compiled into the
// program, up to 128 pixels per unit of the screens' scale.
QIcon program_icon();

}  // namespace zarukusu
