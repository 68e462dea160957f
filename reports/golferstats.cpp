// The statistics report laid out from its figures: the course block naming course, golfer,
// comparison and handicaps, the round lines, the statistics block and the all-courses summary.
#include "reports/golferstats.h"

#include <string>

#include "ui/numform.h"
#include "ui/prompts.h"

namespace tlh {

namespace {

// Lays a golfer's gathered figures out as fixed-width text and appends it to a Report.
// GolferStatisticsReport picks the path by form: the rounds listing runs a page loop with its own
// line count, while the other two forms print one run of lines and return. The handicap texts are
// split once for the course block and again for the summary. StatisticsBlockLines and
// AllCoursesSummaryLines only build strings and need no Report.
constexpr const char* kRoundHeading =
    "--Date--------------Front------------Out--------------Back-------------In-Total";
constexpr const char* kBlockHeading =
    "--------------------Front------------Out--------------Back-------------In-Total";
// As wide as the two headings above, 79 characters.
const std::string kRule(79, '-');

// The line count of a rounds-listing page: it starts at 10, a page is full when it passes 55,
// and statistics that would pass 38 go to a page of their own.
constexpr int kFirstRoundLine = 10;
// Counting from 10, the 46th round on a page brings the count to 56 and fills it.
constexpr int kRoundPageEnd = 55;
// With 28 rounds on the page the count is 38 and the statistics still follow on it; a 29th sends
// them to a new page. A change in the number of statistics lines calls for a new limit here.
constexpr int kStatisticsRoom = 38;

// The handicap texts split as the report labels them.
struct Handicaps {
    std::string all;
    std::string selected;
    std::string nines;
};

// Cuts at the first slash: "12.3/11.8" gives all "12.3" and selected "11.8". Without a slash the
// whole text becomes all and selected stays empty. The nines text loses its leading slash if it
// has one.
Handicaps SplitHandicaps(const GolferReportData& data) {
    const size_t slash = data.handicapText.find('/');
    Handicaps h;
    h.all = data.handicapText.substr(0, slash);
    h.selected = slash == std::string::npos ? "" : data.handicapText.substr(slash + 1);
    h.nines = data.nineHandicapText.starts_with("/") ? data.nineHandicapText.substr(1)
                                                     : data.nineHandicapText;
    return h;
}

std::string CompareLine(const std::string& compareTo) {
    // Any value other than "P" or "D", an empty one included, is shown as Bogey.
    const char* target = compareTo == "P" ? "Par" : compareTo == "D" ? "Double Bogey" : "Bogey";
    return std::string("Compare to:         ") + target;
}

void PrintCourseBlock(Report& report, const GolferReportData& data, const Handicaps& h) {
    PrintLine(report, "");
    PrintLine(report, AtColumn("Course:  " + data.courseName, 45, CompareLine(data.compareTo)));
    const std::string figures = "Par: " + PlainNumber(CoursePar(data.course, 1, 18)) +
                                "Rating: " + PlainNumber(static_cast<double>(data.course.rating)) +
                                "Slope: " + PlainNumber(data.course.slope);
    PrintLine(report,
              AtColumn(figures, 45, "Handicap, All: " + h.all + "   Selected: " + h.selected));
    PrintLine(report, AtColumn("Golfer:  " + data.golferName, 45, "Handicap, Nines: " + h.nines));
}

// A score of three positions, blank when 0 (a hole or nine not played).
std::string ScoreField(int value) {
    return value == 0 ? std::string(3, ' ') : FormatNumber("###", value);
}

// Builds the columns under kRoundHeading and adds up the nines along the way, since holes not
// played count 0. A round of nine fives on the front only shows 45, a blank back nine and a total
// of 45.
std::string RoundLine(const RoundRecord& round) {
    std::string line = round.date;
    int front = 0;
    int back = 0;
    for (size_t hole = 1; hole <= 9; ++hole) {
        line += ScoreField(round.scores[hole]);
        front += round.scores[hole];
    }
    line += "  " + ScoreField(front) + " ";
    for (size_t hole = 10; hole <= 18; ++hole) {
        line += ScoreField(round.scores[hole]);
        back += round.scores[hole];
    }
    return line + "  " + ScoreField(back) + "  " + FormatNumber("####", front + back);
}

// Used for the first page and each continuation page. Its lines are not counted as they print:
// kFirstRoundLine stands for them, so a line added here or in PrintCourseBlock must be matched
// there.
void PrintRoundsPageStart(Report& report, const std::string& title, const std::string& date,
                          const GolferReportData& data, const Handicaps& h) {
    PrintReportHeader(report, title, date);
    PrintCourseBlock(report, data, h);
    PrintLine(report, "");
    PrintLine(report, kRoundHeading);
}

// A per-hole best score: a hole never played shows blanks.
std::string BestField(int16_t value) {
    const std::string field = FormatHoleField("###", value);
    // The test is on the formatted text, so it depends on the three-position pattern above.
    return field == "999" ? std::string(3, ' ') : field;
}

// "Best:" and "Percent:" lines: nine holes, the nine's field, a blank, nine holes, the nine's
// field and the eighteen's.
template <typename HoleField>
std::string HoleLine(const std::string& label, const std::array<int16_t, 22>& values,
                     HoleField holeField) {
    // The label must be eight characters wide to keep the holes under the heading. Entries 1 to 18
    // are the holes; 19, 20 and 21 hold the front nine, the back nine and the eighteen, and these
    // do not go through holeField.
    std::string line = label;
    for (size_t hole = 1; hole <= 9; ++hole) {
        line += holeField(values[hole]);
    }
    line += FormatHoleField("#####", values[19]) + " ";
    for (size_t hole = 10; hole <= 18; ++hole) {
        line += holeField(values[hole]);
    }
    return line + FormatHoleField("#####", values[20]) + FormatHoleField("######", values[21]);
}

// Same columns as HoleLine, but the totals come from a separate array, averageScore, with 1 front,
// 2 back and 3 eighteen.
std::string AverageLine(const RoundStatistics& s) {
    std::string line = "Average:";
    for (size_t hole = 1; hole <= 9; ++hole) {
        line += FormatHoleField("###", s.holeAverage[hole]);
    }
    line += FormatNumber("#####", static_cast<double>(s.averageScore[1])) + " ";
    for (size_t hole = 10; hole <= 18; ++hole) {
        line += FormatHoleField("###", s.holeAverage[hole]);
    }
    return line + FormatNumber("#####", static_cast<double>(s.averageScore[2])) +
           FormatNumber("######", static_cast<double>(s.averageScore[3]));
}

std::string Figure(const std::string& pattern, float value) {
    return FormatNumber(pattern, static_cast<double>(value));
}

// A handicap of the summary: the number in the pattern, or "NA" after as many blanks.
std::string HandicapField(const std::string& text, const std::string& pattern, size_t blanks) {
    // The blanks must be the pattern's width less two, so that "NA" ends where the number would:
    // "###.#" is five wide and takes 3, "#####.#" is seven wide and takes 5.
    return text == "NA" ? std::string(blanks, ' ') + "NA"
                        : FormatNumber(pattern, NumericValue(text));
}

// The all-courses summary closes every form; only the all-courses form leaves out the block for
// the single course.
void PrintStatistics(Report& report, int16_t form, const GolferReportData& data) {
    if (form != kAllCoursesForm) {
        for (const std::string& line : StatisticsBlockLines(data.statistics)) {
            PrintLine(report, line);
        }
    }
    for (const std::string& line : AllCoursesSummaryLines(data)) {
        PrintLine(report, line);
    }
}

}  // namespace

// The order of the strings is the order on paper. PrintStatistics adds them one by one without
// counting, so the page limit kStatisticsRoom has to allow for their number.
std::vector<std::string> StatisticsBlockLines(const RoundStatistics& s) {
    const auto percent = [](int16_t value) { return FormatHoleField("###", value); };
    const auto typePercent = [&s](size_t type) {
        return FormatNumber("###", s.scoreTypePercent[type]);
    };
    return {
        kBlockHeading,
        AverageLine(s),
        HoleLine("Best:   ", s.bestHole, BestField),
        HoleLine("Percent:", s.targetPercent, percent),
        kRule,
        "Avg. Deviation: Front Nine: " + Figure("###.#", s.averageDeviation[1]) +
            "     Back Nine:  " + Figure("###.#", s.averageDeviation[2]) +
            "     Total:  " + Figure("####.#", s.averageDeviation[3]),
        "   Performance:    Par 3's:  " + Figure("##.#", s.parTypeAverage[1]) +
            "       Par 4's:   " + Figure("##.#", s.parTypeAverage[2]) +
            "   Par 5's:    " + Figure("##.#", s.parTypeAverage[3]),
        kRule,
        "Percent: Eagles:" + typePercent(1) + "  Birdies:" + typePercent(2) +
            "  Pars:" + typePercent(3) + "  Bogeys:" + typePercent(4) +
            "  Doubles:" + typePercent(5) + " Triples:" + typePercent(6),
        kRule,
    };
}

// Table row 1 holds the averages against par, row 2 the par 3, 4 and 5 performance and row 3 the
// deviations, so the rows print in the order 1, 3, 2. Score type 7, the others, is not printed, so
// the percentages shown can add up to less than 100.
std::vector<std::string> AllCoursesSummaryLines(const GolferReportData& data) {
    const CourseSummaryTableType& t = data.summary;
    const Handicaps h = SplitHandicaps(data);
    const auto typePercent = [&data](size_t type) {
        return Figure("###", data.typePercents[type]);
    };
    std::string name = data.golferName;
    // Drops the padding of the name. For an all-blank name the search returns npos, and npos + 1
    // wraps to 0, so the whole name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return {
        "",
        "Summary including all courses for: " + name,
        kRule,
        "Average +- Par: Front Nine: " + Figure("###.#     ", t[1][1]) +
            "Back Nine: " + Figure("####.#  ", t[1][2]) + "Eighteen:  " + Figure("####.#", t[1][3]),
        "Avg. Deviation: Front Nine:" + Figure("####.#     ", t[3][1]) +
            "Back Nine: " + Figure("####.#  ", t[3][2]) + "Eighteen:  " + Figure("####.#", t[3][3]),
        "   Performance:    Par 3's: " + Figure("###.#  ", t[2][1]) + "     Par 4's: " +
            Figure("####.# ", t[2][2]) + "  Par 5's:  " + Figure("####.#", t[2][3]),
        "      Handicap:        All: " + HandicapField(h.all, "###.#", 3) +
            "      Selected:" + HandicapField(h.selected, "#####.#", 5) +
            " Nine Hole:  " + HandicapField(h.nines, "####.#", 4),
        "Percent:Eagles: " + typePercent(1) + "  Birdies:" + typePercent(2) +
            "  Pars:" + typePercent(3) + "  Bogeys:" + typePercent(4) +
            "  Doubles:" + typePercent(5) + " Triples:" + typePercent(6),
        kRule,
    };
}

