// A DOS database carried over with rounds from both sides of 2000: its reports and its export
// run in the calendar order, a default.dft with the DOS window "80-01-01" to "99-12-31" admits
// every round, and the round file keeps its bytes as long as nothing is written.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/cli_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;

const std::string kDosDefaults =
    "\"Fairways\",\"Proximity\",\"Putts\",\"Trouble\",\"BadChips\",\"Penalties\",\"Y\",\"Y\","
    "\"0\",\"Y\",\"Y\",\"B\",\"80-01-01\",\"99-12-31\",\"\"\r\n";

class DatesAcross2000Test : public HeadlessTest {
protected:
    DatesAcross2000Test() {
        data.Write("Course.lst", CourseBytes("RIVER"));
        data.Write("Golfer.lst", GolferBytes("ANN", "ANN     .GLF"));
        data.Write("default.dft", kDosDefaults);
        data.Write("ANN.GLF", kDosOrder);
    }

    // The text order of the dates, as the DOS program kept the file: 2002 and 2024 first.
    const std::string kDosOrder = RoundBytes("RIVER", "02-05-01", "ANN", 4) +
                                  RoundBytes("RIVER", "24-05-01", "ANN", 3) +
                                  RoundBytes("RIVER", "98-05-01", "ANN", 6);
};

// The dates in the order a text names them, each once.
std::vector<std::string> DatesIn(const std::string& text) {
    std::vector<std::string> dates;
    for (const std::string date : {"98-05-01", "02-05-01", "24-05-01"}) {
        const size_t at = text.find(date);
        if (at == std::string::npos) {
            continue;
        }
        size_t place = 0;
        while (place < dates.size() && text.find(dates[place]) < at) {
            ++place;
        }
        dates.insert(dates.begin() + static_cast<std::ptrdiff_t>(place), date);
    }
    return dates;
}

TEST_F(DatesAcross2000Test, ShouldReportAndExportEveryRoundOldestFirst) {
    const std::vector<std::string> calendar = {"98-05-01", "02-05-01", "24-05-01"};
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"report", "All Rounds", "--golfer", "ann", "--course", "river"},
          std::vector<std::string>{"export", "--only", "rounds"}}) {
        SCOPED_TRACE(args[0]);
        const CommandRun run = RunLine(args, data);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(DatesIn(run.out), calendar) << run.out;
    }
    EXPECT_EQ(data.Read("ANN.GLF"), kDosOrder);
}

// Scores of 4 + h % 3, 3 + h % 3 and 6 + h % 3 over the 18 holes h give totals of 90 (2002), 72
// (2024) and 126 (1998). Inside the DOS window all three count, an average of 96; were the
// dates compared as text, the window would hold the 1998 round alone.
TEST_F(DatesAcross2000Test, ShouldCountTheRoundsOfThisCenturyInsideTheDosWindow) {
    const CommandRun run =
        RunLine({"report", "Rounds Summary", "--golfer", "ann", "--course", "river"}, data);
    EXPECT_EQ(run.status, 0) << run.err;
    const size_t average = run.out.find("Average:");
    ASSERT_NE(average, std::string::npos) << run.out;
    const std::string line = run.out.substr(average, run.out.find('\n', average) - average);
    EXPECT_EQ(line.substr(line.size() - 6), "    96") << line;
}

// An import writes the golfer's whole file anew, every round in its calendar place: one of 1997
// before the carried-over 1998, one of 2010 between 2002 and 2024.
TEST_F(DatesAcross2000Test, ShouldImportRoundsIntoTheirPlaceInTheCalendar) {
    const std::string scores = "5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,0,0,0,0,0,0\n";
    data.Write("r.csv", kRoundsHeader + "ANN,RIVER,,2010-06-01,18,N," + scores +
                            "ANN,RIVER,97-06-01,,18,N," + scores);
    const CommandRun run = RunLine({"import", data.File("r.csv")}, data);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string file = data.Read("ANN.GLF");
    ASSERT_EQ(file.size(), 5 * kRoundRecordSize);
    std::vector<std::string> dates;
    for (size_t at = 0; at < file.size(); at += kRoundRecordSize) {
        dates.push_back(DecodeRoundRecord(file.substr(at)).date);
    }
    EXPECT_EQ(dates, (std::vector<std::string>{"97-06-01", "98-05-01", "02-05-01", "10-06-01",
                                               "24-05-01"}));
}

}  // namespace
}  // namespace tlh
