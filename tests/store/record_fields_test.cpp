/*
 * Checks the field tables that map record members to bytes. Small tables over a made-up record try
 * the tiling check on gaps, overlaps and overruns. The game, course and player tables must then
 * cover their records exactly, and a template fills a record through its table, encodes it and
 * reads the values straight from the bytes. Its two walks number the values separately, so both
 * must take the rows in table order and the repeats within each row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "store/record_codec.h"
#include "store/records.h"

namespace {

using namespace store;

struct Toy {
  std::int16_t a = 0;
  float b = 0;
  std::string c;
  std::array<std::int16_t, kHoles> holes{};
};

TEST(RecordFields, TheTilingCheckFindsGapsOverlapsAndOverruns) {
  struct Case {
    const char* name;
    std::vector<Field<Toy>> fields;
    std::size_t length;
    // Equal to the length when the fields tile it, otherwise the first byte at fault. The gap case
    // covers bytes 0 and 1, then 3 to 6, giving 2; the overlap case covers byte 1 twice, giving 1.
    std::size_t firstUntiled;
  };
  const Case cases[] = {
      {"tiles", {Int16Field("a", 0, &Toy::a), RealField("b", 2, &Toy::b), TextField("c", 6, 4, &Toy::c)}, 10, 10},
      {"in any order",
       {TextField("c", 6, 4, &Toy::c), Int16Field("a", 0, &Toy::a), RealField("b", 2, &Toy::b)},
       10,
       10},
      {"gap", {Int16Field("a", 0, &Toy::a), RealField("b", 3, &Toy::b)}, 7, 2},
      {"overlap", {Int16Field("a", 0, &Toy::a), RealField("b", 1, &Toy::b)}, 5, 1},
      {"same start", {Int16Field("a", 0, &Toy::a), RealField("b", 0, &Toy::b)}, 4, 0},
      {"past the end", {Int16Field("a", 0, &Toy::a), RealField("b", 2, &Toy::b)}, 4, 2},
      {"short of the end", {Int16Field("a", 0, &Toy::a)}, 3, 2},
      {"unread bytes fill", {UnreadBytes<Toy>("x", 0, 3), Int16Field("a", 3, &Toy::a)}, 5, 5},
      {"holes tile", {HoleField("h_#", 0, 2, &Toy::holes)}, 36, 36},
      {"holes too close", {HoleField("h_#", 0, 1, &Toy::holes)}, 19, 1},
      {"holes apart", {HoleField("h_#", 0, 4, &Toy::holes)}, 72, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstUntiledByte<Toy>(c.fields, c.length), c.firstUntiled) << c.name;
}

// Every value set to its own number, then each read from the bytes at its row's offset:
// two rows naming one member, or a row at the wrong place, cannot both read back.
template <class Record, std::size_t N, class Bytes>
void ExpectEveryValueAtItsOwnPlace(const std::array<Field<Record>, N>& fields, Bytes (Record::*encode)() const) {
  Record record;
  int next = 1;
  ForEachValue(record, std::span<const Field<Record>>(fields),
               [&](auto& value, const Field<Record>& field, std::size_t) {
                 // Text fills its whole width with one letter, B for value 1 and A for value 26,
                 // so padding plays no part when it is read back.
                 if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                   value = std::string(field.width, static_cast<char>('A' + next % 26));
                 else
                   value = static_cast<std::decay_t<decltype(value)>>(next);
                 ++next;
               });
  const Bytes bytes = (record.*encode)();
  std::set<std::string> names;
  next = 1;
  for (const auto& field : fields) {
    for (std::size_t repeat = 0; repeat < field.repeats; ++repeat, ++next) {
      const std::string name = ValueName(field, repeat);
      EXPECT_TRUE(names.insert(name).second) << name << " named twice";
      const std::size_t at = field.offsetOf(repeat);
      switch (field.type) {
        case StoredType::Int16: EXPECT_EQ(GetInt16(bytes, at), next) << name; break;
        case StoredType::Real: EXPECT_EQ(GetFloat(bytes, at), static_cast<float>(next)) << name; break;
        case StoredType::Text:
          EXPECT_EQ(GetText(bytes, at, field.width), std::string(field.width, static_cast<char>('A' + next % 26)))
              << name;
          break;
        // Unread bytes get no number in the first walk, so this undoes the loop's increment;
        // without it the values after them would be compared with numbers too high.
        case StoredType::Unread: --next; break;
      }
    }
  }
  // Going through Decode and back must give the same bytes, which catches a value that Encode
  // writes but Decode drops or misplaces.
  EXPECT_EQ(Record::Decode(bytes).Encode(), bytes);
}

TEST(RecordFields, EachRecordsTableTilesItAndGivesEveryValueItsOwnPlace) {
  EXPECT_EQ(FirstUntiledByte<GameRecord>(kGameFields, 256), 256u);
  EXPECT_EQ(FirstUntiledByte<CourseRecord>(kCourseFields, 128), 128u);
  EXPECT_EQ(FirstUntiledByte<PlayerRecord>(kPlayerFields, 128), 128u);
  ExpectEveryValueAtItsOwnPlace(kGameFields, &GameRecord::Encode);
  ExpectEveryValueAtItsOwnPlace(kCourseFields, &CourseRecord::Encode);
  ExpectEveryValueAtItsOwnPlace(kPlayerFields, &PlayerRecord::Encode);
}

}  // namespace
