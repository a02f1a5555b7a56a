#pragma once

// A keypad's view that draws nothing, for keys pressed with no window: it keeps what a commit
// hands on to the calculation window.

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <utility>

#include "windows/assembly/keypad.h"

namespace zarukusu::testing {

// Draws nothing; keeps what a commit hands on to the calculation window.
class PaperView : public KeypadView {
 public:
  void show_term_text(int) override {}
  void show_operator_text(int) override {}
  void size_term(int, double) override {}
  void size_operator(int, double) override {}
  void lay_out_operator(int, bool, bool) override {}
  void bring_first_term_forward() override {}
  void show_digits() override {}
  void show_number_keys() override {}
  void show_sides() override {}
  void show_undo(bool) override {}
  void show_right_side(std::span<const BandCell> cells) override { right_row = joined(cells); }
  void show_left_side(std::span<const BandCell> cells) override { left_row = joined(cells); }
  QString post_equation(const QString& left, const QString& right) override {
    posted = {left, right};
    return {};
  }
  void show_equation_taken_back() override {}
  void show_left_fixed_mode() override {}
  void bring_calculation_forward() override {}

  QString right_row;  // the row's cells, "|" between them
  QString left_row;
  std::optional<std::pair<QString, QString>> posted;

 private:
  static QString joined(std::span<const BandCell> cells) {
    QStringList texts;
    for (const BandCell& cell : cells) texts << cell.text;
    return texts.join('|');
  }
};

}  // namespace zarukusu::testing
