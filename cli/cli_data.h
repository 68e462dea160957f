// The golf of the data directory as the command-line commands see it: the two lists, each
// golfer's rounds and the defaults, read whole without creating or changing any file (the
// screens may be running). Also the names of the commands' text: matching a name typed on the
// command line, and listing the choices.
#pragma once

#include <cstdint>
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
// default.dft gives the defaults, as it does at start-up.
bool ReadGolfData(GolfData& data, std::string& error);

// The golfer's whole record: the history and the round file's rounds together, in the calendar
// order (a round of the history before a round of the round file of the same date).
std::vector<RoundRecord> WholeRecord(const GolfData& data, size_t golfer);

// Whether an earlier golfer of the list has the golfer's round file: the rounds then belong
// to that golfer for export and import.
bool SharesRoundFile(const GolfData& data, size_t golfer);

// A name typed on the command line or read from a file (UTF-8) in the form the tables hold it:
// code page 437, blanks at either end dropped, a..z capitalised, filled to 20. False when it is
// blank, longer than 20 characters, or holds a character code page 437 lacks, a control
// character or a double quote (which the selection file cannot hold).
bool NormaliseName(std::string_view utf8, std::string& name);
// Why NormaliseName refuses the text ("" when it does not): "no name", "longer than 20
// characters", "a character the program cannot store".
std::string NameTrouble(std::string_view utf8);

// The listed name the typed one means, without regard to case and surrounding blanks: the name
// equal to it, else the only name that begins with it (ROBIN for ROBIN FRIEND).
struct NameFound {
    int place = -1;             // in the list; -1 when none or several
    std::vector<size_t> begun;  // the places of the names it begins, when several do
};
NameFound FindCourse(const GolfData& data, std::string_view typed);
NameFound FindGolfer(const GolfData& data, std::string_view typed);

// Why the typed name found no place, for a usage error: "no golfer "CARL" is listed (golfers:
// ANN, BOB)", or "golfer "ann" could be ANN LEE or ANNA BELL: give more of the name".
std::string CourseUnfound(const GolfData& data, std::string_view typed, const NameFound& found);
std::string GolferUnfound(const GolfData& data, std::string_view typed, const NameFound& found);

// The names of a list for a message, trimmed, UTF-8: "golfers: ANN, BOB" for a short list
// (or "golfers: none"); for a longer one the five nearest the typed name, "the closest: ANN,
// ANNA, ...; tallyholm list golfers lists all 96" (without a typed name, the first five).
std::string CourseChoices(const GolfData& data, std::string_view typed = {});
std::string GolferChoices(const GolfData& data, std::string_view typed = {});

// A name of the tables as the user reads it: trailing blanks dropped, UTF-8.
std::string NameText(std::string_view cp437);

// A round-file field as the file is named on disk: "ANN     .GLF" is ANN.GLF. UTF-8.
std::string RoundFileText(std::string_view field);

// Whether a file of the data directory is there, readable or not.
bool DataFileThere(const std::string& name);

}  // namespace tlh
