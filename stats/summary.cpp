// The all-courses summary: the statistics engine run once per course and the per-course
// figures combined by each course's share of rounds. Owns CourseSummaryTable.
#include "stats/summary.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/files.h"
#include "stats/roundstats.h"

namespace tlh {

namespace {

// One course's figures, all 0 for a course without included rounds.
struct CourseFigures {
    std::array<int16_t, 4> played{};    // fronts, backs, eighteens
    std::array<float, 4> plusMinus{};   // average minus the course's par
    std::array<float, 4> parType{};     // par-3, par-4, par-5 averages
    std::array<int32_t, 4> parHoles{};  // the par-3, par-4, par-5 holes those averages cover
    std::array<float, 4> deviation{};
};

using FiguresTable = std::array<CourseFigures, kMaxCourses + 2>;

bool HasData(const RoundStatistics& stats) {
    return stats.averageScore[1] > 0.0F || stats.averageScore[2] > 0.0F ||
           stats.averageScore[3] > 0.0F;
}

CourseFigures TakeFigures(const CourseRecord& course, const RoundStatistics& stats) {
    std::array<int32_t, 4> par{};
    for (size_t h = 1; h <= 18; ++h) {
        par[h <= 9 ? 1 : 2] += course.par[h];
    }
    par[3] = par[1] + par[2];
    CourseFigures f;
    // Every front played (eighteens among them) covers the par-k holes of 1-9 once, every
    // back those of 10-18.
    for (size_t h = 1; h <= 18; ++h) {
        const int16_t p = course.par[h];
        if (p >= 3 && p <= 5) {
            f.parHoles[static_cast<size_t>(p - 2)] += stats.playedCount[h <= 9 ? 1 : 2];
        }
    }
    for (size_t k = 1; k <= 3; ++k) {
        f.played[k] = stats.playedCount[k];
        if (stats.playedCount[k] > 0) {
            f.plusMinus[k] = stats.averageScore[k] - static_cast<float>(par[k]);
        }
        f.parType[k] = stats.parTypeAverage[k];
        f.deviation[k] = stats.averageDeviation[k];
    }
    return f;
}

// The courses the input's rounds are on, as the engine walks them (up to the first free
// slot). A golfer plays a few of the courses; the engine would find nothing on the others.
std::vector<std::string_view> CoursesPlayed(const StatisticsInput& input) {
    std::vector<std::string_view> played;
    for (size_t slot = 1; slot <= kMaxRounds && !IsBlankText(input.rounds[slot].golfer); ++slot) {
        const std::string_view course = input.rounds[slot].course;
        if (std::find(played.begin(), played.end(), course) == played.end()) {
            played.push_back(course);
        }
    }
    return played;
}

// Every course slot up to the first blank name, each computed with its own name and slot.
void VisitCourses(const StatisticsInput& input, const CourseProgress& progress,
                  FiguresTable& figures) {
    const std::vector<std::string_view> played = CoursesPlayed(input);
    for (size_t c = 1; c < input.courses.size(); ++c) {
        const std::string& name = input.courses[c].name;
        if (name.empty() || name[0] == ' ') {
            break;
        }
        if (std::find(played.begin(), played.end(), name) == played.end()) {
            continue;
        }
        const RoundStatistics stats =
            ComputeRoundStatistics(ChooseCourse(input, static_cast<int16_t>(c)));
        if (!HasData(stats)) {
            continue;
        }
        if (progress) {
            progress(stats);
        }
        figures[c] = TakeFigures(input.courses[c], stats);
    }
}

float Share(int32_t part, int32_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0F;
}

// Plus or minus par and the deviations of fronts (backs, eighteens) are weighted by each
// course's share of all fronts (backs, eighteens). A par-type average is that of every par-k
// hole played on any course: each course's average weighted by the par-k holes it covers.
// Every partial sum is held as a single.
void Combine(const FiguresTable& figures, CourseSummaryTableType& table) {
    std::array<int32_t, 4> played{};
    std::array<int32_t, 4> parHoles{};
    for (const CourseFigures& f : figures) {
        for (size_t k = 1; k <= 3; ++k) {
            played[k] += f.played[k];
            parHoles[k] += f.parHoles[k];
        }
    }
    for (const CourseFigures& f : figures) {
        for (size_t k = 1; k <= 3; ++k) {
            const float weight = Share(f.played[k], played[k]);
            table[1][k] += weight * f.plusMinus[k];
            table[3][k] += weight * f.deviation[k];
            table[2][k] += Share(f.parHoles[k], parHoles[k]) * f.parType[k];
        }
    }
}

}  // namespace

void ResetCourseSummaryTable() {
    CourseSummaryTable = CourseSummaryTableType{};
}

CourseSummaryTableType CourseSummary(const StatisticsInput& input, const CourseProgress& progress) {
    FiguresTable figures{};
    VisitCourses(input, progress, figures);
    CourseSummaryTableType table{};
    Combine(figures, table);
    return table;
}

}  // namespace tlh
