// Arbitrary bytes read as a file of records, the fields read as the types the program reads, the
// type changing from field to field and from input to input. Whatever a read accepts is written
// back with the record writer, and the written record must read back as the same values: reader
// and writer agree on the notation.

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "files/record_file.h"
#include "fuzz/input_file.h"

namespace {

using zarukusu::files::Flag;
using zarukusu::files::RecordError;
using zarukusu::files::RecordReader;
using zarukusu::files::RecordWriter;
using zarukusu::files::ValueCell;

enum class Kind { Text, U8, I16, F32, F64, Flag, Value };
constexpr int kKinds = 7;

using Read = std::variant<QString, std::uint8_t, std::int16_t, float, double, bool, ValueCell>;

// Reads one field as the given type; throws RecordError as the reader does.
Read read(zarukusu::files::RecordReader& in, Kind kind) {
  switch (kind) {
    case Kind::Text:
      return in.text();
    case Kind::U8:
      return in.u8();
    case Kind::I16:
      return in.i16();
    case Kind::F32:
      return in.f32();
    case Kind::F64:
      return in.f64();
    case Kind::Flag:
      return in.flag();
    case Kind::Value:
      return in.value();
  }
  std::abort();
}

void write(zarukusu::files::RecordWriter& out, const Read& value) {
  if (const auto* text = std::get_if<QString>(&value)) {
    out.text(*text);
  } else if (const auto* u8 = std::get_if<std::uint8_t>(&value)) {
    out.u8(*u8);
  } else if (const auto* i16 = std::get_if<std::int16_t>(&value)) {
    out.i16(*i16);
  } else if (const auto* f32 = std::get_if<float>(&value)) {
    out.f32(*f32);
  } else if (const auto* f64 = std::get_if<double>(&value)) {
    out.f64(*f64);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    out.flag(*flag);
  } else {
    out.value(std::get<ValueCell>(value));
  }
}

// The same number, a NaN for a NaN, and the sign of a zero kept.
template <typename Number>
bool same_number(Number a, Number b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

bool same(const Read& a, const Read& b) {
  if (a.index() != b.index()) return false;
  if (const auto* f32 = std::get_if<float>(&a)) return same_number(*f32, std::get<float>(b));
  if (const auto* f64 = std::get_if<double>(&a)) return same_number(*f64, std::get<double>(b));
  if (const auto* cell = std::get_if<ValueCell>(&a)) {
    const ValueCell& other = std::get<ValueCell>(b);
    if (cell->index() != other.index()) return false;
    if (const auto* number = std::get_if<double>(cell)) {
      return same_number(*number, std::get<double>(other));
    }
    return std::get<Flag>(*cell) == std::get<Flag>(other);
  }
  return a == b;
}

struct Accepted {
  Kind kind;
  Read value;
};

// The accepted fields of one record, written as a record of their own and read back.
void check_written_back(const std::vector<Accepted>& fields) {
  if (fields.empty()) return;  // an empty line is not a record of its own at the end of a text
  try {
    zarukusu::files::RecordWriter out;
    for (const Accepted& field : fields) write(out, field.value);
    zarukusu::files::RecordReader in = zarukusu::files::RecordReader::from_text(out.line());
    for (const Accepted& field : fields) {
      if (!same(read(in, field.kind), field.value)) std::abort();
    }
    in.end_record();
    if (!in.at_end()) std::abort();
  } catch (const zarukusu::files::RecordError&) {
    std::abort();  // what was read could not be written, or what was written not read
  }
}

// Every record once: field j of record r is read as type (r + j + shift) mod 7.
void read_all(zarukusu::files::RecordReader& in, int shift) {
  for (int record = 0; !in.at_end(); ++record) {
    std::vector<Accepted> accepted;
    for (int field = 0;; ++field) {
      const auto kind = static_cast<Kind>((record + field + shift) % kKinds);
      try {
        accepted.push_back({kind, read(in, kind)});
        continue;
      } catch (const zarukusu::files::RecordError&) {
        // Either the field did not convert (it is used up) or the record has no more fields.
      }
      try {
        in.end_record();
        break;
      } catch (const zarukusu::files::RecordError&) {
        // Fields are left in the record: go on reading them.
      }
    }
    check_written_back(accepted);
  }
  // Past the last record every read and the end of a record are errors, never a fault.
  try {
    read(in, static_cast<Kind>(shift));
    std::abort();
  } catch (const zarukusu::files::RecordError&) {
  }
  try {
    in.end_record();
    std::abort();
  } catch (const zarukusu::files::RecordError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = zarukusu::fuzz::InputFiles::instance().write("records", data, size);
  std::optional<zarukusu::files::RecordReader> in;
  try {
    in.emplace(zarukusu::files::RecordReader::from_file(path));
  } catch (const zarukusu::files::RecordError&) {
    return 0;  // not UTF-8, or an unterminated quote
  }
  // Each read throws on a mismatch, which is slow under the sanitizers: one pass an input, the
  // size choosing the types, keeps the target fast while inputs of every size try them all.
  read_all(*in, static_cast<int>(size % kKinds));
  return 0;
}
