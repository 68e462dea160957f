// The Print pull-down, made from the table of the reports: every item needs a selected golfer
// and course, with the round table brought up to date with the selection before it runs.
#include <string>
#include <vector>

#include "data/files.h"
#include "platform/services.h"
#include "reports/catalog.h"
#include "reports/print.h"
#include "reports/sink.h"
#include "stats/roundstats.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

constexpr PullDownPlace kPrintPlace{2, 29, 25};
constexpr size_t kLabelWidth = 21;  // the item's text, then its Ctrl key's two characters

// A small window that tells how far a run over the database has got.
class WorkingWindow : public ReportProgress {
public:
    void Begin() override {
        OpenWindow(11, 25, 3, 32, ColourAttribute(0, 7), 1, 1, ExplodeWindows);
        WindowTitle(2, FrameTitle("Printing"));
    }
    void Step(const std::string& what, int16_t done, int16_t total) override {
        WindowPrint(1, 2,
                    what + " " + std::to_string(done) + " of " + std::to_string(total) + "   ");
        ShowProgress();
    }
    void End() override { CloseWindow(); }
};

// "Course Summaries     ^C": the item's text, and the Ctrl key that is its hot key.
std::string MenuItemText(const ReportEntry& entry) {
    std::string text = entry.menuText;
    text.resize(kLabelWidth, ' ');
    const bool ctrl = entry.hotKey > 0 && entry.hotKey < ' ';
    return text + (ctrl ? std::string{'^', static_cast<char>(entry.hotKey + '@')} : "  ");
}

// An item of the Print menu; false sends the user back to the main menu.
bool PrintCommand(const ReportEntry& entry) {
    ReloadRounds();
    if (CheckRoundsAvailable() == 1) {
        ShowNotice("Golfer/Course Not Selected");
        return false;
    }
    PrintReportEntry(entry);
    return true;
}

MenuTable BuildPrintMenuTable() {
    std::vector<MenuItem> items;
    for (const ReportEntry& entry : ReportTable()) {
        if (entry.onPrintMenu) {
            items.push_back({MenuItemText(entry), entry.hotKey, entry.description,
                             [&entry] { return PrintCommand(entry); }});
        }
    }
    items.push_back({"Quit Print Menu        ", 'Q', "Return to Main Menu", {}});
    return MakeMenuTable(items);
}

}  // namespace

void PrintReportEntry(const ReportEntry& entry) {
    if (entry.freshRounds) {
        ReadSelectedRoundsAfresh();
    }
    if (!CheckPrinter()) {
        return;
    }
    WorkingWindow working;
    const BuiltReport built = entry.build({SystemDate(), kUnsorted, &working});
    if (built.notice != nullptr) {
        ShowNotice(built.notice);
        return;
    }
    SendReport(built.report);
}

const MenuTable& PrintMenuTable() {
    static const MenuTable table = BuildPrintMenuTable();
    return table;
}

void PrintMenu() {
    RunPullDownMenu(PrintMenuTable(), kPrintPlace, true);
}

}  // namespace tlh
