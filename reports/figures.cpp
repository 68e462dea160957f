// Gathers what the statistics report prints of a golfer's rounds on a course, through the
// statistics engine, the handicaps, the all-courses summary and the score types.
#include "reports/figures.h"

#include "data/files.h"
#include "data/rules.h"
#include "stats/handicap.h"
#include "stats/scoretypes.h"
#include "stats/summary.h"

namespace tlh {

GolferReportData GatherGolferReportData(int16_t form, const StatisticsInput& input,
                                        const std::string& golferName) {
    GolferReportData data;
    data.golferName = golferName;
    data.courseName = input.courseName;
    data.course = input.courses[static_cast<size_t>(input.courseSlot)];
    data.compareTo = input.options.compareTo;
    if (form == kRoundsListingForm) {
        for (size_t slot = 1; slot <= kMaxRounds && !IsBlankText(input.rounds[slot].golfer);
             ++slot) {
            if (IsIncludedRound(input.rounds[slot], input)) {
                data.rounds.push_back(input.rounds[slot]);
            }
        }
    }
    data.statistics = ComputeRoundStatistics(input);
    data.handicapText = HandicapText(input);
    data.nineHandicapText = NineHandicapText(input);
    data.summary = CourseSummary(input);
    AllCoursesScoreTypePercents(input, data.typePercents);
    return data;
}

}  // namespace tlh
