// "Add a Golf Round": the score card from the screen library, the holes, date and strokes of
// the round, its summary and its counters. What the user types lives in a local RoundEntry
// while the screen is open, so that corrections start from it; each pass over the card puts
// the round in staging slot 0 of RoundTable, from which it is stored.
#include "entry/rounds_add.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/checks.h"
#include "data/dates.h"
#include "data/files.h"
#include "data/rounds.h"
#include "data/rules.h"
#include "entry/pickers.h"
#include "platform/keycodes.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "ui/gtnwstg.h"
#include "ui/help.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/statusline.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// The card's entry row; hole h's cell is column 4h+2, under the hole's number.
constexpr int16_t kScoreRow = 11;
// F1 in the form opens "Rounds, Adding New".
constexpr int16_t kRoundsAddingTopic = 16;

// How a pass over the form ended: Esc anywhere, "C" to enter the round again, or "F".
enum class PassEnd : uint8_t { Abandon, Corrections, Finished };
// How one hole's entry ended: a score typed, the score from before the corrections kept, back
// a hole, abandoned, or the hole before made a 10 (a 0 typed right after its 1).
enum class ScoreEnd : uint8_t { Accepted, Kept, Back, Abandon, Ten };

// The score card's status line with single keys: how a 10 is typed, and the setting that
// takes scores of 11 and more.
constexpr const char* kSingleKeyHint = "1 0=10  11+: Nine or Better No";

// The entry as typed. It outlives a pass of corrections: the holes, the date, the scores (and
// in fields their texts) and the counters are offered again as they were, so only what was
// wrong is typed again.
struct RoundEntry {
    std::string holesAnswer = "2";
    int16_t holes = 18;
    std::string nine = "N";
    int16_t firstHole = 1;
    std::string date;  // empty until typed: today's is offered
    std::array<int16_t, kHoles + 1> scores{};
    std::array<std::string, kHoles + 1> scoreTexts;
    std::array<std::string, kCounters + 1> counterTexts;
    bool tenPending = false;    // the last hole's 1 may still become a 10 at the summary
    std::string roomAgreedFor;  // the round file of the golfer whose oldest round may move
};

int16_t ScoreCol(int16_t hole) {
    return static_cast<int16_t>(4 * hole + 2);
}

bool IsYes(const std::string& setting) {
    return setting == "Y" || setting == "y";
}

bool HasScores(const RoundEntry& entry) {
    for (const int16_t score : entry.scores) {
        if (score > 0) {
            return true;
        }
    }
    return false;
}

// Esc or a right click: a card with a score typed on it is dropped only when the user says
// so; Enter, Esc and No go back to where the key was pressed. A card without one closes at
// once.
bool Abandoned(const RoundEntry& entry) {
    return !HasScores(entry) || AskAnswer("Abandon This Round? (yes/No)", "NY") == "Y";
}

// A hole's score on the card in bright white, the cell's second column given back to the
// card's colours after a 10 there.
void ShowHoleScore(int16_t hole, const std::string& text) {
    ScreenPrint(kScoreRow, ScoreCol(hole), 15, 1, text);
    if (text.size() < 2) {
        ScreenPrint(kScoreRow, static_cast<int16_t>(ScoreCol(hole) + 1), 14, 1, " ");
    }
}

// Today as "yy-mm-dd", from DOS's "mm-dd-yyyy".
std::string TodayDate() {
    const std::string dos = SystemDate();
    return dos.substr(8, 2) + "-" + dos.substr(0, 2) + "-" + dos.substr(3, 2);
}

// The background the strokes are typed on; false, with its window closed again, when the
// screen library could not be read (the viewer has said so).
bool OpenScoreCard() {
    OpenWindow(7, 3, 7, 75, ColourAttribute(7, 1), 0, 0, 0);
    int16_t mode = 0;
    ShowStoredScreen("round.scr", mode);
    if (mode == 1) {
        CloseWindow();
        return false;
    }
    return true;
}

