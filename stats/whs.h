// The World Handicap System index beside the classic handicaps: a golfer's rounds of every
// course and every date, in the order they were played, turned into score differentials, a
// Handicap Index with its caps and exceptional-score reductions, and the Course Handicap it
// gives on a course. Pure computation over the tables and stroke indexes it is given; no state
// of its own. The index is revised at the end of each day: a day's rounds all play off the
// index it began with.
//
// Every figure is held in whole tenths of a stroke (an index of 12.3 is 123, a plus index of
// 1.2 is -12), so that no result depends on the last bits of a float.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/strokeindex.h"
#include "stats/roundstats.h"

namespace tlh {

// An index needs this many holes; until then every hole is capped at par + 5.
inline constexpr int16_t kHolesForIndex = 54;
// The index rests on the most recent 20 differentials.
inline constexpr int16_t kRecordLength = 20;
inline constexpr int32_t kHighestIndex = 540;
// Slopes outside this range are not slopes of a rated course (a course list from before slopes
// were entered holds 0 or 113 at random); such a course gives no differential.
inline constexpr int16_t kLowestSlope = 55;
inline constexpr int16_t kHighestSlope = 155;

// Why a round gives no differential.
enum class WhsExclusion : uint8_t {
    None,
    CourseNotListed,  // its course is no longer in the course list
    NoRating,         // the course's rating is 0
    SlopeOutOfRange,  // the course's slope is outside 55..155
    NoScores,         // no hole has a score
    HolesUnknown,     // neither nine nor eighteen holes
    // A nine still without a pair when 20 newer differentials were in the record: any pair
    // it made would be older than the newest 20, so it is left out.
    NineWithoutPair,
};

enum class IndexCap : uint8_t { None, Soft, Hard };

// The record names a round by its place among the rounds it was computed over, counted from 1:
// a round table's slot when they are the table's (TableRounds), whatever their order.

// One eighteen-hole differential of the scoring record: an eighteen, or two nines combined.
struct WhsDifferential {
    int32_t place = 0;        // the round's place; the later nine's for a pair
    int32_t pairedPlace = 0;  // the earlier nine's place, 0 for an eighteen
    int16_t adjustedScore = 0;
    int32_t differential = 0;           // as computed
    int32_t reduction = 0;              // taken off by exceptional scores, its own and later ones
    int32_t exceptional = 0;            // what this score itself took off the record: 0, 10 or 20
    bool approximate = false;           // capped without the course's stroke index
    bool used = false;                  // one of the lowest that give the present index
    std::optional<int32_t> indexAfter;  // the running index once this score was added
    IndexCap cap = IndexCap::None;      // the cap that index was held to

    int32_t Counted() const { return differential - reduction; }
};

// One round of the golfer, in the order played.
struct WhsRound {
    int32_t place = 0;
    WhsExclusion exclusion = WhsExclusion::None;
    int16_t adjustedScore = 0;
    // The Course Handicap the holes were capped with (the nine-hole one for a nine), from the
    // index in force at the start of the round's day; none before the golfer had an index,
    // when every hole was capped at par + 5.
    std::optional<int16_t> courseHandicap;
    bool approximate = false;
    // With a Course Handicap: the net Stableford points of the holes played (two for a net
    // par, none for a hole without a score), the strokes given by the stroke index. Without
    // one (approximate) the points a hole would get on average, whichever holes the odd
    // strokes fell on, rounded to the point.
    int16_t stableford = 0;
    // The differential it is part of (0-based), or -1: a nine still waiting for its pair, or a
    // round not counted (a nine left without a pair among them).
    int32_t differential = -1;
    // The index in force once the round's day was over (the running index of the newest
    // differential of that day or before); none before the golfer had an index.
    std::optional<int32_t> indexAfterDay;
};

struct HandicapIndexRecord {
    std::optional<int32_t> index;     // none ("NH") before 54 holes
    bool approximate = false;         // one of the 20 was capped without a stroke index
    int32_t holesCounted = 0;         // holes of the rounds that count
    std::optional<int32_t> lowIndex;  // the Low Handicap Index the present index was held to
    IndexCap cap = IndexCap::None;

