// Records to bytes and back, field by field as their tables describe them.
#pragma once

#include <span>

#include "store/bytes.h"
#include "store/record_field.h"

namespace store {

namespace codec {

inline void Put(std::span<std::uint8_t> b, std::size_t at, std::size_t, std::int16_t v) { PutInt16(b, at, v); }
inline void Put(std::span<std::uint8_t> b, std::size_t at, std::size_t, float v) { PutFloat(b, at, v); }
inline void Put(std::span<std::uint8_t> b, std::size_t at, std::size_t width, const std::string& v) {
  PutText(b, at, width, v);
}

inline void Get(std::span<const std::uint8_t> b, std::size_t at, std::size_t, std::int16_t& v) { v = GetInt16(b, at); }
inline void Get(std::span<const std::uint8_t> b, std::size_t at, std::size_t, float& v) { v = GetFloat(b, at); }
inline void Get(std::span<const std::uint8_t> b, std::size_t at, std::size_t width, std::string& v) {
  v = GetText(b, at, width);
}

}  // namespace codec

// Every field written at its offset; the bytes no field holds stay zero.
template <class Bytes, class Record>
Bytes EncodeFields(const Record& record, std::span<const Field<Record>> fields) {
  Bytes bytes{};
  ForEachValue(record, fields, [&](const auto& value, const Field<Record>& field, std::size_t at) {
    codec::Put(bytes, at, field.width, value);
  });
  return bytes;
}

// Every field read from its offset into a record that starts as Record{} (the members
// no field names keep their first values).
template <class Record>
Record DecodeFields(std::span<const std::uint8_t> bytes, std::span<const Field<Record>> fields) {
  Record record;
  ForEachValue(record, fields, [&](auto& value, const Field<Record>& field, std::size_t at) {
    codec::Get(bytes, at, field.width, value);
  });
  return record;
}

}  // namespace store
