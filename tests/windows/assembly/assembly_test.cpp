/*
 * Builds key sequences for the assembly window's keypad, plays them on the program's Form2, and
 * reads back its labels, state and the shared record. Key runs are plain vectors joined by keys,
 * number and repeat. press_keys clicks array buttons by element name and writes variable keys
 * straight into the current term. dump turns the labels, enabled states, buffer, layout state and
 * fraction records into one text, so two programs can be compared line by line.
 */
#include "windows/assembly/assembly_test.h"

#include <QGroupBox>
#include <sstream>

#include "windows/program.h"

namespace zarukusu::testing {

Keys keys(std::initializer_list<Keys> runs) {
  Keys all;
  for (const Keys& run : runs) all.insert(all.end(), run.begin(), run.end());
  return all;
}

Keys number(const std::string& text) {
  Keys result;
  // Each character other than '.' is taken as a digit: number("12.5") gives command(1),
  // command(2), command(10), command(5).
  for (char c : text) result.push_back(c == '.' ? kPoint : digit(c - '0'));
  return result;
}

Keys repeat(const Keys& run, int times) {
  Keys result;
  // A times of zero or less gives an empty run.
  for (int i = 0; i < times; ++i) result.insert(result.end(), run.begin(), run.end());
  return result;
}

void press_keys(Program& program, const Keys& keys) {
  Form2& window = program.form2();
  // The window is shown first so that the clicks land on a visible keypad.
  if (!window.isVisible()) window.show();
  for (const Key& key : keys) {
    // A key with no name is a keypad button, clicked by its element name, for example
    // "command(2)".
    if (key.name == nullptr) {
      testing::click(element<QPushButton>(window, key.array, key.index));
      continue;
    }
    // A variable written into the current term as an opened equation may hold it, past the
    // keys' own checks.
    Module1& r = program.record();
    // term_count is the index of the term being keyed; the name is appended to its label and the
    // value is stored, and term_var holds the slot plus one, so slot 0 is stored as 1.
    const int t = r.buffer.term_count;
    window.set_term_text(t, window.term_text(t) + QString::fromUtf8(key.name));
    r.buffer.term_value[t] = key.value;
    r.buffer.term_var[t] = static_cast<std::int16_t>(key.index + 1);
  }
}

Form2& AssemblyTest::form2() {
  Form2& window = program().form2();
  if (!window.isVisible()) window.show();
  return window;
}

QStringList AssemblyTest::shown_cells() {
  const Form2State& s = form2().state();
  QStringList cells;
  // cur_cell counts from 0, so cells 0 through cur_cell are taken; the current term's label text
  // is added to the last cell because it is not yet in cell_text.
  for (int c = 0; c <= s.cur_cell; ++c) cells << s.cell_text[c];
  cells.back() += term(record().buffer.term_count).text();
  return cells;
}

std::vector<int> AssemblyTest::small_cells() {
  std::vector<int> cells;
  for (int c = 0; c < kCells; ++c) {
    // Every one of the kCells cells is scanned, not only those in use.
    if (form2().state().cell_small[c] == kTrue) cells.push_back(c);
  }
  return cells;
}

std::string AssemblyTest::dump() {
  return dump(program());
}

namespace {

template <typename Array>
void put_cells(std::ostringstream& out, const char* title, const Array& cells) {
  out << title << ':';
  // Unary plus turns char-sized values into int, so they print as numbers and not as characters.
  for (const auto& cell : cells) out << ' ' << +cell;
  out << '\n';
}

}  // namespace

std::string AssemblyTest::dump(Program& program) {
  Form2& window = program.form2();
  const Form2State& s = window.state();
  const Module1& r = program.record();
  std::ostringstream out;

  out << "labels:";
  // All kMaxTerms label pairs are listed, whether used or not.
  for (int i = 1; i <= kMaxTerms; ++i) {
    out << " [" << element<QLabel>(window, "atai", i).text().toStdString() << '|'
        << element<QLabel>(window, "action", i).text().toStdString() << ']';
  }
  out << "\nterm label sizes:";
  // Font sizes are listed only for terms 1 through term_count.
  for (int i = 1; i <= r.buffer.term_count; ++i) {
    out << ' ' << element<QLabel>(window, "atai", i).font().pointSizeF();
  }
  out << "\ndigits: " << window.digits().toStdString()
      << "\nnumber keys: " << control<QGroupBox>(window, "Frame2").isEnabled()
      << "\none step back: " << control<QPushButton>(window, "Command5").isEnabled() << '\n';

  out << "term_count: " << +r.buffer.term_count << '\n';
  put_cells(out, "term_value", r.buffer.term_value);
  put_cells(out, "term_op", r.buffer.term_op);
  put_cells(out, "term_var", r.buffer.term_var);
  out << "group_count: " << r.buffer.group_count << '\n';
  put_cells(out, "group_func", r.buffer.group_func);
  put_cells(out, "group_first", r.buffer.group_first);
  put_cells(out, "group_last", r.buffer.group_last);

  out << "entry_kind " << +s.entry_kind << " in_exponent " << s.in_exponent << " groups_opened "
      << +s.groups_opened << " cur_cell " << +s.cur_cell << " power_cell " << +s.power_cell
      << " just_closed " << s.just_closed << " next_num_rec " << +s.next_num_rec << " next_den_rec "
      << +s.next_den_rec << " fraction_mode " << +s.fraction_mode << '\n';
  put_cells(out, "group_cell", s.group_cell);
  put_cells(out, "cell_small", s.cell_small);
  out << "cell_text:";
  for (const QString& text : s.cell_text) out << " [" << text.toStdString() << ']';
  out << '\n';

  put_cells(out, "frac_num_first", r.frac_num_first);
  put_cells(out, "frac_num_last", r.frac_num_last);
  put_cells(out, "frac_den_first", r.frac_den_first);
  put_cells(out, "frac_den_last", r.frac_den_last);
  return out.str();
}

}  // namespace zarukusu::testing
