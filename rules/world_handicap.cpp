#include "rules/world_handicap.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <deque>
#include <numeric>
#include <unordered_map>

#include "rules/handicap_formula.h"
#include "toolkit/number_format.h"

namespace rules {

namespace {

constexpr int kRecentDifferentials = 20;
constexpr Tenths kMaxIndex = 540;
constexpr Tenths kSoftCapStart = 30;
constexpr Tenths kHardCap = 50;
constexpr int kLowIndexDays = 365;
constexpr int kMostStrokesOverPar = 5;  // the cap with no index, and with a course handicap above 54
constexpr int kNetDoubleBogey = 2;
constexpr int kHighCourseHandicap = 54;
constexpr double kBaseSlope = 113.0;
// Figures that are exact halves in decimals are a hair off in binary; this tips them the
// way the decimal figure goes.
constexpr double kHalfTolerance = 1e-9;

// A rating or slope as it was typed (71.3, not the 71.300003 its single precision holds).
double Typed(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double typed = 0;
  std::from_chars(text, end, typed);
  return typed;
}

// To the nearest whole number, halves up (towards plus infinity).
// Held within a million: a damaged course record's slope may be any real.
int RoundHalfUp(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(std::floor(value + 0.5 + kHalfTolerance), -1e6, 1e6));
}
Tenths RoundToTenths(double value) { return RoundHalfUp(value * 10.0); }

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// How many of the lowest differentials make the index, and what is taken off their mean,
// for n differentials among the most recent 20 (none below 3).
struct IndexRule {
  int lowest = 0;
  Tenths adjustment = 0;
};

IndexRule RuleFor(int n) {
  if (n < 3) return {};
  if (n == 3) return {1, 20};
  if (n == 4) return {1, 10};
  if (n == 5) return {1, 0};
  if (n == 6) return {2, 10};
  if (n <= 8) return {2, 0};
  if (n <= 11) return {3, 0};
  if (n <= 14) return {4, 0};
  if (n <= 16) return {5, 0};
  if (n <= 18) return {6, 0};
  if (n == 19) return {7, 0};
  return {8, 0};
}

struct Differential {
  std::uint32_t score = 0;  // its position in date order
  Tenths reduced = 0;
};

// The positions (in `recent`, at most 20) of the differentials that make the index: the
// lowest, the older first among equals.
struct Counting {
  std::array<std::uint8_t, kRecentDifferentials> position{};
  std::size_t size = 0;
  auto begin() const { return position.begin(); }
  auto end() const { return position.begin() + static_cast<std::ptrdiff_t>(size); }
};

Counting CountingOf(std::span<const Differential> recent) {
  Counting c;
  std::array<std::uint8_t, kRecentDifferentials> order{};
  std::iota(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(recent.size()), std::uint8_t{0});
  std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(recent.size()),
            [&](std::uint8_t a, std::uint8_t b) {
              return recent[a].reduced != recent[b].reduced ? recent[a].reduced < recent[b].reduced : a < b;
            });
  c.size = static_cast<std::size_t>(RuleFor(static_cast<int>(recent.size())).lowest);
  std::copy_n(order.begin(), c.size, c.position.begin());
  return c;
}

// The index of the most recent differentials before caps, or none. Equal differentials
// make the same sum whichever of them counts, so only the lowest values are looked for.
std::optional<Tenths> UncappedIndex(std::span<const Differential> recent) {
  const IndexRule rule = RuleFor(static_cast<int>(recent.size()));
  if (rule.lowest == 0) return std::nullopt;
  std::array<Tenths, kRecentDifferentials> values{};
  std::transform(recent.begin(), recent.end(), values.begin(), [](const Differential& d) { return d.reduced; });
  const auto end = values.begin() + static_cast<std::ptrdiff_t>(recent.size());
  const auto kth = values.begin() + rule.lowest;
  std::nth_element(values.begin(), kth - 1, end);
  const std::int64_t sum = std::accumulate(values.begin(), kth, std::int64_t{0});
  // The mean to the nearest tenth, halves up, in whole numbers.
  const std::int64_t k = rule.lowest;
  return static_cast<Tenths>(FloorDivide(2 * sum + k, 2 * k)) - rule.adjustment;
}

