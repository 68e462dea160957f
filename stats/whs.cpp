// The Handicap Index: each round of the golfer, whatever its date, in the order played is
// capped hole by hole (net double bogey from the Course Handicap of the index the day began
// with, or par + 5 before there is an index), turned into a differential (two nines into one),
// and the index is worked out again after every differential, with its exceptional-score
// reductions and its caps. Integer arithmetic in tenths throughout; no state between calls.
#include "stats/whs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/dates.h"
#include "data/records.h"

namespace tlh {

namespace {

// The slope of a course of standard difficulty: differentials and Course Handicaps scale by
// 113 / slope and slope / 113.
constexpr int64_t kStandardSlope = 113;
constexpr int32_t kDaysOfLowIndex = 365;
// An exceptional score is this far below the index of the day (7.0 and 10.0 strokes).
constexpr int32_t kExceptional = 70;
constexpr int32_t kVeryExceptional = 100;
constexpr int32_t kSoftCapFrom = 30;
constexpr int32_t kHardCap = 50;
// The newest 20, as a count of the record's differentials.
constexpr size_t kNewest = kRecordLength;

// The lowest-N table: of n differentials (3 to 20) the lowest `used` are averaged and the
// adjustment (in tenths) added.
struct LowestRule {
    int16_t used;
    int32_t adjustment;
};
// clang-format off
constexpr std::array<LowestRule, kRecordLength + 1> kLowestRules = {{
    {0, 0}, {0, 0}, {0, 0},
    {1, -20}, {1, -10}, {1, 0}, {2, -10}, {2, 0}, {2, 0},     // 3 to 8
    {3, 0}, {3, 0}, {3, 0}, {4, 0}, {4, 0}, {4, 0},           // 9 to 14
    {5, 0}, {5, 0}, {6, 0}, {6, 0}, {7, 0}, {8, 0},           // 15 to 20
}};
// clang-format on

int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    if (n % d != 0 && n < 0) {
        --q;
    }
    return q;
}

// n / d (d above 0) to the nearest whole number, halves upward: -12.5 gives -12.
int64_t RoundHalfUp(int64_t n, int64_t d) {
    return FloorDiv(2 * n + d, 2 * d);
}

int16_t ParSum(const CourseRecord& course, int16_t first, int16_t count) {
    int16_t sum = 0;
    for (int16_t h = first; h < first + count; ++h) {
        sum = static_cast<int16_t>(sum + course.par[static_cast<size_t>(h)]);
    }
    return sum;
}

// The places of the rounds, every date of them, in the order played. The history, the round
// table and the whole record keep the calendar order already, rounds of one date in the order
// entered, which costs one look at each; any other order given is put right, rounds of one date
// keeping the order given.
std::vector<int32_t> PlayingOrder(std::span<const RoundRecord> rounds) {
    std::vector<int32_t> order(rounds.size());
    std::iota(order.begin(), order.end(), 1);
    const auto before = [rounds](int32_t a, int32_t b) {
        return PlayedBefore(rounds[static_cast<size_t>(a - 1)], rounds[static_cast<size_t>(b - 1)]);
    };
    if (!std::is_sorted(order.begin(), order.end(), before)) {
        std::stable_sort(order.begin(), order.end(), before);
    }
    return order;
}

// The listed courses by name, each with its stroke index when it has one that fits it, so that
// a round finds its course without a walk through the course list.
class CourseLookup {
public:
    struct Entry {
        const CourseRecord* course = nullptr;
        const StrokeIndex* strokeIndex = nullptr;
        // Worked out on the course's first round: the par of its front nine and of all 18
        // holes, and each hole's stroke index among the holes of an eighteen and of its nine.
        bool prepared = false;
        int16_t frontPar = 0;
        int16_t par = 0;
        std::array<int16_t, 19> eighteenIndex{};
        std::array<int16_t, 19> nineIndex{};
    };

