// The menu bar, the pull-downs and the dispatchers of the six main-menu items.
#include "shell/menus.h"

#include <string>
#include <vector>

#include "data/files.h"
#include "data/rules.h"
#include "platform/keycodes.h"
#include "platform/machine.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "shell/menu_tables.h"
#include "shell/tlhs.h"
#include "ui/help.h"
#include "ui/menubar.h"
#include "ui/message.h"
#include "ui/picklist.h"
#include "ui/state.h"
#include "ui/statusline.h"
#include "ui/windows.h"

namespace tlh {

namespace {

std::string Fitted(const std::string& name) {
    std::string text = name;
    FitText(text, kNameWidth);
    return text;
}

// Rows 1 and 25 as the bar leaves them: the bar's background, the status line's frame and the
// selected golfer and course.
void DrawBarFrame(int16_t row) {
    ScreenPrint(row, 1, 0, 7, std::string(80, ' '));
    ScreenPrint(row, kBarHelpCol, 0, 7, std::string(kBarHelpText));
    ClearStatusLine();
    DrawStatusNames();
}

// The compare letter goes with every redraw of the status line: the DOS bar wrote it only when
// it waited, so a move to the next pull-down left column 58 blank until the next full redraw.
void DrawCompareLetter() {
    ShowStatusCompare(ProgramDefaults.compareTo);
}

void DrawBarItems(int16_t row, const std::vector<BarItem>& items, int16_t current) {
    for (size_t i = 0; i < items.size(); ++i) {
        const bool lit = static_cast<int16_t>(i + 1) == current;
        ScreenPrint(row, items[i].col, lit ? 7 : 0, lit ? 0 : 7, items[i].text);
    }
}

void DescribeItem(const MenuTable& table, int16_t current) {
    std::string description = table.descriptions[static_cast<size_t>(current - 1)];
    StatusDescription(description, 0, 7);
    DrawCompareLetter();
}

// A letter matches in either case; any other character only itself, so that no punctuation
// mark stands in for a Ctrl key.
int16_t HotKeyItem(const std::string& hotKeys, int16_t ascii) {
    const auto typed = static_cast<int16_t>(ascii >= 'a' && ascii <= 'z' ? ascii - 32 : ascii);
    for (size_t i = 0; i < hotKeys.size(); ++i) {
        if (typed == static_cast<unsigned char>(hotKeys[i])) {
            return static_cast<int16_t>(i + 1);
        }
    }
    return 0;
}

// What a key or click on the bar does: 0 wait again, 1 the bar returns, 2 redraw and wait.
enum class BarStep : uint8_t { Wait, Return, Redraw };

BarStep HandleBarKey(int16_t ascii, int16_t scan, int16_t& current, int16_t last) {
    if (ascii == Ascii::Enter || (ascii == 0 && scan == Scan::Down)) {
        return BarStep::Return;
    }
    if (ascii == Ascii::Esc) {
        current = last;
        return BarStep::Return;
    }
    if (ascii != 0) {
        const int16_t hit = HotKeyItem(HotKeys, ascii);
        if (hit == 0) {
            return BarStep::Wait;
        }
        current = hit;
        return BarStep::Return;
    }
    switch (scan) {
    case Scan::Right: current = static_cast<int16_t>(current == last ? 1 : current + 1); break;
    case Scan::Left: current = static_cast<int16_t>(current == 1 ? last : current - 1); break;
    case Scan::Home: current = 1; break;
    case Scan::End: current = last; break;
    case Scan::F1: HelpTopics(); return BarStep::Return;
    default: return BarStep::Wait;
    }
    return BarStep::Redraw;
}

BarStep HandleBarClick(const UserInput& click, int16_t row, const std::vector<BarItem>& items,
                       int16_t& current) {
    if (click.right > 0) {
        current = static_cast<int16_t>(items.size());
        return BarStep::Return;
    }
    if (click.row != row) {
        return BarStep::Wait;
    }
    if (const int16_t hit = BarItemAt(items, click.col); hit != 0) {
        current = hit;
        return BarStep::Return;
    }
    if (IsBarHelpClick(click.col)) {
        HelpTopics();
        return BarStep::Return;
    }
    return BarStep::Wait;
}

// Waits for the next key or button on the bar, with the pointer shown meanwhile. A notch of the
// wheel moves one item along the bar, as Right and Left do.
BarStep AwaitBarInput(int16_t row, const std::vector<BarItem>& items, int16_t& current) {
    UserInput input;
    {
        const MouseWheelTaken wheel;
        input = AwaitUserInput();
        if (input.ascii == 0 && input.scan == 0 && input.left == 0 && input.right == 0) {
            const int notch = TakeWheelNotch();
            input.scan = notch > 0 ? Scan::Right : notch < 0 ? Scan::Left : int16_t{0};
        }
    }
    if (input.left > 0 || input.right > 0) {
        return HandleBarClick(input, row, items, current);
    }
    return HandleBarKey(input.ascii, input.scan, current, static_cast<int16_t>(items.size()));
}

}  // namespace

void DrawStatusNames() {
    DrawStatusDividers();
    ShowStatusGolfer(Fitted(CurrentSelection.golferName));
    ShowStatusCourse(Fitted(CurrentSelection.courseName));
}

void MenuBar(int16_t& row, int16_t& firstCol, int16_t& current) {
    const MenuTable& table = MenuTableOf(Menu::Main);
    const std::vector<BarItem> items = LayOutBar(table.items, firstCol);
    HotKeys = table.hotKeys;
    DrawBarFrame(row);
    if (NeighbourRequest == 0 && BarClickRequest != 0) {
        current = BarClickRequest;
    }
    if (NeighbourRequest != 0 || BarClickRequest != 0) {
        DrawBarItems(row, items, current);
        DrawCompareLetter();
        MenuChoice = current;
        return;
    }
    BarStep step = BarStep::Redraw;
    while (step != BarStep::Return) {
        if (step == BarStep::Redraw) {
            DrawBarItems(row, items, current);
            DescribeItem(table, current);
        }
        step = AwaitBarInput(row, items, current);
    }
    DrawBarItems(row, items, current);
    DescribeItem(table, current);
    DrawStatusNames();
    MenuChoice = current;
}

}  // namespace tlh
