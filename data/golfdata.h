// The golf of the data directory as the commands and the web page see it: the two lists, each
// golfer's rounds and history, the defaults, the selection and the stroke indexes, read whole
// without creating or changing any file (the screens may be running). No state.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/files.h"
#include "data/records.h"
#include "data/strokeindex.h"

namespace tlh {

struct GolfData {
    std::vector<CourseRecord> courses;  // in list order, names normalised as the loaders do
    std::vector<GolferRecord> golfers;
    // Each golfer's rounds, by the golfer's place in `golfers`: all of the golfer's round
    // file, as the screens load it. Two golfers may share one file (by a hand edit only).
    std::vector<std::vector<RoundRecord>> rounds;
    // Each golfer's history file (data/history.h) by the same places: the rounds moved out of
    // the round file, oldest first; empty when there is none.
    std::vector<std::vector<RoundRecord>> history;
    ProgramSettings defaults = DefaultProgramSettings();
    std::string selectedGolfer;  // the names Select.dft holds (20 characters), or blanks
    std::string selectedCourse;
    // Course.hcp as it stands (empty when there is none), and its usable lines.
    std::string strokeIndexBytes;
    StrokeIndexList strokeIndexes;
    // What is wrong with a Course.hcp that is there but cannot be read ("Course.hcp: ..."),
    // or "" when it was read or is not there. The commands then go on without its stroke
    // indexes (bytes and lines empty), and it must not be written over.
    std::string strokeIndexTrouble;
};

// Reads the data directory of the active machine, never half of a change of several files
// (ReadBetweenChanges: a change in progress is waited for a few seconds; one cut short by a
// kill, or one that takes longer, is an error). A list or round file that is missing holds
// nothing. False, with `error` naming the file and what is wrong with it, for a file that
// cannot be read, ends in part of a record or holds more than its table may, and for a golfer
// whose round-file name this program may not open. A Course.hcp that cannot be read or is
// longer than the program reads leaves the stroke indexes out and says why in
// `strokeIndexTrouble`: the rest of the golf is no less readable for it. A damaged
// default.dft gives the defaults, as it does at start-up. With `onlyGolfer` (a name as
// NameText writes it) only that golfer's round and history files are read, the others' rounds
// left empty: a page of one golfer reads no more than it shows.
bool ReadGolfData(GolfData& data, std::string& error, std::string_view onlyGolfer = {});

// The golfer's whole record: the history and the round file's rounds together, in the calendar
// order (a round of the history before a round of the round file of the same date).
std::vector<RoundRecord> WholeRecord(const GolfData& data, size_t golfer);

// Whether an earlier golfer of the list has the golfer's round file: the rounds then belong
// to that golfer for export and import.
bool SharesRoundFile(const GolfData& data, size_t golfer);

// Puts the golf into the tables and the selection as the start-up load does, the golfer and
// the course by their places in the lists (-1: the ones Select.dft names), and the golfer's
// rounds into the round table.
void LoadGolfTables(const GolfData& data, int golfer, int course);

// The whole record of the golfer the selection names once LoadGolfTables has filled the
// tables; empty when no golfer is selected.
std::vector<RoundRecord> SelectedWholeRecord(const GolfData& data);

// A name of the tables as the user reads it: trailing blanks dropped, UTF-8.
std::string NameText(std::string_view cp437);

// A round-file field as the file is named on disk: "ANN     .GLF" is ANN.GLF. UTF-8.
std::string RoundFileText(std::string_view field);

}  // namespace tlh
