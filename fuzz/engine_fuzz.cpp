// Arbitrary records through the engine, in either mode: any counts, codes, bounds and values. The
// engine must neither read nor write outside its arrays nor touch cell 0, whatever the record
// holds. The first byte chooses the mode; in the double-precision mode the values are doubles,
// beyond the floats' range too.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/engine.h"
#include "engine/search_solver.h"
#include "engine/solve_equation.h"

namespace {

class Silent : public zarukusu::Messages {
 public:
  void show(std::string_view, std::string_view) override {}
};

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  template <typename T>
  T take() {
    T value{};
    const std::size_t n = sizeof(T) < size_ ? sizeof(T) : size_;
    std::memcpy(&value, data_, n);
    data_ += n;
    size_ -= n;
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

bool cells_zero(const zarukusu::Module1& m) {
  return m.buffer.term_value[0] == 0 && m.buffer.term_op[0] == 0 && m.buffer.group_first[0] == 0 &&
         m.buffer.group_last[0] == 0 && m.work.term_value[0] == 0 && m.work.term_op[0] == 0 &&
         m.work.group_first[0] == 0 && m.work.group_last[0] == 0 && m.work.group_func[0] == 0;
}

// Every cell alike, bit for bit: a NaN term is the same NaN.
bool same_bits(const zarukusu::Side& a, const zarukusu::Side& b) {
  return a.term_count == b.term_count && a.group_count == b.group_count &&
         std::memcmp(a.term_value.data(), b.term_value.data(), sizeof a.term_value) == 0 &&
         a.term_op == b.term_op && a.term_var == b.term_var && a.group_func == b.group_func &&
         a.group_first == b.group_first && a.group_last == b.group_last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarukusu;
  Bytes bytes(data, size);
  Module1 m;
  m.precise = (bytes.take<std::uint8_t>() & 1) != 0 ? kTrue : kFalse;
  auto value = [&] {
    return m.precise != kFalse ? bytes.take<double>() : double{bytes.take<float>()};
  };
  m.buffer.term_count = bytes.take<std::uint8_t>();
  m.buffer.group_count = bytes.take<std::int16_t>();
  m.unknown_term = bytes.take<std::uint8_t>();
  m.solve_value = value();
  for (int i = 1; i < kCells; ++i) {
    m.buffer.term_value[i] = value();
    m.buffer.term_op[i] = static_cast<std::int16_t>(bytes.take<std::int8_t>());
    m.buffer.term_var[i] = static_cast<std::int16_t>(bytes.take<std::int8_t>());
    m.buffer.group_first[i] = static_cast<std::int16_t>(bytes.take<std::int8_t>());
    m.buffer.group_last[i] = static_cast<std::int16_t>(bytes.take<std::int8_t>());
    m.buffer.group_func[i] = static_cast<std::int16_t>(bytes.take<std::int8_t>());
  }
  Silent silent;
  Module1 evaluated = m;
  evaluate_expression(evaluated, silent);
  if (!cells_zero(evaluated)) std::abort();
  Module1 solved = m;
  solve_for_unknown(solved, silent);
  if (!cells_zero(solved)) std::abort();

  // The same terms as both sides of an equation, solved by search for slot 0.
  Module1 searched = m;
  searched.left = m.buffer;
  searched.right.term_count = 1;
  searched.right.term_value[1] = m.solve_value;
  Module1 equation = searched;
  solve_by_search(searched, silent, 0);
  if (!cells_zero(searched)) std::abort();

  // The same equation as the calculation window solves it: inversion or search.
  solve_equation(equation, 0, silent);
  if (!cells_zero(equation) || !same_bits(equation.buffer, m.buffer)) std::abort();
  return 0;
}
