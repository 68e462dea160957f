// Picking, deleting and modifying a round of the selected golfer. Works on RoundTable and the
// golfer's round file; the round being edited is a working copy until the user confirms it.
#include "entry/rounds_modify.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/checks.h"
#include "data/files.h"
#include "data/rounds.h"
#include "data/rules.h"
#include "entry/rounds_add.h"
#include "platform/keycodes.h"
#include "platform/strip.h"
#include "ui/gtnwstg.h"
#include "ui/help.h"
#include "ui/numform.h"
#include "ui/picklist.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// F1 in the form's fields opens "Selecting & Deleting".
constexpr int16_t kSelectingTopic = 17;

// The modify window's top-left corner: window positions are relative to it.
constexpr int16_t kModifyTop = 5;
constexpr int16_t kModifyLeft = 20;
// Both nines take every digit: a 10 on a back-nine hole can be typed as well as on the front.
constexpr const char* kScoreSet = "1234567890 ";

// One nine of the window: its holes, the screen row of its fields and where hole h's field
// starts (column colBase + 3h).
struct NineRow {
    int16_t firstHole;
    int16_t screenRow;
    int16_t colBase;
};

constexpr NineRow kFrontRow{1, 7, 33};
constexpr NineRow kBackRow{10, 8, 6};

// The round as the user edits it, with which nines it shows.
struct RoundEdit {
    std::string date;
    std::array<int16_t, 20> scores{};
    std::array<int16_t, kCounters + 1> statistics{};
    int16_t statisticsPresent = 0;
    bool showFront = true;
    bool showBack = true;
    bool operator==(const RoundEdit&) const = default;
};

// Esc in a field after a field before it was changed: the change is dropped only when the
// user says so; Enter, Esc and No go back to the field. An unchanged round closes at once.
bool DropChange(const RoundEdit& edit, const RoundEdit& original) {
    return edit == original || AskAnswer("Abandon This Round? (yes/No)", "NY") == "Y";
}

// Writes at a screen position inside the modify window, in the window's colours.
void PrintAt(int16_t screenRow, int16_t screenCol, const std::string& text) {
    WindowPrint(static_cast<int16_t>(screenRow - kModifyTop),
                static_cast<int16_t>(screenCol - kModifyLeft), text);
}

int16_t HoleCol(const NineRow& nine, int16_t hole) {
    return static_cast<int16_t>(nine.colBase + 3 * hole);
}

int16_t CounterRow(int16_t counter) {
    return static_cast<int16_t>(counter + 9);
}

std::string Fitted(std::string text, int16_t width) {
    FitText(text, width);
    return text;
}

// 2 blanks, course, 2 blanks, date, a blank, the total strokes, 4 blanks, the holes, 2 blanks.
std::string RoundLine(const RoundRecord& round) {
    int total = 0;
    for (size_t hole = 1; hole <= 18; ++hole) {
        total += round.scores[hole];
    }
    return "  " + round.course + "  " + round.date + " " + FormatNumber("####", total) + "    " +
           FormatNumber("##", round.holes) + "  ";
}

RoundEdit WorkingCopy(const RoundRecord& round) {
    RoundEdit edit;
    edit.date = round.date;
    edit.scores = round.scores;
    edit.statistics = round.statistics;
    edit.statisticsPresent = round.statisticsPresent;
    // A nine-hole round shows only the nine it was played on.
    edit.showFront = round.holes != 9 || round.nine == "F";
    edit.showBack = round.holes != 9 || round.nine == "B";
    return edit;
}

