// How a record's fields are described once: each field's name, byte offset, stored type
// and width, and the member of the record it fills. A record's table (records.h) is the
// one description of its layout; encoding, decoding, the export's columns and the
// converter's mapping are all read from such tables.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace store {

enum class StoredType {
  Int16,   // 16-bit little-endian integer
  Real,    // IEEE single precision, little-endian
  Text,    // blank-padded code page 437 text
  Unread,  // bytes no field holds: skipped when read, zero when written
};

inline constexpr std::size_t kHoles = 18;

struct HoleScore {
  std::int16_t Par = 0;
  std::int16_t Strokes = 0;
};

// One of the two numbers of every hole score of a record.
template <class Record>
struct HolePart {
  std::array<HoleScore, kHoles> Record::*holes;
  std::int16_t HoleScore::*part;
};

template <class Record>
using FieldMember = std::variant<std::monostate, std::int16_t Record::*, float Record::*, std::string Record::*,
                                 std::array<std::int16_t, kHoles> Record::*, HolePart<Record>>;

template <class Record>
struct Field {
  std::string_view name;  // snake_case; "hole_#_par" names repeat n as "hole_n_par"
  std::size_t offset;     // of the first value
  StoredType type;
  std::size_t width;  // bytes of one value
  FieldMember<Record> member{};
  std::size_t repeats = 1;  // values, one per hole for the hole fields
  std::size_t stride = 0;   // bytes from one value to the next

  constexpr std::size_t offsetOf(std::size_t repeat) const { return offset + repeat * stride; }
};

template <class Record>
constexpr Field<Record> Int16Field(std::string_view name, std::size_t at, std::int16_t Record::*member) {
  return {name, at, StoredType::Int16, 2, member};
}

template <class Record>
constexpr Field<Record> RealField(std::string_view name, std::size_t at, float Record::*member) {
  return {name, at, StoredType::Real, 4, member};
}

template <class Record>
constexpr Field<Record> TextField(std::string_view name, std::size_t at, std::size_t width,
                                  std::string Record::*member) {
  return {name, at, StoredType::Text, width, member};
}

template <class Record>
constexpr Field<Record> UnreadBytes(std::string_view name, std::size_t at, std::size_t width) {
  return {name, at, StoredType::Unread, width};
}

// A value for every hole, stride bytes apart.
template <class Record>
constexpr Field<Record> HoleField(std::string_view name, std::size_t at, std::size_t stride,
                                  std::array<std::int16_t, kHoles> Record::*member) {
  return {name, at, StoredType::Int16, 2, member, kHoles, stride};
}

template <class Record>
constexpr Field<Record> HoleField(std::string_view name, std::size_t at, std::size_t stride, HolePart<Record> part) {
  return {name, at, StoredType::Int16, 2, part, kHoles, stride};
}

// The field of a name; a name not in the table does not compile where it is constant.
template <class Record>
constexpr const Field<Record>& FieldNamed(std::span<const Field<Record>> fields, std::string_view name) {
  for (const auto& field : fields)
    if (field.name == name) return field;
  throw std::invalid_argument("no field named " + std::string(name));
}

// Where the fields stop tiling a record of `length` bytes: the first byte of an overlap,
// of a value past the end or of a gap; `length` itself when every byte belongs to
// exactly one value.
template <class Record>
constexpr std::size_t FirstUntiledByte(std::span<const Field<Record>> fields, std::size_t length) {
  struct Span {
    std::size_t begin, end, index;
  };
  auto forEachSpan = [&](auto use) {
    std::size_t index = 0;
    for (const auto& field : fields)
      for (std::size_t repeat = 0; repeat < field.repeats; ++repeat)
        use(Span{field.offsetOf(repeat), field.offsetOf(repeat) + field.width, index++});
  };
  std::size_t first = length;
  std::size_t covered = 0;
  forEachSpan([&](Span a) {
    covered += a.end - a.begin;
    if (a.end > length) first = std::min(first, a.begin);
    forEachSpan([&](Span b) {
      const bool inside = a.begin < b.begin || (a.begin == b.begin && a.index != b.index);
      if (inside && b.begin < a.end) first = std::min(first, b.begin);
    });
  });
  if (first < length || covered == length) return first;
  // No overlap: the first byte where no value starts is a gap.
  for (std::size_t next = 0;;) {
    bool starts = false;
    forEachSpan([&](Span a) {
      if (a.begin == next) {
        starts = true;
        next = a.end;
      }
    });
    if (!starts) return next;
  }
}

// The name of one value: "#" replaced by the repeat's number, from 1.
template <class Record>
std::string ValueName(const Field<Record>& field, std::size_t repeat) {
  std::string name(field.name);
  if (auto at = name.find('#'); at != std::string::npos) name.replace(at, 1, std::to_string(repeat + 1));
  return name;
}

// Calls use(value) with the record's member that holds one value of a field (an int16,
// a float or a string; const when the record is), unless the field is unread.
template <class R, class Record = std::remove_const_t<R>, class Use>
void WithMember(R& record, const Field<Record>& field, std::size_t repeat, Use&& use) {
  struct Visitor {
    R& record;
    std::size_t repeat;
    Use& use;
    void operator()(std::monostate) const {}
    void operator()(std::int16_t Record::*m) const { use(record.*m); }
    void operator()(float Record::*m) const { use(record.*m); }
    void operator()(std::string Record::*m) const { use(record.*m); }
    void operator()(std::array<std::int16_t, kHoles> Record::*m) const { use((record.*m)[repeat]); }
    void operator()(HolePart<Record> m) const { use((record.*m.holes)[repeat].*m.part); }
  };
  std::visit(Visitor{record, repeat, use}, field.member);
}

// Calls use(value, field, offset) for every value of every field the record holds.
template <class R, class Record = std::remove_const_t<R>, class Use>
void ForEachValue(R& record, std::span<const Field<Record>> fields, Use&& use) {
  for (const auto& field : fields)
    for (std::size_t repeat = 0; repeat < field.repeats; ++repeat)
      WithMember(record, field, repeat, [&](auto& value) { use(value, field, field.offsetOf(repeat)); });
}

}  // namespace store
