// A small golf database on disk for the command-line tests, and a way to run a command line
// over it as the program runs one: two courses (one of nine holes whose name needs quoting in
// a CSV file and holds a letter beyond ASCII), two golfers, one round.
#pragma once

#include <string>
#include <vector>

#include "cli/cli.h"
#include "tests/data/record_bytes.h"

namespace tlh::testing {

inline const std::string kNinePars = Words({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4});
// "PINE, ÖSTRA" in code page 437.
inline const std::string kPineName = "PINE, \x99STRA";

inline void WriteSmallGolf(const TempDir& dir) {
    dir.Write("Course.lst", CourseBytes(kPineName, kNinePars, kRating725, 131, 9) +
                                CourseBytes("RIVER", kEighteenPars, kRating680, 120, 18));
    dir.Write("Golfer.lst",
              GolferBytes("ANN", "ANN     .GLF") + GolferBytes("BOB", "BOB     .GLF"));
    dir.Write("ANN.GLF", RoundBytes("RIVER", "26-05-01", "ANN"));
    dir.Write("BOB.GLF", "");
}

// The small database as export writes it; neither course has a stroke index.
inline const std::string kCoursesCsvHeader =
    "course,holes,par1,par2,par3,par4,par5,par6,par7,par8,par9,par10,par11,par12,par13,par14,"
    "par15,par16,par17,par18,rating,slope,si1,si2,si3,si4,si5,si6,si7,si8,si9,si10,si11,si12,"
    "si13,si14,si15,si16,si17,si18\n";
inline const std::string kCoursesCsv =
    kCoursesCsvHeader +
    "\"PINE, ÖSTRA\",9,4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4,72.5,131,,,,,,,,,,,,,,,,,,\n"
    "RIVER,18,4,4,3,4,5,4,3,4,5,4,4,3,4,5,4,3,4,5,68,120,,,,,,,,,,,,,,,,,,\n";
inline const std::string kGolfersCsv = "golfer,round_file\nANN,ANN.GLF\nBOB,BOB.GLF\n";
inline const std::string kRoundsHeader =
    "golfer,course,date,iso_date,holes,nine,hole1,hole2,hole3,hole4,hole5,hole6,hole7,hole8,"
    "hole9,hole10,hole11,hole12,hole13,hole14,hole15,hole16,hole17,hole18,Fairways,Proximity,"
    "Putts,Trouble,BadChips,Penalties\n";
// The header an export writes: the one above, which older exports wrote and the import still
// takes, with the column of where each round is kept.
inline const std::string kExportedRoundsHeader =
    kRoundsHeader.substr(0, kRoundsHeader.size() - 1) + ",kept\n";
inline const std::string kRoundsCsv =
    kExportedRoundsHeader +
    "ANN,RIVER,26-05-01,2026-05-01,18,N,6,7,5,6,7,5,6,7,5,6,7,5,6,7,5,6,7,5,"
    "2,1,30,0,1,0,round file\n";

struct CommandRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs the command line as the program does, on the directory as its data directory.
inline CommandRun RunLine(std::vector<std::string> args, const TempDir& dir) {
    PlatformConfig config;
    config.dataDirectory = dir.Path().string();
    CommandOutput output;
    const int status = RunCommandLine(args, config, output);
    return {status, output.out, output.err};
}

}  // namespace tlh::testing
