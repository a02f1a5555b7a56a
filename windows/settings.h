#pragma once

// What the program keeps across starts, in the desktop's usual configuration place
// ($XDG_CONFIG_HOME/zarukusu/zarukusu.conf on Linux).

#include <QPoint>
#include <QSettings>
#include <QString>
#include <optional>

namespace zarukusu {

class Settings {
 public:
  Settings();

  // "倍精度で計算する": off until it is first turned on.
  bool precise() const;
  void set_precise(bool on);

  // The windows' zoom in percent, one of the zoom steps: 100 until it is first changed.
  int zoom() const;
  void set_zoom(int zoom);

  // Where the window named `name` stood when it was last hidden; none before that.
  std::optional<QPoint> window_place(const QString& name) const;
  void set_window_place(const QString& name, QPoint place);

  // Forgets every setting: the next Program starts as on its first start.
  void clear();

 private:
  QSettings store_;
};

}  // namespace zarukusu