    CourseLookup(const CourseTableType& courses, const StrokeIndexList& strokeIndexes) {
        for (size_t slot = 1; slot < courses.size() && !IsBlankText(courses[slot].name); ++slot) {
            // The first listed course of a name is the one.
            if (byName.try_emplace(courses[slot].name, static_cast<uint8_t>(used + 1)).second) {
                entries[++used].course = &courses[slot];
            }
        }
        for (const CourseStrokeIndex& line : strokeIndexes) {
            Entry& entry = entries[FindInFileForm(line.courseName)];
            if (entry.course != nullptr && entry.strokeIndex == nullptr &&
                IsStrokeIndexFor(line.strokeIndex, entry.course->holes)) {
                entry.strokeIndex = &line.strokeIndex;
            }
        }
    }

    // The course a round names, exactly as the course list spells it; nullptr when none.
    const Entry* Find(const std::string& name) {
        Entry& entry = entries[Number(name)];
        if (entry.course == nullptr) {
            return nullptr;
        }
        if (!entry.prepared) {
            Prepare(entry);
        }
        return &entry;
    }

private:
    // An eighteen takes the stroke indexes as they are, but a nine-hole course played twice
    // takes its odd numbers on the first nine and its even ones on the second; a nine takes
    // the order of its own nine's indexes.
    static void Prepare(Entry& entry) {
        const CourseRecord& course = *entry.course;
        entry.frontPar = ParSum(course, 1, 9);
        entry.par = ParSum(course, 1, 18);
        entry.prepared = true;
        if (entry.strokeIndex == nullptr) {
            return;
        }
        const StrokeIndex& si = *entry.strokeIndex;
        const bool twice = course.holes == 9;
        for (size_t h = 1; h <= 18; ++h) {
            entry.eighteenIndex[h] =
                twice ? static_cast<int16_t>(2 * si[h] - (h <= 9 ? 1 : 0)) : si[h];
            const size_t first = h <= 9 ? 1 : 10;
            int16_t rank = 1;
            for (size_t other = first; other < first + 9; ++other) {
                rank = static_cast<int16_t>(rank + (si[other] < si[h] ? 1 : 0));
            }
            entry.nineIndex[h] = rank;
        }
    }

    // Course.hcp writes a double quote as an apostrophe; its lines are matched in that form.
    static char InFile(char c) { return c == '"' ? '\'' : c; }

    // The entry's number of the name; 0, no course, when none is listed so.
    uint8_t Number(const std::string& name) const {
        const auto found = byName.find(name);
        return found == byName.end() ? uint8_t{0} : found->second;
    }

    // The entry of a Course.hcp line's course. A name without a quote is its own file form;
    // the few with one are compared in that form.
    uint8_t FindInFileForm(const std::string& name) {
        if (const uint8_t number = Number(name); number != 0) {
            return number;
        }
        for (uint8_t e = 1; e <= used; ++e) {
            const std::string& course = entries[e].course->name;
            if (course.size() == name.size() && course.find('"') != std::string::npos &&
                std::equal(course.begin(), course.end(), name.begin(),
                           [](char x, char y) { return InFile(x) == y; })) {
                return e;
            }
        }
        return 0;
    }