// The reduction an exceptional score makes to the recent differentials, in tenths.
Tenths ExceptionalReduction(std::optional<Tenths> indexInEffect, Tenths differential) {
  if (!indexInEffect) return 0;
  const Tenths below = *indexInEffect - differential;
  if (below >= 100) return 20;
  if (below >= 70) return 10;
  return 0;
}

// Each hole's strokes capped: at par + 5 with no index, else at net double bogey with the
// course handicap's strokes spread over the holes played.
int AdjustedGross(const Round& round, std::optional<int> courseHandicap) {
  const auto over = std::span(round.strokesOverPar).first(static_cast<std::size_t>(round.holesWithStrokes));
  int total = round.parOfHolesPlayed;
  if (!courseHandicap) {
    for (int d : over) total += std::min(d, kMostStrokesOverPar);
    return total;
  }
  const int c = *courseHandicap;
  const int q = static_cast<int>(FloorDivide(c, round.holes));
  const int extra = c - round.holes * q;
  const int ceiling = c > kHighCourseHandicap ? kMostStrokesOverPar : kNetDoubleBogey + q + 1;
  const int cap = std::min(kNetDoubleBogey + q, ceiling);
  int raisable = 0;
  for (int d : over) {
    total += std::min(d, cap);
    // The course file has no stroke index: the extra strokes go where they raise the score.
    if (d > cap && cap < ceiling) ++raisable;
  }
  return total + std::min(extra, raisable);
}

// Typed, remembered: a season has a few courses and many rounds.
class TypedValues {
 public:
  double operator()(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    auto found = known_.find(bits);
    if (found == known_.end()) found = known_.emplace(bits, Typed(value)).first;
    return found->second;
  }

 private:
  std::unordered_map<std::uint32_t, double> known_;
};

int CourseHandicap(Tenths index, int holes, double rating, double slope, int par) {
  const double i = TenthsValue(index);
  if (holes == 9) return RoundHalfUp(i / 2 * slope / kBaseSlope + (rating / 2 - par));
  return RoundHalfUp(i * slope / kBaseSlope + (rating - par));
}

// Walks the scores in date order. With keepAll, every score's figures are kept (the whole
// history); without, each score's are handed on as they are made and only a few of them
// kept, so that a long history needs little memory.
class History {
 public:
  History(std::span<const Round> rounds, bool keepAll) : rounds_(rounds), keepAll_(keepAll) {}

  void run() {
    orderByDate();
    if (!keepAll_) compact_.resize(rounds_.size());
    for (std::size_t k = 0; k < order_.size(); ++k) {
      ScoreFigures& s = begin(k);
      score(k, s);
      if (!keepAll_)
        compact_[s.round] = {s.adjustedGross.value_or(kNoAdjustedGross), s.differential.value_or(kNoTenths),
                             s.indexAfter.value_or(kNoTenths), false};
    }
    finish();
  }

  HandicapHistory result_;
  std::vector<CompactScore> compact_;

