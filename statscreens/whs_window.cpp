// The Handicap Index window: the index and the Course Handicap in the top frame, the Low
// Handicap Index at the end of the heading, the newest 20 differentials a line each (the ones
// used marked), and below them the rounds that could not count. The index is of every round of
// the golfer, the history file's and the round table's, whatever the date window of the list
// behind it.
#include "statscreens/whs_window.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/files.h"
#include "data/history.h"
#include "data/strokeindex.h"
#include "platform/failure.h"
#include "stats/roundstats.h"
#include "stats/whs.h"
#include "ui/message.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// The whole screen but the status line, which keeps showing the golfer and the course.
constexpr int16_t kWindowRow = 1;
constexpr int16_t kWindowHeight = 24;
constexpr int16_t kWindowWidth = 80;
constexpr int16_t kInsideWidth = kWindowWidth - 2;
constexpr int16_t kHeadingRow = 1;
constexpr int16_t kFirstLineRow = 2;
constexpr int16_t kNotesRow = 22;

// The lines of the record start here, under the heading of their columns.
constexpr int16_t kDateCol = 2;
const std::string kHeading = "Date      Course                Score   Diff  Notes";

constexpr int16_t kUsedFg = 1;  // the differentials that make the index, blue on the grey

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : between) + part;
    }
    return text;
}

// "Handicap Index 12.3~ (soft cap) ∙ Course Handicap 14", between the frame marks.
std::string TitleOf(const HandicapIndexRecord& record, const CourseRecord& course) {
    std::string title = "Handicap Index " + HandicapIndexText(record);
    if (record.cap != IndexCap::None) {
        title += record.cap == IndexCap::Soft ? " (soft cap)" : " (hard cap)";
    }
    if (const std::optional<int16_t> handicap = CourseHandicapOn(record, course)) {
        title += " \xF9 Course Handicap " + CourseHandicapText(*handicap);
    }
    return "\xB5" + title + "\xC6";
}

void DrawLine(int16_t row, const WhsDifferential& d, std::span<const RoundRecord> rounds) {
    WindowPrintAttr(row, kDateCol, ColourAttribute(d.used ? kUsedFg : 0, 7),
                    DifferentialLine(d, rounds));
}

// The mark of the used ones, the rounds that give nothing (how many and why) and a nine that
// waits for the next. When they do not fit the row, the mark goes first (the colour and "*"
// of the lines show the used ones anyway), then the reasons, leaving the count: that fits.
std::string NotesOf(const HandicapIndexRecord& record) {
    int notCounted = 0;
    std::vector<std::string> reasons;
    bool waiting = false;
    for (const WhsRound& round : record.rounds) {
        if (round.exclusion == WhsExclusion::None) {
            waiting = waiting || round.differential < 0;
            continue;
        }
        ++notCounted;
        const std::string reason = ExclusionText(round.exclusion);
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) {
            reasons.push_back(reason);
        }
    }
    const std::string rounds =
        std::to_string(notCounted) + (notCounted == 1 ? " round" : " rounds") + " not counted";
    const auto width = static_cast<size_t>(kInsideWidth - 1);
    std::string text;
    for (const bool full : {true, false}) {
        for (const bool mark : {true, false}) {
            std::vector<std::string> parts;
            if (record.index && mark) {
                parts.emplace_back("* used");
            }
            if (notCounted > 0) {
                parts.push_back(full ? rounds + ": " + Joined(reasons, ", ") : rounds);
            }
            if (waiting) {
                parts.emplace_back("a nine waits for its pair");
            }
            text = Joined(parts, " \xF9 ");
            if (text.size() <= width) {
                text.resize(width, ' ');
                return text;
            }
        }
    }
    text.resize(width, ' ');
    return text;
}

// "Low Handicap Index 11.5" at the end of the heading, where the row has room for it.
std::string HeadingOf(const HandicapIndexRecord& record) {
    std::string heading = kHeading;
    if (record.lowIndex) {
        const std::string low = "Low Handicap Index " + IndexText(*record.lowIndex);
        heading.resize(static_cast<size_t>(kInsideWidth - kDateCol) - low.size(), ' ');
        heading += low;
    }
    return heading;
}

void DrawRecord(const HandicapIndexRecord& record, std::span<const RoundRecord> rounds) {
    WindowPrint(kHeadingRow, kDateCol, HeadingOf(record));
    const size_t count = record.differentials.size();
    const size_t first = count > static_cast<size_t>(kRecordLength) ? count - kRecordLength : 0;
    for (size_t k = first; k < count; ++k) {
        DrawLine(static_cast<int16_t>(kFirstLineRow + static_cast<int16_t>(k - first)),
                 record.differentials[k], rounds);
    }
    WindowPrint(kNotesRow, 1, NotesOf(record));
}

// The selected golfer's whole record: the history file's rounds and the round table's. A
// history that cannot be read has had its prompt, and the index goes on with the round table
// alone.
std::vector<RoundRecord> SelectedWholeRecord() {
    std::vector<RoundRecord> history;
    // Told as the data store's own steps are: under the file handler.
    if (!CheckFileStep(ReadHistory(CurrentSelection.golferFile, history))) {
        history.clear();
    }
    return WholeRecordOf(std::move(history), TableRounds(RoundTable));
}

}  // namespace

void ShowHandicapIndexWindow() {
    const StatisticsInput input = MakeSelectionInput();
    const std::vector<RoundRecord> rounds = SelectedWholeRecord();
    const HandicapIndexRecord record =
        ComputeHandicapIndex(rounds, input.courses, LoadStrokeIndexes());
    // An unreadable history or Course.hcp has had its prompt; nothing is written here.
    FileErrorFlag = 0;
    OpenWindow(kWindowRow, 1, kWindowHeight, kWindowWidth, ColourAttribute(0, 7), 2, 0,
               ExplodeWindows);
    const auto slot = std::min(static_cast<size_t>(std::max<int16_t>(input.courseSlot, 0)),
                               input.courses.size() - 1);
    WindowTitle(2, TitleOf(record, input.courses[slot]));
    WindowTitle(5, "\xB5Press Any Key to Continue\xC6");
    DrawRecord(record, rounds);
    AwaitUserInput();  // any key or button closes it
    CloseWindow();
}

}  // namespace tlh