    std::unordered_map<std::string, uint8_t> byName;
    // Entry 0 is no course: where a name without a bucket leads.
    std::array<Entry, kMaxCourses + 2> entries{};
    uint8_t used = 0;
};

// The rating of one nine of the course, in twentieths of a stroke (half an eighteen's rating
// can end in five hundredths). An eighteen-hole course's nine is rated at half the course. A
// nine-hole course may be rated for its nine, or, as the classic handicaps read its rating
// (against the par of the eighteen holes it stores, its nine twice), for going round twice:
// a rating nearer the nine's par than the eighteen's is the nine's.
int32_t NineRatingTwentieths(int16_t holes, int16_t frontPar, int16_t par, int32_t ratingTenths) {
    if (holes != 9) {
        return ratingTenths;
    }
    const int32_t nineGap = std::abs(ratingTenths - 10 * frontPar);
    const int32_t eighteenGap = std::abs(ratingTenths - 10 * par);
    return nineGap < eighteenGap ? 2 * ratingTenths : ratingTenths;
}

bool SlopeRated(int16_t slope) {
    return slope >= kLowestSlope && slope <= kHighestSlope;
}

// A round as it is played: the holes, against which rating, par and slope, and its strokes.
struct Play {
    const RoundRecord* round = nullptr;
    const CourseLookup::Entry* listed = nullptr;
    const CourseRecord* course = nullptr;
    const StrokeIndex* strokeIndex = nullptr;  // only one that fits the course
    int16_t firstHole = 1;
    int16_t holes = 18;
    int32_t ratingTwentieths = 0;  // of the holes played
    int16_t par = 0;
};

WhsExclusion ResolvePlay(const RoundRecord& round, CourseLookup& courses, Play& play) {
    play.round = &round;
    if (round.holes != 9 && round.holes != 18) {
        return WhsExclusion::HolesUnknown;
    }
    play.holes = round.holes;
    play.firstHole = round.holes == 9 && round.nine == "B" ? int16_t{10} : int16_t{1};
    const CourseLookup::Entry* listed = courses.Find(round.course);
    if (listed == nullptr) {
        return WhsExclusion::CourseNotListed;
    }
    play.listed = listed;
    play.course = listed->course;
    const CourseRecord& course = *play.course;
    const int32_t rating = RatingTenths(course.rating);
    if (rating <= 0) {
        return WhsExclusion::NoRating;
    }
    if (!SlopeRated(course.slope)) {
        return WhsExclusion::SlopeOutOfRange;
    }
    bool scored = false;
    for (int16_t h = play.firstHole; h < play.firstHole + play.holes; ++h) {
        scored = scored || round.scores[static_cast<size_t>(h)] > 0;
    }
    if (!scored) {
        return WhsExclusion::NoScores;
    }
    // An eighteen there plays the nine twice.
    const int32_t nine = NineRatingTwentieths(course.holes, listed->frontPar, listed->par, rating);
    play.ratingTwentieths = play.holes == 18 ? 2 * nine : nine;
    play.par = play.holes == 18
                   ? listed->par
                   : (play.firstHole == 1 ? listed->frontPar
                                          : static_cast<int16_t>(listed->par - listed->frontPar));
    play.strokeIndex = listed->strokeIndex;
    return WhsExclusion::None;
}

// Each hole capped at net double bogey (par + 2 + the strokes received), or at par + 5 before
// there is an index. A hole without a score counts as net par.
int16_t AdjustedScore(const Play& play, std::optional<int16_t> courseHandicap) {
    const std::array<int16_t, 19>& holeIndexes =
        play.holes == 18 ? play.listed->eighteenIndex : play.listed->nineIndex;
    int32_t total = 0;
    for (int16_t h = play.firstHole; h < play.firstHole + play.holes; ++h) {
        const auto hole = static_cast<size_t>(h);
        const int16_t par = play.course->par[hole];
        int16_t strokes = 0;
        if (courseHandicap) {
            strokes = play.strokeIndex != nullptr
                          ? StrokesReceived(*courseHandicap, holeIndexes[hole], play.holes)
                          : StrokesWithoutIndex(*courseHandicap, play.holes);
        }
        const int16_t score = play.round->scores[hole];
        const int32_t most = courseHandicap ? par + 2 + strokes : par + 5;
        total += score <= 0 ? par + strokes : std::min<int32_t>(score, most);
    }
    return static_cast<int16_t>(total);
}

// The net Stableford points: two for a net par, one more for each stroke under it, none for a
// net double bogey or worse or for a hole without a score. Without a stroke index the odd
// strokes (those past an even share of every hole) could fall on any hole: each hole gets the
// points it would on average, the share of its chances in the odd strokes, and the sum is
// rounded to the point, halves upward.
int16_t StablefordPoints(const Play& play, int16_t courseHandicap) {
    const std::array<int16_t, 19>& holeIndexes =
        play.holes == 18 ? play.listed->eighteenIndex : play.listed->nineIndex;
    const int64_t holes = play.holes;
    const auto even = static_cast<int32_t>(FloorDiv(courseHandicap, holes));
    const int64_t odd = courseHandicap - even * holes;
    int64_t points = 0;  // in holes-ths of a point without a stroke index
    for (int16_t h = play.firstHole; h < play.firstHole + play.holes; ++h) {
        const auto hole = static_cast<size_t>(h);
        const int16_t score = play.round->scores[hole];
        if (score <= 0) {
            continue;
        }
        const int32_t par = play.course->par[hole];
        if (play.strokeIndex != nullptr) {
            const int32_t strokes = StrokesReceived(courseHandicap, holeIndexes[hole], play.holes);
            points += std::max(0, 2 + par + strokes - score);
            continue;
        }
        points += (holes - odd) * std::max(0, 2 + par + even - score) +
                  odd * std::max(0, 3 + par + even - score);
    }
    return static_cast<int16_t>(play.strokeIndex != nullptr ? points : RoundHalfUp(points, holes));
}

std::optional<int16_t> CourseHandicapOfPlay(const Play& play, std::optional<int32_t> index) {
    if (!index) {
        return std::nullopt;
    }
    if (play.holes == 9) {
        return NineCourseHandicap(*index, play.ratingTwentieths, play.course->slope, play.par);
    }
    return CourseHandicap(*index, play.ratingTwentieths / 2, play.course->slope, play.par);
}

// A differential as an exact fraction, before it is rounded: a nine's waits unrounded for the
// nine it is combined with.
struct Fraction {
    int64_t numerator = 0;
    int64_t denominator = 1;
};

Fraction UnroundedDifferential(int16_t adjustedScore, int32_t ratingTwentieths, int16_t slope) {
    return {kStandardSlope * 10 * (20 * static_cast<int64_t>(adjustedScore) - ratingTwentieths),
            20 * static_cast<int64_t>(slope)};
}

// What an exceptional score takes off each of the newest 20, in tenths: 1.0 for a differential
// 7.0 or more below the index, 2.0 for 10.0 or more. The fraction is in tenths of a stroke.
int32_t ExceptionalReduction(int32_t index, Fraction differential) {
    const int64_t below = index * differential.denominator - differential.numerator;
    if (below >= kVeryExceptional * differential.denominator) {
        return 20;
    }
    return below >= kExceptional * differential.denominator ? 10 : 0;
}

// The scoring record being built, with what the next round needs to know.
class RecordBuilder {
public:
    explicit RecordBuilder(HandicapIndexRecord& built) : record(built) {}

