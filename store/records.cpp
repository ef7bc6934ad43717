/*
 * Hands each record's field table from the header to the shared codec, which turns the record into
 * its stored bytes and back. Encode and Decode use the same table, so a changed offset moves a
 * field for both.
 */
#include "store/records.h"

#include "store/record_codec.h"

namespace store {

Bytes128 CourseRecord::Encode() const { return EncodeFields<Bytes128, CourseRecord>(*this, kCourseFields); }

CourseRecord CourseRecord::Decode(std::span<const std::uint8_t> b) {
  return DecodeFields<CourseRecord>(b, kCourseFields);
}

Bytes128 PlayerRecord::Encode() const { return EncodeFields<Bytes128, PlayerRecord>(*this, kPlayerFields); }

PlayerRecord PlayerRecord::Decode(std::span<const std::uint8_t> b) {
  return DecodeFields<PlayerRecord>(b, kPlayerFields);
}

Bytes256 GameRecord::Encode() const { return EncodeFields<Bytes256, GameRecord>(*this, kGameFields); }

GameRecord GameRecord::Decode(std::span<const std::uint8_t> b) { return DecodeFields<GameRecord>(b, kGameFields); }

}  // namespace store