    std::vector<WhsRound> rounds;  // every round, in the order played
    std::vector<WhsDifferential> differentials;
};

// ---- The arithmetic, each step on its own ---------------------------------------------------

// The rating to its tenth: ratings are published to one decimal and the record holds a float.
int32_t RatingTenths(float rating);
// (113 / slope) x (adjusted score - rating), rounded to the tenth, halves upward.
int32_t ScoreDifferential(int16_t adjustedScore, int32_t ratingTenths, int16_t slope);
// Index x slope / 113 + (rating - par), rounded to the whole stroke, halves upward.
int16_t CourseHandicap(int32_t index, int32_t ratingTenths, int16_t slope, int16_t par);
// The same over nine holes: half the index (to its tenth) and the nine's rating in twentieths
// of a stroke, since half an eighteen-hole rating can end in five hundredths.
int16_t NineCourseHandicap(int32_t index, int32_t nineRatingTwentieths, int16_t slope, int16_t par);
// The strokes a Course Handicap gives on the hole of that stroke index among `holes` holes: one
// a hole for every `holes` strokes, one more on the lowest indexes; a plus handicap gives
// strokes back from the highest index down.
int16_t StrokesReceived(int16_t courseHandicap, int16_t strokeIndex, int16_t holes);
// Without a stroke index every hole gets the most any hole could: the strokes rounded up.
int16_t StrokesWithoutIndex(int16_t courseHandicap, int16_t holes);
// The index of the lowest-N table from the newest differentials (3 to 20 of them, as counted),
// as calculated, before the caps and the maximum; none for fewer than 3.
std::optional<int32_t> IndexFromDifferentials(const int32_t* counted, int16_t count);
// The index after the soft and hard caps against the Low Handicap Index.
int32_t CappedIndex(int32_t index, int32_t lowIndex, IndexCap& cap);
// The index issued from the calculated one: capped against the Low Handicap Index when there is
// one, and then never above 54.0 (an average of 56.3 over a Low Index of 48.0 is held at 53.0).
int32_t IssuedIndex(int32_t calculated, std::optional<int32_t> lowIndex, IndexCap& cap);

// ---- The record ---------------------------------------------------------------------------

// The golfer's whole record, any length (the history and the round file's rounds), of every
// course and every date, played oldest first in the calendar order of data/dates.h; rounds of
// one date in the order given. The index is the golfer's, so no date window is looked at.
// Holes are capped with the stroke indexes of the list; a round finds its course in the table.
HandicapIndexRecord ComputeHandicapIndex(std::span<const RoundRecord> rounds,
                                         const CourseTableType& courses,
                                         const StrokeIndexList& strokeIndexes);

// The used slots of a round table, slot 1 first: a round's place is its slot.
std::span<const RoundRecord> TableRounds(const RoundTableType& rounds);

// The input's round table alone, on its course table: neither the date window of the options
// nor the course slot or compare setting is looked at.
HandicapIndexRecord ComputeHandicapIndex(const StatisticsInput& input,
                                         const StrokeIndexList& strokeIndexes);

// The Course Handicap the record's index gives on the course: over nine holes on a nine-hole
// course. None without an index, or on a course that gives no differential.
std::optional<int16_t> CourseHandicapOn(const HandicapIndexRecord& record,
                                        const CourseRecord& course);

// ---- Texts ------------------------------------------------------------------------------------

// "12.3", a plus index "+1.2", "0.0".
std::string IndexText(int32_t index);
// A differential: "14.2", "-1.2".
std::string DifferentialText(int32_t differential);
// "14", a plus handicap "+2".
std::string CourseHandicapText(int16_t courseHandicap);
// "12.3", "12.3~" when approximate, or "NH (36 of 54 holes)".
std::string HandicapIndexText(const HandicapIndexRecord& record);
// Why a round is not counted, in a few words: "course not listed", "slope not 55-155".
std::string ExclusionText(WhsExclusion exclusion);

// The lines below take the rounds the record was computed over.

// A differential of the record as one line: the round's date and course (the later nine's for
// a pair), the adjusted score, "*" when it is used, the differential as it counts, and notes:
// "9+9" for two nines, "~" without a stroke index, "exceptional", the reductions it carries
// ("-1.0") and the cap its index was held to ("soft cap", "hard cap"). 76 characters at most:
//   "25-10-11  ASHFORD LINKS            77 * 10.0  9+9 ~"
std::string DifferentialLine(const WhsDifferential& differential,
                             std::span<const RoundRecord> rounds);
// A round that gives no differential: "26-03-01  OAK VALE    ...   not counted: slope not 55-155".
std::string NotCountedLine(const WhsRound& round, std::span<const RoundRecord> rounds);

// The record as the command line prints it: "Handicap Index: 12.3" (or "Handicap Index: NH (36
// of 54 holes)"), then, when a course is given, "Course Handicap: 14 (PINE LINKS)" ("NH" when it
// gives none), then the newest 20 differentials a line each and a line for each round that
// could not count.
std::vector<std::string> HandicapIndexLines(const HandicapIndexRecord& record,
                                            std::span<const RoundRecord> rounds,
                                            const CourseRecord* course);

}  // namespace tlh
