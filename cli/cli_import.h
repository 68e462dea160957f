// The import: rows of courses.csv, golfers.csv and rounds.csv checked against the golf of the
// data directory and against each other, then written all together or not at all.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_data.h"
#include "cli/cli_formats.h"

namespace tlh {

// A rounds.csv of the largest database is about a megabyte; a file this large is no export.
inline constexpr size_t kMostImportBytes = size_t{64} * 1024 * 1024;

// A file of the import: UTF-8 text in the export's form, whose header row says which file it
// is. Its rows are read one at a time as they are checked, from the file at `path`, or from
// `bytes` when no path is given.
struct ImportFile {
    std::string name;       // as the user gave it, for the messages
    std::string bytes;      // the text itself, for a caller that holds it
    std::string path = {};  // none: `bytes` holds the text
};

// One data file to replace, in the order the import writes them.
struct PlannedWrite {
    std::string file;                  // the DOS name: "Course.lst", "Golfer.lst", "ANN     .GLF"
    std::optional<std::string> bytes;  // none: the file goes (a history the round file took back)
};

// What a replacing import does to one kind: the courses and golfers by name, the rounds as
// "GOLFER yy-mm-dd" (UTF-8), each list in the order of the lists, golfer by golfer for rounds.
// A course or golfer is changed when a field other than its name is; a round when its golfer,
// course and date stay and its holes, scores or counters do not.
struct KindChanges {
    std::vector<std::string> added;
    std::vector<std::string> changed;
    std::vector<std::string> removed;
};

struct ImportPlan {
    // Why each refused row was refused ("rounds.csv line 7: no course FOO is listed"), and
    // what is wrong with a file that cannot be read as a whole. Any refusal stops the import.
    std::vector<std::string> refusals;
    int courses = 0;  // what the import adds (a replacing import: the rows it takes)
    int golfers = 0;
    int rounds = 0;
    // What a replacing import adds, changes and removes, by CsvKind; empty lists for an import
    // that only adds.
    std::array<KindChanges, 3> changes;
    // Course.lst first, then Course.hcp (the new courses' stroke indexes), the round files of
    // new golfers, the round files that get rounds, each followed by its history file when the
    // golfer's record passes 99 rounds (or by the history's removal when it no longer does),
    // and Golfer.lst last. All of them are one change.
    std::vector<PlannedWrite> writes;
};

// Checks every row of the files, courses first, then golfers, then rounds, whatever the order
// given. New entries take their sorted places as the screens store them: after any entry of an
// equal key, so rounds of one date keep the order of the file. `fileThere` tells whether a data
// file of that name is on the disk already (a new golfer's round file must not be). Pure but
// for `fileThere` and the files it reads.
//
// The reading stops at the first row past the course or golfer list's limit, and after 20
// refusals, as nothing is imported then anyway: `stopped` says where, when rows or files were
// left unread ("golfers.csv: stopped reading at line 22 after 20 refused rows"), else "". A
// row longer than any row of an export, and a file of 64 MiB or more, are refused without
// being held.
ImportPlan PlanImport(const GolfData& data, const std::vector<ImportFile>& files,
                      const std::function<bool(const std::string&)>& fileThere,
                      std::string& stopped);
ImportPlan PlanImport(const GolfData& data, const std::vector<ImportFile>& files,
                      const std::function<bool(const std::string&)>& fileThere);

// The import in place of what is stored: for each kind a file is given of, the data directory
// ends holding exactly the rows of its files. The course list becomes the courses' rows, and
// Course.hcp their stroke indexes alone (no file when none has one); the golfer list becomes
// the golfers' rows, a golfer left out losing his round file and history file, his rounds with
// him; with rounds.csv every golfer's whole record becomes his rows, none for a golfer it does
// not name. A kind not given stays as it is, a golfer kept keeping his rounds. The rows are
// checked as an import that adds checks them, against each other in place of what was listed;
// the same round twice is taken twice, as the record held it. A course left out that rounds
// kept still name is refused. The writes are only of the files that change, deletions among
// them.
ImportPlan PlanReplace(const GolfData& data, const std::vector<ImportFile>& files,
                       const std::function<bool(const std::string&)>& fileThere,
                       std::string& stopped);

// Makes the planned writes on the active machine as one change of the data directory: every
// file is new, or (after a failure or a kill) every file is old. False, with `error` saying
// what failed: "nothing was imported: ..." when nothing changed, "the import is not finished:
// ..." when the change could not be made to its end, which the next claim of the directory
// then does.
bool ApplyImport(const std::vector<PlannedWrite>& writes, std::string& error);

}  // namespace tlh
