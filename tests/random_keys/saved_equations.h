#pragma once

// Saving and opening keep the equation: an equation opened from a file reads, on the band of
// the calculation window, as it read when that file was saved.

#include <QString>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zarukusu {
class Program;
}  // namespace zarukusu

namespace zarukusu::testing {

// The equation as a person reads it off the band: each side's cells in order (exponent cells
// marked), a stacked fraction read as its numerator, "/" and its denominator; the mode; and the
// names of the variables a file keeps.
std::string read_equation(Program& program);

class SavedEquations {
 public:
  // Told of every key before it is pressed: notes which file "Open" is about to open.
  void pressing(Program& program, const std::string& what);
  // After every key: a save during it keeps how the equation read; an opening during it must
  // read as its file's equation did when it was saved. Returns what broke.
  std::vector<std::string> pressed(Program& program);

 private:
  std::size_t titles_ = 0;                   // entries of the title index after the last key
  std::map<QString, std::string> as_saved_;  // by file name, the latest save
  std::optional<QString> opening_;           // the file of the entry chosen when "Open" is pressed
};

}  // namespace zarukusu::testing
