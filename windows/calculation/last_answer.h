#pragma once

// The answer of the last computation, decided without a window: what the answer box shows, the
// roots its tooltip lists, the note the history line adds, and whether there is a result at
// all. The calculation window draws it.

#include <QString>

#include "engine/module1.h"

namespace zarukusu {

class Messages;
struct SolveResult;

class LastAnswer {
 public:
  // What `value` shows as an answer: "計算できません" for one that is not a finite number.
  static QString value_text(double value, bool precise);

  // The right side alone, as the left-side-fixed mode computes it.
  void compute_right_side(Module1& record, Messages& messages);
  // "算出": the unknown in slot `unknown` (outside the slots: none), its value when it has one,
  // else solved for. False when the box keeps what it showed: no unknown, or a search that
  // found no root.
  bool compute_unknown(Module1& record, int unknown, Messages& messages);

  // What the box shows; empty before the first answer.
  const QString& text() const { return text_; }
  // Every root the search confirmed, for the tooltip; empty for any other answer.
  const QString& roots() const { return roots_; }
  // What the history line adds after the answer: the roots besides the one shown.
  const QString& roots_note() const { return roots_note_; }
  // The last computation ended with a result; false after one that reached no number (no root,
  // a refused or undefined value), whatever the box still shows.
  bool answered() const { return answered_; }
  double value() const { return value_; }  // while answered
  // The last computation searched for a root and found none: the answer shown is an older one.
  bool found_no_solution() const { return found_no_solution_; }

 private:
  void start();
  void show(const QString& text, const QString& roots = {});
  bool show_solution(const SolveResult& result, bool precise);

  QString text_;
  QString roots_;
  QString roots_note_;
  double value_ = 0;
  bool answered_ = false;
  bool found_no_solution_ = false;
};

}  // namespace zarukusu
