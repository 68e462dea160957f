// The two courses and the rounds the all-courses summary tests share, on the pars of
// stats_fixture.h.
#pragma once

#include "tests/stats/stats_fixture.h"

namespace tlh::testing {

// Beta: par 35 + 36 = 71, par 3s on holes 3, 8 and 14, par 5s on 4 and 13.
inline constexpr Nine kBetaFront = {4, 4, 3, 5, 4, 4, 4, 3, 4};
inline constexpr Nine kBetaBack = {4, 4, 4, 5, 3, 4, 4, 4, 4};
// A Beta front of 39 and back of 40: par 3s 3 4 | 3, par 5s 6 | 5, the 13 par 4s 58 strokes.
inline constexpr Nine kBetaFront39 = {5, 4, 3, 6, 4, 4, 5, 4, 4};
inline constexpr Nine kBetaBack40 = {4, 5, 4, 5, 3, 4, 5, 4, 6};

// Alpha, three eighteens: fronts 42 40 44, backs 42 38 40. Averages 42, 40, 82 against par 36,
// 36, 72; deviations 4/3, 4/3, 8/3.
inline void AddThreeAlphaEighteens(RoundTableType& rounds = RoundTable) {
    AddEighteen("Alpha", DateOf(0), NineOfTotal(42), NineOfTotal(42), rounds);
    AddEighteen("Alpha", DateOf(1), NineOfTotal(40), NineOfTotal(38), rounds);
    AddEighteen("Alpha", DateOf(2), NineOfTotal(44), NineOfTotal(40), rounds);
}

}  // namespace tlh::testing
