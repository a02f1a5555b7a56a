// The side being built lies as a row: an operator right after its term, the next term right
// after the operator, each at its own height.

#include <QLabel>
#include <algorithm>

#include "platform/control_table.h"
#include "windows/assembly/form2.h"

namespace zarukusu {

namespace {

using platform::left_twips;
using platform::top_twips;
using platform::width_twips;

void place_after(QLabel& label, const QLabel& before, int top) {
  platform::move_twips(&label, left_twips(&before) + width_twips(&before), top);
}

// An operator label sits a little below its term; in an exponent it is raised above it.
constexpr int kOperatorDrop = 20;
constexpr int kOperatorRaise = 10;

}  // namespace

void Form2::lay_out_operator(int index, bool ends_power, bool in_exponent) {
  QLabel& term = atai(index);
  QLabel& op = action(index);
  const int top = top_twips(&term);
  op.raise();
  place_after(op, term, ends_power || in_exponent ? top - kOperatorRaise : top + kOperatorDrop);
  op.show();
  QLabel& next = atai(index + 1);
  next.raise();
  place_after(next, op, top);
  next.show();
}

void Form2::zoom_changed() {
  const int terms = std::min<int>(record().buffer.term_count, kMaxTerms);
  for (int t = 1; t < terms; ++t) {
    QLabel& term = atai(t);
    QLabel& op = action(t);
    place_after(op, term, top_twips(&op));
    QLabel& next = atai(t + 1);
    place_after(next, op, top_twips(&next));
  }
}

}  // namespace zarukusu
