// The golfer rankings screen. The first pass loads each golfer's rounds in turn and keeps a
// row per golfer with rounds; sorting, showing again, scrolling and printing use those rows and
// never compute again. Owns nothing past the screen; the selected golfer is given back on
// leaving.
#include "statscreens/rankings.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/files.h"
#include "platform/keycodes.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "stats/rankings.h"
#include "ui/errors.h"
#include "ui/message.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

constexpr int16_t kFirstRow = 7;
constexpr int16_t kLastRow = 19;
constexpr int16_t kRowLines = kLastRow - kFirstRow + 1;
constexpr int16_t kRowCol = 2;
constexpr int16_t kRowRight = 79;
constexpr int16_t kHeadingRow = 4;
constexpr int16_t kToneHz = 400;

struct RankingsScreen {
    std::string golferName;  // the selected golfer, given back on leaving
    std::string golferFile;
    RankingRows rows;
    int16_t rankedBy = kUnsorted;
    size_t top = 0;  // the row shown on screen row 7 while the prompt waits
};

void Write(int16_t row, int16_t col, const std::string& text) {
    ScreenPrint(row, col, 0, 7, text);
}

void OpenRankingsWindow() {
    OpenWindow(3, 1, 18, 80, ColourAttribute(0, 7), 2, 0, ExplodeWindows);
    WindowTitle(2, FrameTitle("Displaying Summaries for all Golfers on all Courses"));
    WindowTitle(5, FrameTitle("Press ESC to Exit"));
    const auto& headings = RankingHeadings();
    for (size_t i = 0; i < headings.size(); ++i) {
        Write(static_cast<int16_t>(kHeadingRow + i), kRowCol, headings[i]);
    }
}

// Rows fill screen rows 7 to 19; once they are full the rows scroll up and the next one
// takes the last.
void ShowRow(const RankingRow& row, int16_t& shown) {
    if (shown == kRowLines) {
        ScrollUp(kFirstRow, kRowCol, kLastRow, kRowRight, 1);
    } else {
        ++shown;
    }
    Write(static_cast<int16_t>(kFirstRow + shown - 1), kRowCol, row.line);
}

// A key read without waiting; only Esc counts.
bool EscPressed() {
    return PollKeyboard().ascii == Ascii::Esc;
}

void SelectGolfer(const std::string& name, const std::string& file) {
    CurrentSelection.golferName = name;
    CurrentSelection.golferFile = file;
    CurrentSelection.golferChanged = true;
    ReloadRounds();
}

// The first pass: each row shown as it comes, then the two tones. False when the user left
// with Esc.
bool BuildRows(RankingsScreen& screen) {
    int16_t shown = 0;
    bool left = false;
    RankListedGolfers([&](const RankingRow& row) {
        screen.rows.push_back(row);
        ShowRow(row, shown);
        left = EscPressed();
        return !left;
    });
    if (left) {
        return false;
    }
    Sound(kToneHz, 1);
    WaitTicks(3);
    Sound(kToneHz, 1);
    return true;
}

// ---- Printing -----------------------------------------------------------------------------

// The report goes to the printer as one job under the report handler: a printer that is not
// there or fails is asked about once, and the rankings stand on the screen again after.
void PrintRankings(const RankingsScreen& screen) {
    const ErrorHandlerKind previous = ErrorHandlerInForce();
    InstallErrorHandler(ErrorHandlerKind::Report);
    CheckStep(PrintReport(
        GolferRankingsReport(screen.rows, RankingCriterionName(screen.rankedBy), SystemDate())));
    FileErrorFlag = 0;
    InstallErrorHandler(previous);
}

// ---- The prompt loop ----------------------------------------------------------------------

constexpr auto kPage = static_cast<size_t>(kRowLines);

// The first row shown when the last rows fill the list, as the pass and the sort leave it.
size_t LastTop(size_t count) {
    return count > kPage ? count - kPage : 0;
}

// Where a scroll key puts the first row shown, or nullopt for a key that does not scroll. A
// departure from the DOS program, which left only the rows that scrolled in last on the
// screen, so the top of a list of more than thirteen golfers was never seen.
std::optional<size_t> ScrolledTop(const KeyCode& key, size_t top, size_t count) {
    const size_t lastTop = LastTop(count);
    if (key.ascii != 0) {
        return std::nullopt;
    }
    switch (key.scan) {
    case Scan::Up: return top > 0 ? top - 1 : 0;
    case Scan::Down: return std::min(top + 1, lastTop);
    case Scan::PgUp: return top > kPage ? top - kPage : 0;
    case Scan::PgDn: return std::min(top + kPage, lastTop);
    case Scan::Home: return 0;
    case Scan::End: return lastTop;
    default: return std::nullopt;
    }
}

// The thirteen rows from `top` on, down screen rows 7 to 19; the rows past the last blank.
void ShowRowsFrom(const RankingRows& rows, size_t top) {
    for (int16_t line = 0; line < kRowLines; ++line) {
        const size_t at = top + static_cast<size_t>(line);
        std::string text = at < rows.size() ? rows[at].line : "";
        text.resize(static_cast<size_t>(kRowRight - kRowCol + 1), ' ');
        Write(static_cast<int16_t>(kFirstRow + line), kRowCol, text);
    }
}

// The sort window's one key.
char AskSortOrPrint() {
    OpenWindow(7, 10, 15, 40, ColourAttribute(0, 7), 2, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Select Sort Criteria"));
    for (int16_t c = 1; c <= kSortCriteria; ++c) {
        Write(static_cast<int16_t>(7 + c), 11, std::to_string(c) + ".  " + RankingCriterionName(c));
    }
    Write(17, 11, " Options:");
    Write(18, 11, "     Enter Your Selection (1-8,P):");
    Write(19, 11, "     Enter P to print");
    Write(20, 11, "     Enter ESC to Exit");
    std::string key;
    GetKey(key);
    CloseWindow();
    return key.empty() ? '\0' : key[0];
}

// Answers false when the user leaves the rankings.
bool HandlePrompt(RankingsScreen& screen) {
    WindowTitle(5, FrameTitle("Press any key to continue"));
    const size_t count = screen.rows.size();
    screen.top = LastTop(count);
    KeyCode key = GetKeyCode();
    while (const std::optional<size_t> top = ScrolledTop(key, screen.top, count)) {
        if (*top != screen.top) {
            screen.top = *top;
            ShowRowsFrom(screen.rows, screen.top);
        }
        key = GetKeyCode();
    }
    if (key.ascii == Ascii::Esc) {
        return false;
    }
    const char choice = AskSortOrPrint();
    if (choice >= '1' && choice <= '0' + kSortCriteria) {
        screen.rankedBy = static_cast<int16_t>(choice - '0');
        SortRankings(screen.rows, screen.rankedBy);
    } else if (choice == 'P' || choice == 'p') {
        PrintRankings(screen);
    }
    return ShowRankingRows(screen.rows);
}

}  // namespace

bool ShowRankingRows(const RankingRows& rows) {
    int16_t shown = 0;
    for (const RankingRow& row : rows) {
        ShowRow(row, shown);
        if (EscPressed()) {
            return false;
        }
    }
    return true;
}

void ShowGolferRankings() {
    RankingsScreen screen;
    screen.golferName = CurrentSelection.golferName;
    screen.golferFile = CurrentSelection.golferFile;
    OpenRankingsWindow();
    if (BuildRows(screen)) {
        while (HandlePrompt(screen)) {
        }
    }
    CloseWindow();
    SelectGolfer(screen.golferName, screen.golferFile);
}

}  // namespace tlh
