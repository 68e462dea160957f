// The reports, declared once: a row each with its name, its Print menu item and hot key, its
// description, what it needs selected, and the function that builds its text. The Print menu,
// `report --list` and `report` read the table.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "reports/report.h"
#include "stats/rankings.h"

namespace tlh {

// What a report needs selected before it can be built.
enum class ReportNeeds : uint8_t { Nothing, Golfer, Course, GolferAndCourse };

// How far a run over every golfer or course has got, for whoever shows it: the Print menu
// opens a small window for it, the command line shows nothing.
class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    virtual void Begin() = 0;
    virtual void Step(const std::string& what, int16_t done, int16_t total) = 0;
    virtual void End() = 0;
};

// What a report is built from besides the tables, which hold the golf and the selection.
struct ReportRequest {
    std::string date;                    // "mm-dd-yyyy", for the header's "Printed On:"
    int16_t rankedBy = kUnsorted;        // the rankings' sort criterion, 1 to 8
    ReportProgress* progress = nullptr;  // none: the run goes unseen
};

// A report's text (code page 437, "\n" line ends, as the printer's paper shows it), or instead
// the notice the Print menu shows when the selection holds nothing to report.
struct BuiltReport {
    Report report;
    const char* notice = nullptr;
};

using ReportBuilder = BuiltReport (*)(const ReportRequest& request);

struct ReportEntry {
    const char* name;         // as report --list shows it and the command takes it
    const char* menuText;     // the Print menu's item, which the command takes too
    char hotKey;              // the item's hot key: a capital, or a control code typed with Ctrl
    const char* description;  // the item's description on the status line
    ReportNeeds needs;
    bool onPrintMenu;  // false for a report printed elsewhere (the golfer rankings)
    bool freshRounds;  // the selected golfer's round file is read again before it is built
    ReportBuilder build;
};

// Every report, in the order of the Print menu.
std::span<const ReportEntry> ReportTable();

// Reads the selected golfer's round file into the round table again, as a report that wants
// its rounds afresh needs before it is built.
void ReadSelectedRoundsAfresh();

}  // namespace tlh