void DrawModifyWindow(const RoundEdit& edit) {
    OpenWindow(kModifyTop, kModifyLeft, 12, 44, ColourAttribute(0, 7), 2, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Modify Rounds"));
    WindowPrint(1, 2, " Round Date:");
    WindowPrint(2, 2, " Front Nine:");
    WindowPrint(3, 2, "  Back Nine:");
    WindowPrint(4, 1, std::string(42, '\xC4'));
    WindowPrint(1, 16, edit.date);
    for (const NineRow& nine : {kFrontRow, kBackRow}) {
        if (nine.firstHole == 1 ? edit.showFront : edit.showBack) {
            for (int16_t hole = nine.firstHole; hole < nine.firstHole + 9; ++hole) {
                PrintAt(nine.screenRow, HoleCol(nine, hole),
                        NumberText(edit.scores[static_cast<size_t>(hole)]));
            }
        }
    }
    for (int16_t i = 1; i <= kCounters; ++i) {
        WindowPrint(static_cast<int16_t>(i + 4), 3, StatisticLabel(i));
        PrintAt(CounterRow(i), 35, NumberText(edit.statistics[static_cast<size_t>(i)]));
    }
}

// False on Esc. The date the round was stored with passes as it is, whatever it is.
bool EditDate(RoundEdit& edit, const RoundEdit& original) {
    if (!EditRoundDate(6, 36, edit.date, original.date,
                       [&] { return DropChange(edit, original); })) {
        return false;
    }
    WindowPrint(1, 16, edit.date);
    return true;
}

// The holes of one nine, each edited until its value is above 0; false on Esc. Shift+Tab goes
// back one hole, but not past the nine's first.
bool EditNine(const NineRow& nine, RoundEdit& edit, const RoundEdit& original) {
    int16_t hole = nine.firstHole;
    while (hole < nine.firstHole + 9) {
        const int16_t col = HoleCol(nine, hole);
        int16_t& score = edit.scores[static_cast<size_t>(hole)];
        std::string text = NumberText(score);
        std::string accepted;
        int16_t exitKey = 0;
        EditLine(nine.screenRow, col, 7, 0, text, kScoreWidth, exitKey, kScoreSet, accepted);
        if (exitKey == Ascii::Esc) {
            if (DropChange(edit, original)) {
                return false;
            }
            continue;
        }
        if (exitKey == Scan::ShiftTab) {
            if (hole > nine.firstHole) {
                PrintAt(nine.screenRow, col, text);
                --hole;
            }
            continue;
        }
        const int16_t value = RoundedValue(text);
        if (TypedScoreTrouble(value).empty()) {
            score = value;
            PrintAt(nine.screenRow, col, Fitted(text, kScoreWidth));
            ++hole;
        }
    }
    return true;
}

// The six counters as typed (a nine's are not doubled here); false on Esc. The round has
// statistics when any counter is not 0 once they have all been through.
bool EditCounters(RoundEdit& edit, const RoundEdit& original) {
    int16_t i = 1;
    while (i <= kCounters) {
        int16_t& counter = edit.statistics[static_cast<size_t>(i)];
        std::string text = NumberText(counter);
        std::string accepted;
        int16_t exitKey = 0;
        EditLine(CounterRow(i), 35, 7, 0, text, kCounterWidth, exitKey, "0123456789 ", accepted);
        if (exitKey == Ascii::Esc) {
            if (DropChange(edit, original)) {
                return false;
            }
            continue;
        }
        if (exitKey == Scan::ShiftTab) {
            if (i > 1) {
                PrintAt(CounterRow(i), 35, text);
                --i;
            }
            continue;
        }
        counter = RoundedValue(text);
        PrintAt(CounterRow(i), 35, Fitted(text, kCounterWidth));
        ++i;
    }
    edit.statisticsPresent = 0;
    for (size_t c = 1; c <= kCounters; ++c) {
        if (edit.statistics[c] != 0) {
            edit.statisticsPresent = 1;
        }
    }
    return true;
}

// Round and round the fields until the user confirms them; false on Esc in any field.
bool EditRound(RoundEdit& edit) {
    const RoundEdit original = edit;
    while (true) {
        if (!EditDate(edit, original)) {
            return false;
        }
        if (edit.showFront && !EditNine(kFrontRow, edit, original)) {
            return false;
        }
        if (edit.showBack && !EditNine(kBackRow, edit, original)) {
            return false;
        }
        if (!EditCounters(edit, original)) {
            return false;
        }
        if (AskAnswer("Correct? (Yes/no):", "YN") == "Y") {
            return true;
        }
    }
}

// The edited round leaves its slot and is stored again at its place by the (new) date, in
// the history when that is older than the history's newest round. After a failed write of the
// round file the table keeps the change; the next write brings the file in line.
void SaveRound(int16_t slot, const RoundEdit& edit) {
    RoundRecord round = RoundTable[static_cast<size_t>(slot)];
    round.date = edit.date;
    round.scores = edit.scores;
    round.statistics = edit.statistics;
    round.statisticsPresent = edit.statisticsPresent;
    RoundTable[0] = round;
    if (ReplaceRoundInRecord(slot, round).place == RoundPlace::History) {
        ShowNotice("Round Stored in History");
    }
    FileErrorFlag = 0;
}

}  // namespace

void PickRound(int16_t& slot) {
    const int16_t count = RoundCount();
    if (count == 0) {
        return;
    }
    const auto n = static_cast<size_t>(count);
    std::vector<std::string> items(n + 1);
    const std::vector<std::string> descriptions(n + 1);
    for (size_t s = 1; s <= n; ++s) {
        items[s] = RoundLine(RoundTable[s]);
    }
    int16_t picked = static_cast<int16_t>(count + 1);
    PickList(4, 9, 19, 47, FrameTitle("Select Round for Modify/Delete"), descriptions, picked,
             items);
    slot = picked;
}

void DeleteRound(int16_t slot) {
    if (slot == 0) {
        return;
    }
    const std::string answer = AskAnswer("Are You Sure? (Yes/no):", "YN");
    if (answer != "Y") {
        return;
    }
    RemoveRoundFromRecord(slot);
    FileErrorFlag = 0;
}

void ModifyRound(int16_t slot) {
    const FormHelpScope help(kSelectingTopic);
    if (slot == 0) {
        return;
    }
    RoundEdit edit = WorkingCopy(RoundTable[static_cast<size_t>(slot)]);
    DrawModifyWindow(edit);
    if (EditRound(edit)) {
        SaveRound(slot, edit);
    }
    CloseWindow();
}

}  // namespace tlh
