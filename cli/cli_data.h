// The names of the commands' text: matching a name typed on the command line, and listing the
// choices, over the golf of the data directory as data/golfdata.h reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/golfdata.h"

namespace tlh {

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

// Whether a file of the data directory is there, readable or not.
bool DataFileThere(const std::string& name);

}  // namespace tlh
