// The golfer rankings on the sample database at its largest (96 golfers, 64 courses, 99
// rounds each): the first pass, which loads every round file and runs the summary and the
// handicaps for each golfer, and a sort with the redisplay that follows it.
// Run by hand: build/bench/rankings_bench
#include <benchmark/benchmark.h>

#include "bench/sample_tables.h"
#include "stats/rankings.h"
#include "statscreens/rankings.h"

namespace tlh {
namespace {

SampleTables& Tables() {
    static SampleTables tables;
    return tables;
}

RankingRows FirstPass() {
    RankingRows rows;
    RankListedGolfers([&rows](const RankingRow& row) {
        rows.push_back(row);
        return true;
    });
    return rows;
}

// Goal: under 20 ms for all 96 golfers.
void BM_RankingsFirstPass96Golfers(benchmark::State& state) {
    Tables();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FirstPass());
    }
    state.counters["golfers"] = static_cast<double>(FirstPass().size());
}
BENCHMARK(BM_RankingsFirstPass96Golfers)->Unit(benchmark::kMillisecond);

// Goal: well under 1 ms. Each round sorts a fresh copy of the rows as the first pass left
// them, by the eighteen-hole handicap, and writes all 96 lines with their scrolling.
void BM_RankingsSortAndRedisplay(benchmark::State& state) {
    Tables();
    const RankingRows built = FirstPass();
    for (auto _ : state) {
        RankingRows rows = built;
        SortRankings(rows, 7);
        benchmark::DoNotOptimize(ShowRankingRows(rows));
    }
}
BENCHMARK(BM_RankingsSortAndRedisplay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
