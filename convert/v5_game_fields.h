// The version 5 game record (256 bytes), one field a row in the order of its bytes, each
// with the member of the current game record it becomes; the bytes no field holds are
// not read.
#pragma once

#include <array>

#include "store/records.h"

namespace convert {

// The converter cuts the old file into slots of this length. HoldsCurrentLayout also steps by it
// while looking for a tag at its current-layout offset, which works because old and current
// records are equally long.
inline constexpr std::size_t kV5GameLength = 256;

using store::GameRecord;
using store::HolePart;
using store::HoleScore;

// Each row gives a name, a byte offset counted from 0 and the member filled; text rows add a
// width. A real takes 4 bytes (82 to 86) and an integer 2 (103 to 105). The hole rows repeat every
// 4 bytes: hole 1 has its par at 137 and strokes at 139, hole 18 at 205 and 207, ending where
// front_par starts at 209. PlayerIndex, RateOverall, SandSaves, WriterTag and the five carried
// statistics have no row, so ConvertGameRecord sets them after decoding.
inline constexpr auto kV5GameFields = std::to_array<store::Field<GameRecord>>({
    store::UnreadBytes<GameRecord>("unread_0", 0, 4),
    store::TextField("game_date", 4, store::kGameDateWidth, &GameRecord::GameDate),
    store::TextField("course_name", 14, store::kCourseNameWidth, &GameRecord::CourseName),
    store::TextField("city", 32, store::kCityWidth, &GameRecord::City),
    store::TextField("state", 50, store::kStateWidth, &GameRecord::State),
    store::TextField("partner", 52, store::kPartnerWidth, &GameRecord::Partner),
    store::RealField("green_fee", 82, &GameRecord::GreenFee),
    store::RealField("cart_fee", 86, &GameRecord::CartFee),
    store::TextField("nines_code", 90, store::kNinesCodeWidth, &GameRecord::NinesCode),
    store::RealField("holes_played", 95, &GameRecord::HolesPlayed),
    store::RealField("total_strokes", 99, &GameRecord::TotalStrokes),
    store::Int16Field("holes_in_one", 103, &GameRecord::HolesInOne),
    store::Int16Field("double_eagles", 105, &GameRecord::DoubleEagles),
    store::Int16Field("eagles", 107, &GameRecord::Eagles),
    store::Int16Field("birdies", 109, &GameRecord::Birdies),
    store::Int16Field("pars", 111, &GameRecord::Pars),
    store::Int16Field("bogeys", 113, &GameRecord::Bogeys),
    store::Int16Field("double_bogeys", 115, &GameRecord::DoubleBogeys),
    store::Int16Field("triple_bogeys", 117, &GameRecord::TripleBogeys),
    store::Int16Field("others", 119, &GameRecord::Others),
    store::RealField("strokes_per_hole", 121, &GameRecord::StrokesPerHole),
    store::Int16Field("rate_greens", 125, &GameRecord::RateGreens),
    store::Int16Field("rate_fairways", 127, &GameRecord::RateFairways),
    store::Int16Field("rate_layout", 129, &GameRecord::RateLayout),
    store::Int16Field("rate_facilities", 131, &GameRecord::RateFacilities),
    store::Int16Field("rate_personnel", 133, &GameRecord::RatePersonnel),
    store::UnreadBytes<GameRecord>("unread_135", 135, 2),
    store::HoleField("hole_#_par", 137, 4, HolePart<GameRecord>{&GameRecord::Holes, &HoleScore::Par}),
    store::HoleField("hole_#_strokes", 139, 4, HolePart<GameRecord>{&GameRecord::Holes, &HoleScore::Strokes}),
    store::Int16Field("front_par", 209, &GameRecord::FrontPar),
    store::Int16Field("front_strokes", 211, &GameRecord::FrontStrokes),
    store::Int16Field("back_par", 213, &GameRecord::BackPar),
    store::Int16Field("back_strokes", 215, &GameRecord::BackStrokes),
    store::Int16Field("par_played", 217, &GameRecord::ParPlayed),
    store::Int16Field("status", 219, &GameRecord::SavedFlag),
    store::UnreadBytes<GameRecord>("unread_221", 221, 21),
    store::RealField("net_score", 242, &GameRecord::NetScore),
    store::RealField("net_per_hole", 246, &GameRecord::NetPerHole),
    store::UnreadBytes<GameRecord>("unread_250", 250, 4),
    store::Int16Field("course_handicap", 254, &GameRecord::CourseHandicap),
});

// Stops the build unless the rows cover the record up to byte 256, where course_handicap ends (254
// + 2). The text widths are shared store constants, so changing one there breaks the tiling and
// shows up here.
static_assert(store::FirstUntiledByte<GameRecord>(kV5GameFields, kV5GameLength) == kV5GameLength);

}  // namespace convert
