// Arbitrary records through the engine: any counts, codes, bounds and values. The engine must
// neither read nor write outside its arrays nor touch cell 0, whatever the record holds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/engine.h"
#include "engine/search_solver.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarukusu;
  Bytes bytes(data, size);
  Module1 m;
  m.buffer.term_count = bytes.take<std::uint8_t>();
  m.buffer.group_count = bytes.take<std::int16_t>();
  m.unknown_term = bytes.take<std::uint8_t>();
  m.solve_value = bytes.take<float>();
  for (int i = 1; i < kCells; ++i) {
    m.buffer.term_value[i] = bytes.take<float>();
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
  searched.left.term_count = m.buffer.term_count;
  searched.left.term_value = m.buffer.term_value;
  searched.left.term_op = m.buffer.term_op;
  searched.left.term_var = m.buffer.term_var;
  searched.left.group_count = m.buffer.group_count;
  searched.left.group_first = m.buffer.group_first;
  searched.left.group_last = m.buffer.group_last;
  searched.left.group_func = m.buffer.group_func;
  searched.right.term_count = 1;
  searched.right.term_value[1] = m.solve_value;
  solve_by_search(searched, silent, 0);
  if (!cells_zero(searched)) std::abort();
  return 0;
}