 private:
  // Unread dates take the date of the record before in file order; ties keep file order.
  void orderByDate() {
    days_.resize(rounds_.size());
    DayInFileOrder days;
    for (std::size_t i = 0; i < rounds_.size(); ++i) days_[i] = days.next(rounds_[i].date);
    order_.resize(rounds_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return days_[a] < days_[b]; });
    if (keepAll_) result_.scores.resize(rounds_.size());
  }

  ScoreFigures& begin(std::size_t k) {
    ScoreFigures& s = keepAll_ ? result_.scores[k] : scratch_;
    s = ScoreFigures{};
    s.round = order_[k];
    s.day = days_[order_[k]];
    if (!rounds_[order_[k]].date) s.notes |= kNoteDateNotRead;
    return s;
  }

  void score(std::size_t k, ScoreFigures& s) {
    const Round& r = rounds_[s.round];
    s.indexBefore = index_;
    s.indexAfter = index_;
    if (!r.course) {
      s.notes |= kNoteCourseNotFound;
      return;
    }
    if (r.holes != 18 && r.holes != 9) {
      s.notes |= kNoteNotNineOrEighteen;
      return;
    }
    const double rating = typed_(r.course->rating);
    const double slope = typed_(SlopeUsed(r.course->slope));
    if (index_) s.courseHandicap = CourseHandicap(*index_, r.holes, rating, slope, r.parPlayed);
    s.adjustedGross = AdjustedGross(r, s.courseHandicap);
    if (r.holes == 18) {
      post(k, s, RoundToTenths(kBaseSlope / slope * (*s.adjustedGross - rating)));
      return;
    }
    const double nine = kBaseSlope / slope * (*s.adjustedGross - rating / 2);
    if (!waitingNine_) {
      waitingNine_ = k;
      waitingValue_ = nine;
      s.notes |= kNoteNineWaiting;
      return;
    }
    s.partner = *waitingNine_;
    if (keepAll_) result_.scores[*waitingNine_].partner = k;
    s.notes |= kNoteNinePaired;
    const double pair = waitingValue_ + nine;
    waitingNine_.reset();
    post(k, s, RoundToTenths(pair));
  }

  // A new differential on record: its reduction, then the index after it.
  void post(std::size_t k, ScoreFigures& s, Tenths differential) {
    s.differential = differential;
    differentials_.push_back({static_cast<std::uint32_t>(k), differential});
    const Tenths reduction = ExceptionalReduction(index_, differential);
    s.exceptionalReduction = reduction / 10;
    auto recent = Recent();
    if (reduction != 0)
      for (auto& d : recent) d.reduced -= reduction;
    auto uncapped = UncappedIndex(recent);
    if (!uncapped) return;
    Tenths index = *uncapped;
    const bool full = recent.size() == kRecentDifferentials;
    if (full) {
      s.lowIndex = LowIndex(s.day);
      if (s.lowIndex) index = Capped(index, *s.lowIndex, s.cap);
    }
    if (index > kMaxIndex) {
      index = kMaxIndex;
      s.cap = IndexCap::Ceiling;
    }
    index_ = index;
    s.indexAfter = index;
    latestLow_ = s.lowIndex;
    latestCap_ = s.cap;
    if (full) AddFullIndex(s.day, index);
  }

  std::span<Differential> Recent() {
    const std::size_t n = std::min<std::size_t>(differentials_.size(), kRecentDifferentials);
    return std::span(differentials_).last(n);
  }

  // The indexes of 20 differentials come, and are asked for, in date order: the lowest of
  // the last year is kept at the front of a queue rising from it.
  void AddFullIndex(std::int32_t day, Tenths index) {
    while (!lowQueue_.empty() && lowQueue_.back().second >= index) lowQueue_.pop_back();
    lowQueue_.emplace_back(day, index);
  }

  // The lowest index made of 20 differentials over the year up to the day (the day included).
  std::optional<Tenths> LowIndex(std::int32_t day) {
    while (!lowQueue_.empty() &&
           static_cast<std::int64_t>(lowQueue_.front().first) < static_cast<std::int64_t>(day) - kLowIndexDays)
      lowQueue_.pop_front();
    if (lowQueue_.empty()) return std::nullopt;
    return lowQueue_.front().second;
  }

  static Tenths Capped(Tenths index, Tenths low, IndexCap& cap) {
    const Tenths excess = index - low - kSoftCapStart;
    if (excess > 0) {
      index = low + kSoftCapStart + (excess + 1) / 2;
      cap = IndexCap::Soft;
    }
    if (index > low + kHardCap) {
      index = low + kHardCap;
      cap = IndexCap::Hard;
    }
    return index;
  }

  void finish() {
    auto recent = Recent();
    Counting counting;
    if (UncappedIndex(recent)) counting = CountingOf(recent);
    result_.index = index_;
    result_.lowIndex = latestLow_;
    result_.cap = latestCap_;
    if (!keepAll_) {
      for (std::size_t i : counting) compact_[order_[recent[i].score]].counting = true;
      return;
    }
    for (const auto& d : differentials_) result_.scores[d.score].reducedDifferential = d.reduced;
    for (std::size_t i : counting) result_.scores[recent[i].score].counting = true;
  }

  std::span<const Round> rounds_;
  bool keepAll_;
  TypedValues typed_;
  std::vector<std::int32_t> days_;    // each round's, in file order
  std::vector<std::uint32_t> order_;  // the rounds in date order
  ScoreFigures scratch_;
  std::vector<Differential> differentials_;
  std::deque<std::pair<std::int32_t, Tenths>> lowQueue_;  // (day, index) of indexes of 20
  std::optional<Tenths> index_;
  std::optional<Tenths> latestLow_;
  IndexCap latestCap_ = IndexCap::None;
  std::optional<std::size_t> waitingNine_;
  double waitingValue_ = 0;
};

}  // namespace