    void Add(const RoundRecord& played, int32_t place, CourseLookup& courses);
    void Finish();

private:
    void StartDay(int32_t day);
    void AddDifferential(const WhsDifferential& differential, Fraction unrounded, int32_t day);
    void DropUnpairedNine();
    std::optional<int32_t> LowIndex(int32_t day) const;
    void MarkIndexAfterEachDay();

    HandicapIndexRecord& record;
    std::optional<int32_t> index;  // as it runs, after the newest differential
    // The index is revised at the end of the day: every round of a day is capped, and tested
    // for an exceptional score, against the index the day began with.
    std::optional<int32_t> today;
    std::optional<int32_t> indexOfDay;
    std::vector<int32_t> days;       // of each differential
    std::vector<int32_t> roundDays;  // of each round
    // A nine waiting for its pair: where its round is in the record, its differential, and how
    // many differentials the record held when it was played.
    int32_t waitingRound = -1;
    Fraction waiting;
    size_t waitingSince = 0;
};

void RecordBuilder::StartDay(int32_t day) {
    if (today != day) {
        today = day;
        indexOfDay = index;
    }
}

void RecordBuilder::Add(const RoundRecord& played, int32_t place, CourseLookup& courses) {
    record.rounds.emplace_back();
    WhsRound& round = record.rounds.back();
    round.place = place;
    const int32_t day = DayNumber(played.date);
    roundDays.push_back(day);
    StartDay(day);
    Play play;
    round.exclusion = ResolvePlay(played, courses, play);
    if (round.exclusion != WhsExclusion::None) {
        return;
    }
    record.holesCounted += play.holes;
    round.courseHandicap = CourseHandicapOfPlay(play, indexOfDay);
    round.adjustedScore = AdjustedScore(play, round.courseHandicap);
    round.approximate = round.courseHandicap.has_value() && play.strokeIndex == nullptr;
    if (round.courseHandicap) {
        round.stableford = StablefordPoints(play, *round.courseHandicap);
    }
    const Fraction own =
        UnroundedDifferential(round.adjustedScore, play.ratingTwentieths, play.course->slope);
    WhsDifferential differential;
    differential.place = place;
    differential.adjustedScore = round.adjustedScore;
    differential.approximate = round.approximate;
    Fraction total = own;
    const auto next = static_cast<int32_t>(record.differentials.size());
    if (play.holes == 9) {
        if (waitingRound < 0) {
            waitingRound = static_cast<int32_t>(record.rounds.size() - 1);
            waiting = own;
            waitingSince = record.differentials.size();
            return;
        }
        WhsRound& first = record.rounds[static_cast<size_t>(waitingRound)];
        first.differential = next;
        differential.pairedPlace = first.place;
        differential.adjustedScore =
            static_cast<int16_t>(differential.adjustedScore + first.adjustedScore);
        differential.approximate = differential.approximate || first.approximate;
        total = {waiting.numerator * own.denominator + own.numerator * waiting.denominator,
                 waiting.denominator * own.denominator};
        waitingRound = -1;
    }
    round.differential = next;
    differential.differential =
        static_cast<int32_t>(RoundHalfUp(total.numerator, total.denominator));
    AddDifferential(differential, total, day);
    DropUnpairedNine();
}

// A nine that 20 newer differentials have passed could only ever pair into a differential
// older than the newest 20, one that no index rests on: it is left out, and the next nine
// waits for a pair of its own.
void RecordBuilder::DropUnpairedNine() {
    if (waitingRound < 0 || record.differentials.size() - waitingSince < kNewest) {
        return;
    }
    record.rounds[static_cast<size_t>(waitingRound)].exclusion = WhsExclusion::NineWithoutPair;
    record.holesCounted -= 9;
    waitingRound = -1;
}

// The Low Handicap Index of a revision on `day`: the lowest index issued in the 365 days
// before the day of the previous score, that day included. A day's scores are revised
// together, so the previous score of each of them is the newest of an earlier day. An index is
// issued at the end of a day with a score, after its last differential; one issued before the
// window is not carried into it, so a Low Index older than 365 days still counts until the next
// score, and after a break of more than a year the index of the first day back becomes the Low
// Index at the next one. The differentials are in the order played, so the walk back ends at
// the first day older than the window.
std::optional<int32_t> RecordBuilder::LowIndex(int32_t day) const {
    size_t k = record.differentials.size();
    while (k > 0 && days[k - 1] >= day) {
        --k;
    }
    if (k == 0) {
        return std::nullopt;
    }
    const int32_t firstDay = days[k - 1] - kDaysOfLowIndex;
    std::optional<int32_t> low;
    for (; k > 0 && days[k - 1] >= firstDay; --k) {
        const bool lastOfItsDay = days[k] != days[k - 1];
        const std::optional<int32_t>& issued = record.differentials[k - 1].indexAfter;
        if (lastOfItsDay && issued) {
            low = low ? std::min(*low, *issued) : *issued;
        }
    }
    return low;
}

// An exceptional score is tested on the differential before it is rounded (for two nines,
// the sum of theirs): 6.97 below the index of the day is no exceptional score, though its
// rounded differential is 7.0 below.
void RecordBuilder::AddDifferential(const WhsDifferential& differential, Fraction unrounded,
                                    int32_t day) {
    const size_t k = record.differentials.size();
    record.differentials.push_back(differential);
    days.push_back(day);
    WhsDifferential& added = record.differentials.back();
    const size_t first = k + 1 > kNewest ? k + 1 - kNewest : 0;
    if (indexOfDay) {
        added.exceptional = ExceptionalReduction(*indexOfDay, unrounded);
        for (size_t j = first; j <= k; ++j) {
            record.differentials[j].reduction += added.exceptional;
        }
    }
    std::array<int32_t, kRecordLength> counted{};
    for (size_t j = first; j <= k; ++j) {
        counted[j - first] = record.differentials[j].Counted();
    }
    index = IndexFromDifferentials(counted.data(), static_cast<int16_t>(k - first + 1));
    record.lowIndex.reset();
    if (index) {
        if (record.differentials.size() >= kNewest) {
            record.lowIndex = LowIndex(day);
        }
        index = IssuedIndex(*index, record.lowIndex, added.cap);
    }
    added.indexAfter = index;
    record.cap = added.cap;
}

// Each round's day ends with the running index of the newest differential made on it or
// before. An earlier nine belongs to the differential its pair made later, so only the round
// that made a differential moves the index.
void RecordBuilder::MarkIndexAfterEachDay() {
    std::optional<int32_t> running;
    size_t dayStart = 0;
    for (size_t i = 0; i < record.rounds.size(); ++i) {
        const WhsRound& round = record.rounds[i];
        if (round.differential >= 0) {
            const WhsDifferential& made =
                record.differentials[static_cast<size_t>(round.differential)];
            if (made.place == round.place) {
                running = made.indexAfter;
            }
        }
        if (i + 1 == record.rounds.size() || roundDays[i + 1] != roundDays[i]) {
            for (size_t j = dayStart; j <= i; ++j) {
                record.rounds[j].indexAfterDay = running;
            }
            dayStart = i + 1;
        }
    }
}

// Marks the lowest of the newest 20 that give the index (the older of equal ones first).
void RecordBuilder::Finish() {
    record.index = index;
    MarkIndexAfterEachDay();
    const size_t count = record.differentials.size();
    const size_t first = count > kNewest ? count - kNewest : 0;
    const size_t n = count - first;
    std::array<size_t, kRecordLength> order{};
    for (size_t i = 0; i < n; ++i) {
        order[i] = first + i;
        record.approximate = record.approximate || record.differentials[order[i]].approximate;
    }
    if (!index) {
        return;
    }
    std::stable_sort(
        order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), [&](size_t a, size_t b) {
            return record.differentials[a].Counted() < record.differentials[b].Counted();
        });
    for (size_t i = 0; i < static_cast<size_t>(kLowestRules[n].used); ++i) {
        record.differentials[order[i]].used = true;
    }
}

