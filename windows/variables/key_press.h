#pragma once

#include <functional>

class QWidget;

namespace zarukusu {

inline constexpr int kKeyEnter = 13;

// The KeyPress event of a text box or a combo box (whose text box hands it its keys): `handler`
// receives the character code of every key that types one (Enter as 13) before the control
// sees it, and swallows the key by setting the code to 0; any other code lets it through.
void watch_key_press(QWidget& control, std::function<void(int& key_ascii)> handler);

}  // namespace zarukusu
