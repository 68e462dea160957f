// The Handicap Index window: the index and the Course Handicap in the top frame, the newest 20
// differentials a line each (the ones used marked), and below them the Low Handicap Index and
// the rounds that could not count.
#include "stats/screens/whs_window.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/strokeindex.h"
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

// Columns inside the window.
constexpr int16_t kDateCol = 2;
constexpr int16_t kCourseCol = 12;
constexpr int16_t kScoreCol = 34;
constexpr int16_t kUsedCol = 40;
constexpr int16_t kDifferentialCol = 41;
constexpr int16_t kLineNotesCol = 48;

constexpr int16_t kUsedFg = 1;  // the differentials that make the index, blue on the grey

std::string RightAligned(const std::string& text, size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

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

// What a differential went through: two nines, no stroke index, an exceptional score, the
// reductions it carries, the cap its index was held to.
std::string LineNotes(const WhsDifferential& d) {
    std::vector<std::string> notes;
    if (d.pairedSlot != 0) {
        notes.emplace_back("9+9");
    }
    if (d.approximate) {
        notes.emplace_back("~");
    }
    if (d.exceptional != 0) {
        notes.emplace_back("exceptional");
    }
    if (d.reduction != 0) {
        notes.push_back(DifferentialText(-d.reduction));
    }
    if (d.cap != IndexCap::None) {
        notes.emplace_back(d.cap == IndexCap::Soft ? "soft cap" : "hard cap");
    }
    return Joined(notes, " ");
}

void DrawLine(int16_t row, const WhsDifferential& d, const RoundTableType& rounds) {
    const RoundRecord& round = rounds[static_cast<size_t>(d.slot)];
    const int16_t attr = ColourAttribute(d.used ? kUsedFg : 0, 7);
    WindowPrintAttr(row, kDateCol, attr, round.date);
    WindowPrintAttr(row, kCourseCol, attr, round.course);
    WindowPrintAttr(row, kScoreCol, attr, RightAligned(std::to_string(d.adjustedScore), 5));
    WindowPrintAttr(row, kUsedCol, attr, d.used ? "*" : " ");
    WindowPrintAttr(row, kDifferentialCol, attr, RightAligned(DifferentialText(d.Counted()), 5));
    WindowPrintAttr(row, kLineNotesCol, attr, LineNotes(d));
}

// The Low Handicap Index, the mark of the used ones, and the rounds that give nothing: how
// many and why, and a nine that waits for the next.
std::string NotesOf(const HandicapIndexRecord& record) {
    std::vector<std::string> parts;
    if (record.lowIndex) {
        parts.push_back("Low Handicap Index " + IndexText(*record.lowIndex));
    }
    if (record.index) {
        parts.emplace_back("* used");
    }
    int notCounted = 0;
    std::vector<std::string> reasons;
    bool waiting = false;
    for (int16_t i = 0; i < record.roundCount; ++i) {
        const WhsRound& round = record.rounds[static_cast<size_t>(i)];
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
    if (notCounted > 0) {
        parts.push_back(std::to_string(notCounted) + (notCounted == 1 ? " round" : " rounds") +
                        " not counted: " + Joined(reasons, ", "));
    }
    if (waiting) {
        parts.emplace_back("a nine waits for its pair");
    }
    std::string text = Joined(parts, " \xF9 ");
    text.resize(static_cast<size_t>(kInsideWidth - 1), ' ');
    return text;
}

void DrawRecord(const HandicapIndexRecord& record, const StatisticsInput& input) {
    WindowPrint(kHeadingRow, kDateCol, "Date");
    WindowPrint(kHeadingRow, kCourseCol, "Course");
    WindowPrint(kHeadingRow, kScoreCol, "Score");
    WindowPrint(kHeadingRow, kDifferentialCol, " Diff");
    WindowPrint(kHeadingRow, kLineNotesCol, "Notes");
    const int16_t first = static_cast<int16_t>(std::max(0, record.differentialCount - 20));
    for (int16_t k = first; k < record.differentialCount; ++k) {
        DrawLine(static_cast<int16_t>(kFirstLineRow + k - first),
                 record.differentials[static_cast<size_t>(k)], input.rounds);
    }
    WindowPrint(kNotesRow, 1, NotesOf(record));
}

}  // namespace

void ShowHandicapIndexWindow() {
    const StatisticsInput input = MakeSelectionInput();
    const HandicapIndexRecord record = ComputeHandicapIndex(input, LoadStrokeIndexes());
    FileErrorFlag = 0;  // an unreadable Course.hcp has had its prompt; nothing is written here
    OpenWindow(kWindowRow, 1, kWindowHeight, kWindowWidth, ColourAttribute(0, 7), 2, 0,
               ExplodeWindows);
    const auto slot = std::clamp<size_t>(static_cast<size_t>(std::max<int16_t>(input.courseSlot, 0)),
                                         0, input.courses.size() - 1);
    WindowTitle(2, TitleOf(record, input.courses[slot]));
    WindowTitle(5, "\xB5Press Any Key to Continue\xC6");
    DrawRecord(record, input);
    AwaitUserInput();  // any key or button closes it
    CloseWindow();
}

}  // namespace tlh