HandicapHistory ComputeHandicapHistory(std::span<const Round> roundsInFileOrder) {
  History history(roundsInFileOrder, true);
  history.run();
  return std::move(history.result_);
}

CompactHistory ComputeCompactHistory(std::span<const Round> roundsInFileOrder) {
  History history(roundsInFileOrder, false);
  history.run();
  return {std::move(history.compact_), {history.result_.index, history.result_.lowIndex, history.result_.cap}};
}

std::string TenthsText(Tenths t) {
  const Tenths magnitude = t < 0 ? -t : t;
  return (t < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

std::optional<CourseRating> FindCourseRating(std::span<const store::CourseRecord> courses,
                                             std::string_view gameCourseName) {
  auto withoutTrailingBlanks = [](std::string_view name) {
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
  };
  const std::string_view wanted = withoutTrailingBlanks(gameCourseName);
  for (const auto& course : courses)
    if (withoutTrailingBlanks(course.CourseName) == wanted) return CourseRating{course.Rating, course.Slope};
  return std::nullopt;
}

Round RoundOf(int file, int recordNumber, const store::GameRecord& game, std::span<const store::CourseRecord> courses) {
  return RoundOf(file, recordNumber,
                 {game.GameDate, game.CourseName, game.HolesPlayed, game.TotalStrokes, game.ParPlayed, game.Holes},
                 courses);
}

Round RoundOf(int file, int recordNumber, const RoundFields& game, std::span<const store::CourseRecord> courses) {
  Round r;
  r.file = file;
  r.recordNumber = recordNumber;
  r.date = ReadGameDate(game.gameDate);
  r.course = FindCourseRating(courses, game.courseName);
  r.holes = game.holesPlayed == 18.0f ? 18 : game.holesPlayed == 9.0f ? 9 : 0;
  const float strokes = std::isfinite(game.totalStrokes) ? std::clamp(game.totalStrokes, -1e6f, 1e6f) : 0.0f;
  r.gross = static_cast<int>(toolkit::RoundHalfAway(strokes));
  r.parPlayed = game.parPlayed;
  r.SetHoles(game.holes);
  return r;
}

void Round::SetHoles(std::span<const store::HoleScore, 18> holeScores) {
  parOfHolesPlayed = 0;
  holesWithStrokes = 0;
  for (const auto& hole : holeScores) {
    if (hole.Strokes <= 0) continue;
    parOfHolesPlayed += hole.Par;
    strokesOverPar[static_cast<std::size_t>(holesWithStrokes++)] =
        static_cast<std::int8_t>(std::clamp(hole.Strokes - hole.Par, -127, 127));
  }
}

const char* IndexCapText(IndexCap cap) {
  switch (cap) {
    case IndexCap::Soft: return "soft cap";
    case IndexCap::Hard: return "hard cap";
    case IndexCap::Ceiling: return "54.0 ceiling";
    case IndexCap::None: break;
  }
  return "none";
}

std::string NoteText(unsigned notes) {
  static constexpr std::pair<unsigned, const char*> kTexts[] = {
      {kNoteCourseNotFound, "course not found"},
      {kNoteNotNineOrEighteen, "not 9 or 18 holes"},
      {kNoteNineWaiting, "9 holes, waiting for the next 9"},
      {kNoteNinePaired, "9 holes, paired with the 9 before"},
      {kNoteDateNotRead, "date not read, taken from the record before"},
  };
  std::string text;
  for (const auto& [note, words] : kTexts) {
    if ((notes & note) == 0) continue;
    if (!text.empty()) text += "; ";
    text += words;
  }
  return text;
}

}  // namespace rules
