#pragma once

#include <QIcon>

namespace zarukusu {

// The windows' icon: an equals sign between two boxes, drawn at the sizes desktops ask for.
QIcon program_icon();

}  // namespace zarukusu
