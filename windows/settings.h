#pragma once

// What the program keeps across starts, in the desktop's usual configuration place
// ($XDG_CONFIG_HOME/zarukusu/zarukusu.conf on Linux).

#include <QSettings>

namespace zarukusu {

class Settings {
 public:
  Settings();

  // "倍精度で計算する": off until it is first turned on.
  bool precise() const;
  void set_precise(bool on);

  // Forgets every setting: the next Program starts as on its first start.
  void clear();

 private:
  QSettings store_;
};

}  // namespace zarukusu