void OpenAddDialog() {
    OpenWindow(12, 8, 5, 55, ColourAttribute(0, 7), 4, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Add Round"));
    WindowPrint(1, 1, "Nine or Eighteen Holes? (1=9, 2=18, N=Next)");
    WindowPrint(2, 1, std::string(48, '\xC4'));
    WindowPrint(3, 1, "Round Date (yy-mm-dd):");
}

// Esc here leaves the screen as at every other step of it (once the user agrees, when the card
// has scores): a round is never stored with a nine that is neither front nor back. Corrections
// of a back nine offer the back nine.
bool AskWhichNine(RoundEntry& entry) {
    std::string answer;
    while (answer != "F" && answer != "B") {
        answer = entry.nine == "B" ? AskAnswer("Front Nine or Back Nine? (f/B)", "BF")
                                   : AskAnswer("Front Nine or Back Nine? (F/b)", "FB");
        if (answer != "F" && answer != "B" && Abandoned(entry)) {
            return false;
        }
    }
    entry.holes = 9;
    entry.nine = answer;
    entry.firstHole = answer == "F" ? int16_t{1} : int16_t{10};
    return true;
}

// A round file holds 99 rounds; at the 99th the oldest may move to the golfer's history file
// to make room, but only when the user says so. The move itself is made with the round, when
// it is stored: a round abandoned on the way moves nothing. False when the user keeps it (No or
// Esc) or the golfer's record cannot be changed (its prompt has been answered). Asked once a
// golfer for the screen, corrections and "N=Next" included.
bool MadeRoomForRound(RoundEntry& entry) {
    if (RoundCount() < kMaxRounds || entry.roomAgreedFor == CurrentSelection.golferFile) {
        return true;
    }
    if (AskAnswer("99 Rounds Stored - Move Oldest to History? (Yes/no)", "YN") != "Y") {
        return false;
    }
    if (GolferRecordUnchangeable().code != 0) {
        FileErrorFlag = 0;
        return false;
    }
    entry.roomAgreedFor = CurrentSelection.golferFile;
    return true;
}

// Asks until the holes are known; false on Esc. "N" moves to the next golfer and asks again.
// The golfer may have changed since the screen opened, so a full round file is dealt with
// here, before the round is typed; a golfer whose oldest round stays asks the holes again.
bool AskHoles(RoundEntry& entry) {
    while (true) {
        std::string text = entry.holesAnswer;
        std::string accepted;
        int16_t exitKey = 0;
        EditLine(13, 54, 7, 0, text, 1, exitKey, "12nN", accepted);
        if (exitKey == Ascii::Esc) {
            if (Abandoned(entry)) {
                return false;
            }
            continue;
        }
        if (accepted == "Bad") {
            continue;
        }
        if (text == "N" || text == "n") {
            NextGolfer();
        } else if (!MadeRoomForRound(entry)) {
            continue;
        } else if (text == "2") {
            entry.holesAnswer = text;
            entry.holes = 18;
            entry.nine = "N";
            entry.firstHole = 1;
            return true;
        } else {
            entry.holesAnswer = text;
            return AskWhichNine(entry);
        }
    }
}

// False on Esc. The field starts with today's date, or the one typed before the corrections.
bool AskDate(RoundEntry& entry) {
    std::string date = entry.date.empty() ? TodayDate() : entry.date;
    if (!EditRoundDate(15, 33, date, "", [&entry] { return Abandoned(entry); })) {
        return false;
    }
    entry.date = date;
    return true;
}

// "Scores of Nine or Better": one key 1 to 9 at the hole's cell. Enter (or a click) keeps the
// score the hole has from before the corrections; a 0 right after a 1 makes the hole before
// a 10 (`afterOne`), a 0 after any other key is passed over as every other key is. Shift+Tab
// goes back a hole, except on the first hole entered.
ScoreEnd ReadScoreKey(const RoundEntry& entry, int16_t hole, bool firstEntered, bool afterOne,
                      int16_t& score) {
    for (bool mayTen = afterOne;; mayTen = false) {
        SetCursorPosition(kScoreRow, ScoreCol(hole));
        ShowCursor(true);
        int16_t ascii = 0;
        int16_t scan = 0;
        int16_t left = 0;
        int16_t right = 0;
        WaitKeyOrMouse(MouseButtons, ascii, scan, left, right);
        const int16_t kept = entry.scores[static_cast<size_t>(hole)];
        if (right > 0 || ascii == Ascii::Esc) {
            if (Abandoned(entry)) {
                return ScoreEnd::Abandon;
            }
        } else if ((left > 0 || ascii == Ascii::Enter) && kept > 0) {
            score = kept;
            return ScoreEnd::Kept;
        } else if (ascii == 0 && scan == Scan::F1) {
            FormHelp();
        } else if (ascii == 0 && scan == Scan::ShiftTab && !firstEntered) {
            return ScoreEnd::Back;
        } else if (ascii == '0' && mayTen) {
            return ScoreEnd::Ten;
        } else if (ascii >= '1' && ascii <= '9') {
            score = static_cast<int16_t>(ascii - '0');
            return ScoreEnd::Accepted;
        }
    }
}

// Two-character scores, 1 to 99. Going back leaves the text typed at the hole, and the hole's
// field starts with it when the user comes forward again.
ScoreEnd EditScoreField(const RoundEntry& entry, int16_t hole, bool firstEntered, std::string& text,
                        int16_t& score) {
    while (true) {
        std::string accepted;
        int16_t exitKey = 0;
        EditLine(kScoreRow, ScoreCol(hole), 7, 0, text, kScoreWidth, exitKey, "1234567890 ",
                 accepted);
        if (exitKey == Ascii::Esc) {
            if (Abandoned(entry)) {
                return ScoreEnd::Abandon;
            }
            continue;
        }
        if (exitKey == Scan::ShiftTab) {
            if (firstEntered) {
                continue;
            }
            ScreenPrint(kScoreRow, ScoreCol(hole), 15, 1, text);
            return ScoreEnd::Back;
        }
        const int16_t value = RoundedValue(text);
        if (TypedScoreTrouble(value).empty()) {
            score = value;
            return ScoreEnd::Accepted;
        }
    }
}

int16_t LastHole(const RoundEntry& entry) {
    return static_cast<int16_t>(entry.firstHole + entry.holes - 1);
}

// The scores kept from before the corrections, back on the new card.
void ShowKeptScores(const RoundEntry& entry) {
    for (int16_t hole = 1; hole <= kHoles; ++hole) {
        const int16_t score = entry.scores[static_cast<size_t>(hole)];
        if (score > 0) {
            ShowHoleScore(hole, NumberText(score));
        }
    }
}

// The strokes of the nine or eighteen holes; false on Esc. With single keys a 1 followed by
// a 0 is a 10; on the last hole that 0 comes at the summary's question (tenPending).
bool EnterScores(RoundEntry& entry) {
    OpenWindow(16, 27, 3, 27, ColourAttribute(0, 7), 1, 1, ExplodeWindows);
    WindowCentre(1, "Enter Score For Each Hole");
    const bool singleKeys = IsYes(ProgramDefaults.ninesOrBetter);
    if (singleKeys) {
        std::string hint = kSingleKeyHint;
        StatusDescription(hint, 0, 7);
    }
    ScoreEnd end = ScoreEnd::Accepted;
    bool afterOne = false;
    int16_t hole = entry.firstHole;
    while (hole <= LastHole(entry) && end != ScoreEnd::Abandon) {
        const bool first = hole == entry.firstHole;
        const auto h = static_cast<size_t>(hole);
        int16_t score = 0;
        end = singleKeys ? ReadScoreKey(entry, hole, first, afterOne, score)
                         : EditScoreField(entry, hole, first, entry.scoreTexts[h], score);
        afterOne = singleKeys && end == ScoreEnd::Accepted && score == 1;
        if (end == ScoreEnd::Back) {
            --hole;
        } else if (end == ScoreEnd::Ten) {
            entry.scores[h - 1] = 10;
            ShowHoleScore(static_cast<int16_t>(hole - 1), "10");
        } else if (end == ScoreEnd::Accepted || end == ScoreEnd::Kept) {
            entry.scores[h] = score;
            ShowHoleScore(hole, singleKeys ? NumberText(score) : entry.scoreTexts[h]);
            ++hole;
        }
    }
    entry.tenPending = afterOne;
    ShowCursor(false);
    CloseWindow();
    return end != ScoreEnd::Abandon;
}

// The pass's round in slot 0: its date and the scores of the holes played, the others 0.
void StageRound(const RoundEntry& entry) {
    RoundTable[0] = RoundRecord{};
    RoundTable[0].date = entry.date;
    for (int16_t hole = entry.firstHole; hole <= LastHole(entry); ++hole) {
        const auto h = static_cast<size_t>(hole);
        RoundTable[0].scores[h] = entry.scores[h];
    }
}

int16_t SumScores(int16_t firstHole, int16_t lastHole) {
    int sum = 0;
    for (int16_t hole = firstHole; hole <= lastHole; ++hole) {
        sum += RoundTable[0].scores[static_cast<size_t>(hole)];
    }
    return static_cast<int16_t>(sum);
}

// The three sums at column 73.
void ShowSums() {
    const int16_t front = SumScores(1, 9);
    const int16_t back = SumScores(10, 18);
    ScreenPrint(14, 73, 0, 7, " " + NumberText(front));
    ScreenPrint(15, 73, 0, 7, " " + NumberText(back));
    ScreenPrint(17, 73, 0, 7, " " + NumberText(front + back));
}

void ShowSummary() {
    OpenWindow(13, 47, 6, 32, ColourAttribute(0, 7), 4, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Round Summary"));
    WindowPrint(1, 1, "Score For the Front Nine: ");
    WindowPrint(2, 1, " Score For the Back Nine: ");
    WindowPrint(3, 1, std::string(30, '\xC4'));
    WindowPrint(4, 1, "            Round Totals: ");
    ShowSums();
}

void OpenStatisticsWindow() {
    OpenWindow(14, 36, 8, 18, ColourAttribute(0, 7), 4, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Statistics"));
    for (int16_t i = 1; i <= kCounters; ++i) {
        WindowPrint(i, 1, StatisticLabel(i));
    }
}

// The six counter fields; false on Esc. Shift+Tab goes back one, its field keeping its text.
bool EditCounterTexts(RoundEntry& entry) {
    return EditFieldsInTurn(kCounters, [&entry](int16_t i) {
        int16_t exitKey = 0;
        do {
            std::string accepted;
            EditLine(static_cast<int16_t>(i + 14), 49, 7, 0,
                     entry.counterTexts[static_cast<size_t>(i)], kCounterWidth, exitKey,
                     "0123456789 ", accepted);
        } while (exitKey == Ascii::Esc && !Abandoned(entry));
        return exitKey;
    });
}

// The counters, typed afresh until the user confirms them; false when Esc in a counter leaves
// the screen. The confirmed window stays open under the next question.
bool RunStatisticsDialog(RoundEntry& entry) {
    while (true) {
        OpenStatisticsWindow();
        entry.counterTexts.fill(std::string(3, ' '));
        if (!EditCounterTexts(entry)) {
            CloseWindow();
            return false;
        }
        if (AskAnswer("Correct? (Yes/no):", "YN") == "Y") {
            return true;
        }
        CloseWindow();
    }
}

// The last hole's 1 is a 10 after all: the card and the sums say so at once.
void MakeLastHoleTen(RoundEntry& entry) {
    const int16_t last = LastHole(entry);
    entry.scores[static_cast<size_t>(last)] = 10;
    RoundTable[0].scores[static_cast<size_t>(last)] = 10;
    entry.tenPending = false;
    ShowHoleScore(last, "10");
    ShowSums();
}

PassEnd AskFinished(RoundEntry& entry) {
    while (true) {
        const std::string answer =
            AskAnswer("Finished, Statistics, or Corrections? - Press F, s, or c",
                      entry.tenPending ? "FSC0" : "FSC");
        if (answer == "0") {
            MakeLastHoleTen(entry);
            continue;
        }
        entry.tenPending = false;
        if (answer != "F" && answer != "S" && answer != "C" && !Abandoned(entry)) {
            continue;
        }
        CloseWindow();  // the summary, or the counters confirmed at an earlier "S"
        if (answer == "S") {
            if (!RunStatisticsDialog(entry)) {
                return PassEnd::Abandon;
            }
            continue;
        }
        if (answer == "F") {
            return PassEnd::Finished;
        }
        return answer == "C" ? PassEnd::Corrections : PassEnd::Abandon;
    }
}

// One pass over the form, the dialog open on the score card.
PassEnd RunPass(RoundEntry& entry) {
    ShowKeptScores(entry);
    if (!AskHoles(entry) || !AskDate(entry) || !EnterScores(entry)) {
        return PassEnd::Abandon;
    }
    StageRound(entry);
    ShowSummary();
    return AskFinished(entry);
}

// The counters as stored: the values typed, doubled on a nine when the defaults say so. The
// round counts as having statistics exactly when one of them is above zero, whichever passes
// and dialogs the counters came through.
void FillCounters(const RoundEntry& entry, RoundRecord& round) {
    const bool doubled = entry.holes == kHolesInNine && DoublesNineCounters(ProgramDefaults);
    round.statisticsPresent = 0;
    for (size_t i = 1; i <= kCounters; ++i) {
        int value = RoundedValue(entry.counterTexts[i]);
        if (doubled) {
            value *= 2;
        }
        round.statistics[i] = static_cast<int16_t>(value);
        if (value > 0) {
            round.statisticsPresent = 1;
        }
    }
}

void StoreRound(const RoundEntry& entry) {
    RoundRecord& round = RoundTable[0];
    round.course = CurrentSelection.courseName;
    round.golfer = CurrentSelection.golferName;
    round.nine = entry.nine;
    round.holes = entry.holes;
    FillCounters(entry, round);
    // After a failure the files and the table hold what they held.
    const bool mayMoveOldest = entry.roomAgreedFor == CurrentSelection.golferFile;
    if (StoreRoundInRecord(round, mayMoveOldest).place == RoundPlace::History) {
        ShowNotice("Round Stored in History");
    }
    FileErrorFlag = 0;
}

}  // namespace

bool EditRoundDate(int16_t row, int16_t col, std::string& date, std::string_view stored,
                   const std::function<bool()>& leave) {
    std::string start = date;
    while (true) {
        std::string text = start;
        std::string accepted;
        int16_t exitKey = 0;
        EditLine(row, col, 7, 0, text, kDateWidth, exitKey, "0123456789-", accepted);
        if (exitKey == Ascii::Esc) {
            if (leave()) {
                return false;
            }
            continue;
        }
        if (accepted == "Good" && (TypedDateTrouble(text).empty() || text == stored)) {
            date = text;
            return true;
        }
        ShowNotice(std::string(kInvalidDate));
        if (accepted == "Good") {
            start = text;
        }
    }
}

std::string StatisticLabel(int16_t counter) {
    std::string label = ProgramDefaults.statisticNames[static_cast<size_t>(counter)];
    PadLeft10(label);
    return label + ":";
}

void AddRound() {
    const FormHelpScope help(kRoundsAddingTopic);
    RoundEntry entry;
    if (!MadeRoomForRound(entry)) {
        return;
    }
    entry.counterTexts.fill(std::string(3, ' '));
    PassEnd end = PassEnd::Corrections;
    while (end == PassEnd::Corrections) {
        if (!OpenScoreCard()) {
            return;
        }
        OpenAddDialog();
        end = RunPass(entry);
        if (end == PassEnd::Finished) {
            StoreRound(entry);
        }
        CloseWindow();  // the dialog
        CloseWindow();  // the score card
    }
}

void NextGolfer() {
    size_t next = 1;
    for (size_t k = 1; k <= kMaxGolfers + 1; ++k) {
        if (GolferTable[k].name == CurrentSelection.golferName) {
            const bool hasNext = k < kMaxGolfers + 1 && !IsBlankText(GolferTable[k + 1].name);
            next = hasNext ? k + 1 : 1;
            break;
        }
    }
    if (IsBlankText(GolferTable[next].name)) {
        return;  // no golfer listed to move to
    }
    CurrentSelection.golferName = GolferTable[next].name;
    FitText(CurrentSelection.golferName, kNameWidth);
    CurrentSelection.golferFile = GolferTable[next].fileName;
    CurrentSelection.golferChanged = true;
    ReloadRounds();
    ShowSelectedGolfer();
}

}  // namespace tlh
