// The working state of an import, which the adding import (cli/cli_import.cpp) and the
// replacing one (cli/cli_replace.cpp) share: the golf as it will be, the plan, and what the
// rows took. For those two files only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_data.h"
#include "cli/cli_formats.h"
#include "cli/cli_import.h"
#include "data/strokeindex.h"

namespace tlh::importing {

// The most refusals an import gathers before it reads no further: enough to mend the files
// by, and a file of junk costs no more than that.
constexpr size_t kMostRefusals = 20;

// The rounds' rows of one golfer that say where each is kept, as they were read: the history's
// rounds, the round file's count, and the newest history round and oldest round-file round
// with their lines, which every later row is checked against.
struct KeptRows {
    std::vector<RoundRecord> history = {};
    size_t roundFileRounds = 0;
    RoundRecord newestInHistory = {};
    int newestLine = 0;
    RoundRecord oldestInRoundFile = {};
    int oldestLine = 0;
};

// The golf of one import as it will be once every accepted row is in, and what was taken.
struct ImportState {
    GolfData golf;
    // Whether a data file is there for the checks of a new golfer's files; a replacing import
    // does not count the files of the golfers listed before, which it writes or deletes.
    const std::function<bool(const std::string&)>& fileThere;
    ImportPlan plan = {};
    std::map<std::string, int> addedAt = {};  // "course NAME", "golfer NAME", "file F" -> line
    std::set<std::string> newFiles = {};      // round-file fields of the golfers the import adds
    std::set<std::string> grownFiles = {};    // round-file fields that get rounds
    bool strokeIndexesChanged = false;        // golf.strokeIndexBytes is to be written
    std::set<std::string> historyFiles = {};  // round-file fields whose history holds rounds
    // The rows with the kept column, by golfer; and, once every row is in, the golfers whose
    // record is placed by it, with their round files' counts (the others by the rule).
    std::map<std::string, KeptRows> keptRows = {};
    std::map<std::string, size_t> roundFileRounds = {};
    // Of an import that adds: each golfer's rounds stored before it, by RoundKey.
    std::map<std::string, std::set<std::string>> storedRounds = {};
    // Of a replacing import: the golf before it, the kinds given, the courses file that names
    // a course left out, and each course's stroke index as its row gives it.
    const GolfData* before = nullptr;
    std::set<CsvKind> given = {};
    std::string coursesFile = {};
    std::map<std::string, std::optional<StrokeIndex>> strokeIndexOf = {};
    const std::function<bool(const std::string&)>* diskThere = nullptr;  // every file counted
};

inline void Refuse(ImportState& state, const std::string& where, const std::string& why) {
    state.plan.refusals.push_back(where + ": " + why);
}

template <typename Record, typename Encode>
std::string Encoded(const std::vector<Record>& records, Encode encode) {
    std::string bytes;
    for (const Record& record : records) {
        bytes += encode(record);
    }
    return bytes;
}

// Defined with the adding import, used by both.
std::string Quoted(std::string_view text);
// What a round holds that the rounds' rows hold: not the golfer field, nor whether counters
// were entered (a row of counters all 0 says nothing of it).
std::string RoundKey(RoundRecord round);
int FindListed(const GolfData& golf, const std::string& name, bool course);
void TakeWholeRecords(ImportState& state);
void CheckFiles(ImportState& state, const std::vector<ImportFile>& files, std::string& stopped);
void PlanRecordWrites(ImportState& state, size_t g, bool historyThere);

}  // namespace tlh::importing
