// The import: rows of courses.csv, golfers.csv and rounds.csv checked against the golf of the
// data directory and against each other, then written all together or not at all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/cli_data.h"

namespace tlh {

struct ImportFile {
    std::string name;   // as the user gave it, for the messages
    std::string bytes;  // UTF-8 text in the export's form; the header row says which file
};

// One data file to replace, in the order the import writes them.
struct PlannedWrite {
    std::string file;  // the DOS name: "Course.lst", "Golfer.lst", "ANN     .GLF"
    std::string bytes;
};

struct ImportPlan {
    // Why each refused row was refused ("rounds.csv line 7: no course FOO is listed"), and
    // what is wrong with a file that cannot be read as a whole. Any refusal stops the import.
    std::vector<std::string> refusals;
    int courses = 0;  // what the import adds
    int golfers = 0;
    int rounds = 0;
    // Course.lst first, then Course.hcp (the new courses' stroke indexes), the round files of
    // new golfers, the round files that get rounds, and Golfer.lst last: a list never names
    // what is not yet on the disk.
    std::vector<PlannedWrite> writes;
};

// Checks every row of the files, courses first, then golfers, then rounds, whatever the order
// given. New entries take their sorted places as the screens store them: after any entry of an
// equal key, so rounds of one date keep the order of the file. `fileThere` tells whether a data
// file of that name is on the disk already (a new golfer's round file must not be). Pure but
// for `fileThere`.
ImportPlan PlanImport(const GolfData& data, const std::vector<ImportFile>& files,
                      const std::function<bool(const std::string&)>& fileThere);

// Makes the planned writes on the active machine, each file replaced whole. When one fails,
// the files written before it get their old bytes back (a new file is deleted), so the data
// directory holds what it held. False, with `error` saying what failed ("nothing was
// imported: ...") and which files could not be put back ("the import stopped part way: ...").
bool ApplyImport(const std::vector<PlannedWrite>& writes, std::string& error);

}  // namespace tlh
