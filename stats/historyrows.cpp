// The figures of each round of a golfer's record.
#include "stats/historyrows.h"

#include <algorithm>

#include "data/dates.h"

namespace tlh {

namespace {

// The strokes of the holes played: a nine's own nine, all 18 for a round of other holes.
int16_t GrossScore(const RoundRecord& round) {
    const size_t first = round.holes == 9 && round.nine == "B" ? 10 : 1;
    const size_t count = round.holes == 9 ? 9 : 18;
    int32_t gross = 0;
    for (size_t h = first; h < first + count; ++h) {
        gross += std::max<int16_t>(round.scores[h], 0);
    }
    return static_cast<int16_t>(gross);
}

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

HistoryRow RowOf(const HandicapIndexRecord& record, const WhsRound& whs, const RoundRecord& round) {
    HistoryRow row;
    row.date = IsoDate(round.date);
    if (row.date.empty()) {
        row.date = Trimmed(round.date);
    }
    row.course = Trimmed(round.course);
    row.holes = std::to_string(round.holes);
    const int16_t gross = GrossScore(round);
    row.gross = std::to_string(gross);
    row.index = whs.indexAfterDay;
    row.unpaired = whs.exclusion == WhsExclusion::NineWithoutPair;
    if (whs.exclusion != WhsExclusion::None) {
        row.note = "not counted: " + ExclusionText(whs.exclusion);
        if (!row.unpaired) {
            return row;
        }
    }
    row.adjusted = std::to_string(whs.adjustedScore);
    if (whs.courseHandicap) {
        row.courseHandicap = CourseHandicapText(*whs.courseHandicap);
        row.net = std::to_string(gross - *whs.courseHandicap);
        row.points = std::to_string(whs.stableford);
        row.approximate = whs.approximate;
    }
    if (whs.differential < 0) {
        if (!row.unpaired) {
            row.note = "waits";  // a nine that no later nine has paired yet
        }
        return row;
    }
    const WhsDifferential& made = record.differentials[static_cast<size_t>(whs.differential)];
    if (made.place == whs.place) {
        row.differential = DifferentialText(made.differential);
        row.note = made.pairedPlace != 0 ? "9+9" : "";
    }
    return row;
}

}  // namespace

std::vector<HistoryRow> HistoryRows(const HandicapIndexRecord& record,
                                    std::span<const RoundRecord> rounds) {
    std::vector<HistoryRow> rows;
    rows.reserve(record.rounds.size());
    for (const WhsRound& whs : record.rounds) {
        rows.push_back(RowOf(record, whs, rounds[static_cast<size_t>(whs.place - 1)]));
    }
    return rows;
}

}  // namespace tlh
