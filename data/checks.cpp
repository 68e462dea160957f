// The checks of what may be stored and of what a user may type now.
#include "data/checks.h"

#include <algorithm>

#include "data/dates.h"
#include "data/rules.h"
#include "platform/strip.h"

namespace tlh {

namespace {

std::string Need(std::string_view field, std::string_view need) {
    return std::string(field) + ": " + std::string(need);
}

std::string HoleField(std::string_view what, int hole) {
    return std::string(what) + std::to_string(hole);
}

std::string ParsTrouble(const CourseRecord& course) {
    for (int hole = 1; hole <= kHoles; ++hole) {
        if (!StorablePar(course.par[static_cast<size_t>(hole)])) {
            return Need(HoleField("par of hole ", hole), kParNeed);
        }
    }
    return "";
}

std::string ScoresTrouble(const RoundRecord& round) {
    for (int hole = 1; hole <= kHoles; ++hole) {
        const bool played = NinePlays(round.nine, hole);
        if (!StorableScore(round.scores[static_cast<size_t>(hole)], played)) {
            return Need(HoleField("hole ", hole), played ? kScoreNeed : kUnplayedScoreNeed);
        }
    }
    return "";
}

std::string CountersTrouble(const RoundRecord& round) {
    for (int counter = 1; counter <= kCounters; ++counter) {
        if (!StorableCounter(round.statistics[static_cast<size_t>(counter)], round.holes)) {
            return Need(HoleField("counter ", counter), CounterNeed(round.holes));
        }
    }
    return "";
}

}  // namespace

bool StorableHoles(int holes) {
    return holes == kHolesInNine || holes == kHoles;
}

bool StorablePar(int par) {
    return par >= kLowestPar && par <= kHighestPar;
}

// In the rating's own precision, as the record holds it: a typed 99.9 is no more than 99.9.
bool StorableRating(float rating) {
    return rating >= static_cast<float>(kLowestRating) &&
           rating <= static_cast<float>(kHighestRating);
}

bool StorableSlope(int slope) {
    return slope >= kLowestCourseSlope && slope <= kHighestCourseSlope;
}

bool StorableNine(int holes, std::string_view nine) {
    return holes == kHoles ? nine == "N" : holes == kHolesInNine && (nine == "F" || nine == "B");
}

bool NinePlays(std::string_view nine, int hole) {
    return nine == "N" || (nine == "F") == (hole <= kHolesInNine);
}

bool StorableScore(int score, bool played) {
    return score >= 0 && score <= (played ? kHighestScore : 0);
}

int HighestCounter(int holes) {
    return holes == kHolesInNine ? 2 * kHighestCounter : kHighestCounter;
}

std::string CounterNeed(int holes) {
    return "a whole number from 0 to " + std::to_string(HighestCounter(holes)) + " is needed";
}

bool StorableCounter(int value, int holes) {
    return value >= 0 && value <= HighestCounter(holes);
}

bool StorableDate(std::string_view date) {
    return date.size() == static_cast<size_t>(kDateWidth) &&
           date.find_first_not_of("0123456789-") == std::string_view::npos;
}

std::string StorableNameTrouble(std::string_view cp437) {
    if (std::any_of(cp437.begin(), cp437.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 32 || c == '"'; })) {
        return "a character the program cannot store";
    }
    std::string text(cp437);
    StripText(text);
    if (IsBlankText(text)) {
        return "no name";
    }
    return text.size() > static_cast<size_t>(kNameWidth)
               ? "longer than " + std::to_string(kNameWidth) + " characters"
               : "";
}

std::string StorableCourseTrouble(const CourseRecord& course) {
    if (std::string trouble = StorableNameTrouble(course.name); !trouble.empty()) {
        return Need("course name", trouble);
    }
    if (!StorableHoles(course.holes)) {
        return Need("holes", kCourseHolesNeed);
    }
    if (std::string trouble = ParsTrouble(course); !trouble.empty()) {
        return trouble;
    }
    if (!StorableRating(course.rating)) {
        return Need("rating", kRatingNeed);
    }
    return StorableSlope(course.slope) ? "" : Need("slope", kSlopeNeed);
}

std::string StorableGolferTrouble(const GolferRecord& golfer) {
    if (std::string trouble = StorableNameTrouble(golfer.name); !trouble.empty()) {
        return Need("golfer name", trouble);
    }
    return IsRoundFileName(golfer.fileName) ? "" : Need("round file", kRoundFileNeed);
}

std::string StorableRoundTrouble(const RoundRecord& round) {
    if (IsBlankText(round.golfer)) {
        return Need("golfer", "no name");
    }
    if (IsBlankText(round.course)) {
        return Need("course", "no name");
    }
    if (!StorableDate(round.date)) {
        return Need("date", kStoredDateNeed);
    }
    if (!StorableHoles(round.holes)) {
        return Need("holes", kRoundHolesNeed);
    }
    if (!StorableNine(round.holes, round.nine)) {
        return Need("nine", kNineNeed);
    }
    if (std::string trouble = ScoresTrouble(round); !trouble.empty()) {
        return trouble;
    }
    return CountersTrouble(round);
}

std::string TypedCourseNameTrouble(std::string_view name) {
    return IsBlankText(name) ? "Course Must Have a Name" : "";
}

std::string TypedGolferNameTrouble(std::string_view name) {
    return IsBlankText(name) ? "Golfer Must Have A Name" : "";
}

std::string TypedRoundFileTrouble(std::string_view base) {
    if (base.find_first_not_of(kRoundFileCharacters) != std::string_view::npos) {
        return "Invalid Character";
    }
    return IsBlankText(base) ? "Golfer's File Must Have A Name" : "";
}

std::string TypedRatingTrouble(double rating) {
    return rating > kHighestRating ? "a rating up to 99.9 is needed" : "";
}

std::string TypedDateTrouble(std::string_view date) {
    return IsCalendarDay(date) ? "" : std::string(kInvalidDate);
}

std::string TypedScoreTrouble(int score) {
    return score >= 1 && score <= kHighestScore ? "" : "a score from 1 to 99 is needed";
}

}  // namespace tlh