std::string RightAligned(const std::string& text, size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// The date and the course of a line of the record, up to its score.
std::string RoundColumns(const RoundRecord& round) {
    std::string date = round.date;
    date.resize(kDateWidth, ' ');
    std::string course = round.course;
    course.resize(kNameWidth, ' ');
    return date + "  " + course + "  ";
}

std::string Tenths(int32_t value) {
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

}  // namespace

int32_t RatingTenths(float rating) {
    return static_cast<int32_t>(std::lround(static_cast<double>(rating) * 10.0));
}

int32_t ScoreDifferential(int16_t adjustedScore, int32_t ratingTenths, int16_t slope) {
    const Fraction d = UnroundedDifferential(adjustedScore, 2 * ratingTenths, slope);
    return static_cast<int32_t>(RoundHalfUp(d.numerator, d.denominator));
}

int16_t CourseHandicap(int32_t index, int32_t ratingTenths, int16_t slope, int16_t par) {
    // index / 10 x slope / 113 + (rating / 10 - par), over the common denominator 1130.
    const int64_t numerator = static_cast<int64_t>(index) * slope +
                              kStandardSlope * (ratingTenths - 10 * static_cast<int64_t>(par));
    return static_cast<int16_t>(RoundHalfUp(numerator, 10 * kStandardSlope));
}

int16_t NineCourseHandicap(int32_t index, int32_t nineRatingTwentieths, int16_t slope,
                           int16_t par) {
    const int64_t half = RoundHalfUp(index, 2);
    const int64_t numerator =
        2 * half * slope + kStandardSlope * (nineRatingTwentieths - 20 * static_cast<int64_t>(par));
    return static_cast<int16_t>(RoundHalfUp(numerator, 20 * kStandardSlope));
}

int16_t StrokesReceived(int16_t courseHandicap, int16_t strokeIndex, int16_t holes) {
    if (courseHandicap >= 0) {
        const int16_t extra = courseHandicap % holes >= strokeIndex ? int16_t{1} : int16_t{0};
        return static_cast<int16_t>(courseHandicap / holes + extra);
    }
    const int16_t plus = static_cast<int16_t>(-courseHandicap);
    const int16_t back = strokeIndex > holes - plus % holes ? int16_t{1} : int16_t{0};
    return static_cast<int16_t>(-(plus / holes) - back);
}

int16_t StrokesWithoutIndex(int16_t courseHandicap, int16_t holes) {
    return static_cast<int16_t>(-FloorDiv(-courseHandicap, holes));
}

std::optional<int32_t> IndexFromDifferentials(const int32_t* counted, int16_t count) {
    if (count < 3) {
        return std::nullopt;
    }
    const auto n = static_cast<size_t>(std::min(count, kRecordLength));
    std::array<int32_t, kRecordLength> lowest{};
    std::copy(counted + (static_cast<size_t>(count) - n), counted + count, lowest.begin());
    const LowestRule& rule = kLowestRules[n];
    const auto used = static_cast<std::ptrdiff_t>(rule.used);
    // At most 20: an insertion sort is the quickest.
    for (size_t i = 1; i < n; ++i) {
        const int32_t value = lowest[i];
        size_t at = i;
        for (; at > 0 && lowest[at - 1] > value; --at) {
            lowest[at] = lowest[at - 1];
        }
        lowest[at] = value;
    }
    int64_t sum = 0;
    for (std::ptrdiff_t i = 0; i < used; ++i) {
        sum += lowest[static_cast<size_t>(i)];
    }
    return static_cast<int32_t>(RoundHalfUp(sum, rule.used)) + rule.adjustment;
}

int32_t CappedIndex(int32_t index, int32_t lowIndex, IndexCap& cap) {
    const int32_t increase = index - lowIndex;
    if (increase <= kSoftCapFrom) {
        cap = IndexCap::None;
        return index;
    }
    // Half of the increase above 3.0 is taken off, and the result rounded to the tenth.
    const auto soft = static_cast<int32_t>(RoundHalfUp(2 * index - (increase - kSoftCapFrom), 2));
    if (soft - lowIndex > kHardCap) {
        cap = IndexCap::Hard;
        return lowIndex + kHardCap;
    }
    cap = IndexCap::Soft;
    return soft;
}

int32_t IssuedIndex(int32_t calculated, std::optional<int32_t> lowIndex, IndexCap& cap) {
    cap = IndexCap::None;
    const int32_t held = lowIndex ? CappedIndex(calculated, *lowIndex, cap) : calculated;
    return std::min(held, kHighestIndex);
}

HandicapIndexRecord ComputeHandicapIndex(std::span<const RoundRecord> rounds,
                                         const CourseTableType& courses,
                                         const StrokeIndexList& strokeIndexes) {
    HandicapIndexRecord record;
    record.rounds.reserve(rounds.size());
    CourseLookup lookup(courses, strokeIndexes);
    RecordBuilder builder(record);
    for (const int32_t place : PlayingOrder(rounds)) {
        builder.Add(rounds[static_cast<size_t>(place - 1)], place, lookup);
    }
    builder.Finish();
    return record;
}

std::span<const RoundRecord> TableRounds(const RoundTableType& rounds) {
    size_t count = 0;
    while (count < static_cast<size_t>(kMaxRounds) && !IsBlankText(rounds[count + 1].golfer)) {
        ++count;
    }
    return std::span(rounds).subspan(1, count);
}

HandicapIndexRecord ComputeHandicapIndex(const StatisticsInput& input,
                                         const StrokeIndexList& strokeIndexes) {
    return ComputeHandicapIndex(TableRounds(input.rounds), input.courses, strokeIndexes);
}

std::optional<int16_t> CourseHandicapOn(const HandicapIndexRecord& record,
                                        const CourseRecord& course) {
    const int32_t rating = RatingTenths(course.rating);
    if (!record.index || rating <= 0 || !SlopeRated(course.slope)) {
        return std::nullopt;
    }
    if (course.holes == 9) {
        const int16_t frontPar = ParSum(course, 1, 9);
        return NineCourseHandicap(*record.index,
                                  NineRatingTwentieths(9, frontPar, ParSum(course, 1, 18), rating),
                                  course.slope, frontPar);
    }
    return CourseHandicap(*record.index, rating, course.slope, ParSum(course, 1, 18));
}

std::string IndexText(int32_t index) {
    return index < 0 ? "+" + Tenths(-index) : Tenths(index);
}

std::string DifferentialText(int32_t differential) {
    return differential < 0 ? "-" + Tenths(-differential) : Tenths(differential);
}

std::string CourseHandicapText(int16_t courseHandicap) {
    return courseHandicap < 0 ? "+" + std::to_string(-courseHandicap)
                              : std::to_string(courseHandicap);
}

std::string HandicapIndexText(const HandicapIndexRecord& record) {
    if (!record.index) {
        return "NH (" + std::to_string(record.holesCounted) + " of " +
               std::to_string(kHolesForIndex) + " holes)";
    }
    return IndexText(*record.index) + (record.approximate ? "~" : "");
}

std::string DifferentialLine(const WhsDifferential& d, std::span<const RoundRecord> rounds) {
    const RoundRecord& round = rounds[static_cast<size_t>(d.place - 1)];
    std::vector<std::string> notes;
    if (d.pairedPlace != 0) {
        notes.emplace_back("9+9");
    }
    if (d.approximate) {
        notes.emplace_back("~");
    }
    if (d.exceptional != 0) {
        notes.emplace_back("exceptional");
    }
    if (d.reduction != 0) {
        notes.push_back(DifferentialText(-d.reduction));
    }
    if (d.cap != IndexCap::None) {
        notes.emplace_back(d.cap == IndexCap::Soft ? "soft cap" : "hard cap");
    }
    std::string line = RoundColumns(round) + RightAligned(std::to_string(d.adjustedScore), 5) +
                       (d.used ? " *" : "  ") + RightAligned(DifferentialText(d.Counted()), 5);
    for (size_t i = 0; i < notes.size(); ++i) {
        line += (i == 0 ? "  " : " ") + notes[i];
    }
    return line;
}

std::string NotCountedLine(const WhsRound& round, std::span<const RoundRecord> rounds) {
    return RoundColumns(rounds[static_cast<size_t>(round.place - 1)]) +
           "not counted: " + ExclusionText(round.exclusion);
}

std::vector<std::string> HandicapIndexLines(const HandicapIndexRecord& record,
                                            std::span<const RoundRecord> rounds,
                                            const CourseRecord* course) {
    std::vector<std::string> lines = {"Handicap Index: " + HandicapIndexText(record)};
    if (course != nullptr) {
        const std::optional<int16_t> handicap = CourseHandicapOn(record, *course);
        std::string name = course->name;
        name.erase(name.find_last_not_of(' ') + 1);
        lines.push_back(
            "Course Handicap: " + (handicap ? CourseHandicapText(*handicap) : std::string("NH")) +
            " (" + name + ")");
    }
    const size_t count = record.differentials.size();
    for (size_t k = count > kNewest ? count - kNewest : 0; k < count; ++k) {
        lines.push_back(DifferentialLine(record.differentials[k], rounds));
    }
    for (const WhsRound& round : record.rounds) {
        if (round.exclusion != WhsExclusion::None) {
            lines.push_back(NotCountedLine(round, rounds));
        }
    }
    return lines;
}

std::string ExclusionText(WhsExclusion exclusion) {
    switch (exclusion) {
    case WhsExclusion::None: return "";
    case WhsExclusion::CourseNotListed: return "course not listed";
    case WhsExclusion::NoRating: return "no course rating";
    case WhsExclusion::SlopeOutOfRange: return "slope not 55-155";
    case WhsExclusion::NoScores: return "no scores";
    case WhsExclusion::HolesUnknown: return "not 9 or 18 holes";
    case WhsExclusion::NineWithoutPair: return "nine without a pair";
    }
    return "";
}

}  // namespace tlh
