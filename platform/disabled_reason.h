#pragma once

// A key that is sometimes grey says why in its tooltip while it is: what it waits for. While it
// can be used it has no tooltip of this kind.

#include <QString>
#include <functional>

class QWidget;

namespace zarukusu::platform {

// `why` gives the reason at the moment the key turns grey or its tooltip is asked for, so that a
// reason that depends on a mode is always the mode's.
void explain_when_disabled(QWidget& control, std::function<QString()> why);

}  // namespace zarukusu::platform
