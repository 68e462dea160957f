// Building the files of the export.
#include "cli/cli_export.h"

#include "cli/cli_csv.h"
#include "data/rules.h"

namespace tlh {

namespace {

// The stroke indexes follow the slope, as Course.hcp holds them (a nine-hole course's nine
// twice, as its pars); a course without one leaves the 18 columns empty.
std::string CourseLine(const CourseRecord& course, const StrokeIndexList& strokeIndexes) {
    std::vector<std::string> fields = {NameText(course.name), std::to_string(course.holes)};
    for (size_t hole = 1; hole <= 18; ++hole) {
        fields.push_back(std::to_string(course.par[hole]));
    }
    fields.push_back(RatingText(course.rating));
    fields.push_back(std::to_string(course.slope));
    const StrokeIndex* strokeIndex = FindStrokeIndex(strokeIndexes, course.name);
    const bool fits = strokeIndex != nullptr && IsStrokeIndexFor(*strokeIndex, course.holes);
    for (size_t hole = 1; hole <= 18; ++hole) {
        fields.push_back(fits ? std::to_string((*strokeIndex)[hole]) : "");
    }
    return CsvLine(fields);
}

// The golfer column is the golfer whose file holds the round, and the kept column which of his
// two files: the import puts a round back where it was.
std::string RoundLine(const GolferRecord& golfer, const RoundRecord& round, bool inHistory) {
    std::vector<std::string> fields = {NameText(golfer.name),       NameText(round.course),
                                       NameText(round.date),        IsoDate(round.date),
                                       std::to_string(round.holes), NameText(round.nine)};
    for (size_t hole = 1; hole <= 18; ++hole) {
        fields.push_back(std::to_string(round.scores[hole]));
    }
    for (size_t counter = 1; counter <= kCounters; ++counter) {
        fields.push_back(std::to_string(round.statistics[counter]));
    }
    fields.emplace_back(inHistory ? kKeptInHistory : kKeptInRoundFile);
    return CsvLine(fields);
}

bool Wanted(int golfer, size_t index) {
    return golfer < 0 || static_cast<size_t>(golfer) == index;
}

}  // namespace

std::string ExportCsv(const GolfData& data, CsvKind kind, int golfer) {
    std::string text;
    switch (kind) {
    case CsvKind::Courses:
        text = CsvLine(CourseColumns());
        for (const CourseRecord& course : data.courses) {
            text += CourseLine(course, data.strokeIndexes);
        }
        break;
    case CsvKind::Golfers:
        text = CsvLine(GolferColumns());
        for (size_t g = 0; g < data.golfers.size(); ++g) {
            if (Wanted(golfer, g)) {
                text += CsvLine(
                    {NameText(data.golfers[g].name), RoundFileText(data.golfers[g].fileName)});
            }
        }
        break;
    case CsvKind::Rounds:
        text = CsvLine(RoundColumns(data.defaults));
        for (size_t g = 0; g < data.golfers.size(); ++g) {
            if (!Wanted(golfer, g) || SharesRoundFile(data, g)) {
                continue;
            }
            // The round file's rounds are the record's newest (a record carried over out of
            // order is written in order, as its next change would put it).
            const std::vector<RoundRecord> record = WholeRecord(data, g);
            const size_t inHistory = record.size() - data.rounds[g].size();
            for (size_t r = 0; r < record.size(); ++r) {
                text += RoundLine(data.golfers[g], record[r], r < inHistory);
            }
        }
        break;
    }
    return text;
}

}  // namespace tlh
