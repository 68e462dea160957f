// The statistics engine at the table limits: 64 courses and a golfer with 99 rounds, filled
// with deterministic synthetic data. Run by hand: build/bench/stats_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "data/files.h"
#include "stats/handicap.h"
#include "stats/roundstats.h"
#include "stats/summary.h"
#include "ui/strip.h"

namespace tlh {
namespace {

// A small linear congruential generator, so every run measures the same tables.
struct Lcg {
    uint32_t state = 12345;
    int16_t Next(int16_t below) {
        state = state * 1103515245U + 12345U;
        return static_cast<int16_t>((state >> 16) % static_cast<uint32_t>(below));
    }
};

std::string Fitted(std::string text, int16_t width) {
    FitText(text, width);
    return text;
}

void FillCourses(Lcg& lcg) {
    for (size_t c = 1; c <= kMaxCourses; ++c) {
        CourseRecord& course = CourseTable[c];
        course.name = Fitted("Course " + std::to_string(100 + c), kNameWidth);
        for (size_t h = 1; h <= 18; ++h) {
            course.par[h] = static_cast<int16_t>(3 + lcg.Next(3));
        }
        course.rating = 68.0F + static_cast<float>(lcg.Next(80)) / 10.0F;
        course.slope = 113;
        course.holes = 18;
    }
}

// Rounds in date order over every course: two of three are eighteens, the rest nines.
void FillRounds(Lcg& lcg) {
    for (size_t slot = 1; slot <= kMaxRounds; ++slot) {
        RoundRecord& round = RoundTable[slot];
        const size_t course = 1 + (slot * 7) % kMaxCourses;
        round.course = CourseTable[course].name;
        round.golfer = Fitted("Benchmark Golfer", kNameWidth);
        const size_t month = 1 + (slot - 1) / 9;
        const size_t day = 1 + 3 * ((slot - 1) % 9);
        round.date = "24-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-" +
                     std::string(day < 10 ? "0" : "") + std::to_string(day);
        const int16_t kind = lcg.Next(3);
        round.holes = kind == 0 ? 9 : 18;
        round.nine = kind == 0 ? (lcg.Next(2) == 0 ? "F" : "B") : "N";
        const size_t first = round.nine == "B" ? 10 : 1;
        const size_t last = round.holes == 18 ? 18 : first + 8;
        for (size_t h = first; h <= last; ++h) {
            round.scores[h] = static_cast<int16_t>(CourseTable[course].par[h] + lcg.Next(4) - 1);
        }
    }
}

void FillTables() {
    ResetDataStore();
    ResetCourseSummaryTable();
    ProgramDefaults.oldestDate = "20-01-01";
    ProgramDefaults.newestDate = "29-12-31";
    Lcg lcg;
    FillCourses(lcg);
    FillRounds(lcg);
    CurrentSelection.golferName = RoundTable[1].golfer;
    CurrentSelection.courseSlot = 8;
    CurrentSelection.courseName = CourseTable[8].name;
}

void BM_ComputeRoundStatistics(benchmark::State& state) {
    FillTables();
    for (auto _ : state) {
        RoundStatistics stats;
        ComputeRoundStatistics(stats);
        benchmark::DoNotOptimize(stats);
    }
}
BENCHMARK(BM_ComputeRoundStatistics);

void BM_CourseSummary64Courses(benchmark::State& state) {
    FillTables();
    for (auto _ : state) {
        CourseSummary(1, CourseSummaryTable);
        benchmark::DoNotOptimize(CourseSummaryTable);
    }
}
BENCHMARK(BM_CourseSummary64Courses);

void BM_Handicaps99Rounds(benchmark::State& state) {
    FillTables();
    std::string eighteens;
    std::string nines;
    for (auto _ : state) {
        HandicapText(eighteens);
        NineHandicapText(nines);
        benchmark::DoNotOptimize(eighteens);
        benchmark::DoNotOptimize(nines);
    }
}
BENCHMARK(BM_Handicaps99Rounds);

// What the rankings spend on one golfer: the summary over all courses and both handicaps.
void BM_SummaryAndHandicaps(benchmark::State& state) {
    FillTables();
    std::string eighteens;
    std::string nines;
    for (auto _ : state) {
        CourseSummary(1, CourseSummaryTable);
        HandicapText(eighteens);
        NineHandicapText(nines);
        benchmark::DoNotOptimize(CourseSummaryTable);
        benchmark::DoNotOptimize(eighteens);
        benchmark::DoNotOptimize(nines);
    }
}
BENCHMARK(BM_SummaryAndHandicaps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
