// Gathers what the statistics report prints of a golfer's rounds on a course, through the
// statistics engine, the handicaps, the all-courses summary and the score types.
#include "reports/figures.h"

#include "data/files.h"
#include "stats/handicap.h"
#include "stats/summary.h"
#include "ui/numform.h"

namespace tlh {

namespace {

// The score types counted: 1 double eagle (three under par) to 8 four or more over.
constexpr int kScoreTypes = 8;

// The type of a score against par; 0 for four or more under par, counted in no type.
size_t ScoreType(int16_t score, int16_t par) {
    const int over = score - par;
    if (over < -3) {
        return 0;
    }
    return static_cast<size_t>(over >= 4 ? kScoreTypes : over + 4);
}

bool InDateWindow(const RoundRecord& round, const std::string& oldest,
                  const std::string& newest) {
    return round.date >= oldest && round.date <= newest;
}

}  // namespace

std::array<float, 9> AllCoursesTypePercents(const RoundTableType& rounds,
                                            const CourseTableType& courses,
                                            const std::string& oldestDate,
                                            const std::string& newestDate) {
    std::array<int, kScoreTypes + 1> counts{};
    int total = 0;
    // Every course slot, the free ones too; a round counts on each slot that holds its course.
    for (size_t b = 1; b < courses.size(); ++b) {
        const CourseRecord& course = courses[b];
        for (size_t slot = 1; slot < rounds.size(); ++slot) {
            const RoundRecord& round = rounds[slot];
            if (round.golfer.empty() || round.golfer[0] == ' ' || round.course != course.name ||
                !InDateWindow(round, oldestDate, newestDate)) {
                continue;
            }
            for (size_t hole = 1; hole <= 18; ++hole) {
                if (round.scores[hole] > 0) {
                    ++counts[ScoreType(round.scores[hole], course.par[hole])];
                    ++total;
                }
            }
        }
    }
    std::array<float, 9> percents{};
    if (total == 0) {
        return percents;
    }
    for (size_t i = 1; i <= 7; ++i) {
        const float fraction = static_cast<float>(counts[i + 1]) / static_cast<float>(total);
        percents[i] = RoundHalfEven(static_cast<double>(fraction * 100.0F));
    }
    return percents;
}

GolferReportData GatherGolferReportData(int16_t form, const StatisticsInput& input,
                                        const std::string& golferName) {
    GolferReportData data;
    data.golferName = golferName;
    data.courseName = input.courseName;
    data.course = input.courses[static_cast<size_t>(input.courseSlot)];
    data.compareTo = input.options.compareTo;
    if (form == kRoundsListingForm) {
        for (size_t slot = 1; slot < 100 && !IsBlankText(input.rounds[slot].golfer); ++slot) {
            if (IsIncludedRound(input.rounds[slot], input)) {
                data.rounds.push_back(input.rounds[slot]);
            }
        }
    }
    data.statistics = ComputeRoundStatistics(input);
    data.handicapText = HandicapText(input);
    data.nineHandicapText = NineHandicapText(input);
    data.summary = CourseSummary(input);
    data.typePercents = AllCoursesTypePercents(input.rounds, input.courses,
                                               input.options.oldestDate, input.options.newestDate);
    return data;
}

}  // namespace tlh