Report GolferStatisticsReport(int16_t form, const std::string& title, const std::string& date,
                              const GolferReportData& data) {
    Report report;
    const Handicaps h = SplitHandicaps(data);
    PrintLine(report, "");
    if (form != kRoundsListingForm) {
        PrintReportHeader(report, title, date);
        if (form == kCourseSummaryForm) {
            PrintCourseBlock(report, data, h);
        }
        PrintStatistics(report, form, data);
        // These forms end here without a form feed, which lets the caller put more on the same
        // page.
        return report;
    }
    PrintRoundsPageStart(report, title, date, data, h);
    int line = kFirstRoundLine;
    for (const RoundRecord& round : data.rounds) {
        PrintLine(report, RoundLine(round));
        // The break comes right after the round that fills the page, even if it was the last one.
        // Exactly 46 rounds therefore open a second page with course block and heading but no
        // round lines, and the statistics follow there because the count is back at 10.
        if (++line > kRoundPageEnd) {
            PrintFormFeed(report);
            PrintRoundsPageStart(report, title, date, data, h);
            line = kFirstRoundLine;
        }
    }
    PrintLine(report, "");
    if (line > kStatisticsRoom) {
        PrintFormFeed(report);
        // The separate statistics page gets the report header only, without the course block or
        // the round heading.
        PrintReportHeader(report, title, date);
    }
    PrintStatistics(report, form, data);
    PrintFormFeed(report);
    return report;
}

}  // namespace tlh
