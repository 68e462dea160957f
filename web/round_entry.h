// Rounds entered on the web page: the round form, its script and its stylesheet, and the
// page's one way in, POST /api/rounds, which checks a round as the screens' entry checks it
// and stores it through the data layer's add-round service, its id in the same change, while
// it holds the data directory for that moment only. No state outside a request.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/files.h"
#include "data/records.h"
#include "web/site.h"

namespace tlh {

inline constexpr std::string_view kRoundFormPath = "/round";
inline constexpr std::string_view kRoundScriptPath = "/round.js";
inline constexpr std::string_view kRoundStylePath = "/round.css";
inline constexpr std::string_view kRoundsPath = "/api/rounds";

// The answer (409) while the screens or an import hold the data directory.
inline constexpr std::string_view kDirectoryHeld =
    "Tallyholm is open on the computer; the round is kept here and sent when it closes";
// What a golfer at 99 rounds is asked, as the screens ask it.
inline constexpr std::string_view kMoveOldestQuestion =
    "99 Rounds Stored - Move Oldest to History?";

// The pages given, with the round form, its script and stylesheet, and the rounds sent.
PageHandler WithRoundEntry(PageHandler pages);

// What the form offers and the checks need: the used records of the two lists and the
// defaults (the counters' names, whether a nine's counters are doubled), read between changes
// without creating a file. False, with `error`, when they cannot be read.
struct RoundLists {
    std::vector<CourseRecord> courses;
    std::vector<GolferRecord> golfers;
    ProgramSettings defaults = DefaultProgramSettings();
};
bool ReadRoundLists(RoundLists& lists, std::string& error);

// The round form's page, with today's date ("yy-mm-dd") in its date field.
std::string RoundFormHtml(const RoundLists& lists, std::string_view today);
// The form's script and stylesheet.
std::string_view RoundFormScript();
std::string_view RoundFormStyle();

}  // namespace tlh
