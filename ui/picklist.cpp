// The pick list and pull-down engine, the help topics' list among its lists. Its working state
// lives for one call: the window, the current item and its row, the item shown on row 1 and
// the last letter-search target.
#include "ui/picklist.h"

#include <algorithm>

#include "platform/keycodes.h"
#include "platform/machine.h"
#include "platform/services.h"
#include "ui/menubar.h"
#include "ui/message.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/statusline.h"
#include "ui/windows.h"

namespace tlh {

namespace {

constexpr int16_t kMaxRows = 17;
constexpr int16_t kKeepPicking = -1;
// The key hint on a list's bottom edge, "╡↑,↓,Home,End,CR╞".
const std::string kKeyHint = FrameTitle("\x18,\x19,Home,End,CR");

struct Key {
    int16_t ascii = 0;
    int16_t scan = 0;
};

struct PickState {
    std::span<const std::string> items;
    std::span<const std::string> descriptions;
    bool menu = false;
    int16_t n = 0;  // one past the last item
    WindowRecord window;
    int16_t rows = kMaxRows;  // item rows the window shows
    int16_t current = 1;
    int16_t row = 1;
    int16_t firstShown = 1;  // the item on row 1
    int16_t target = 1;
};

int16_t Normal() {
    return PackAttribute(0, 7);
}

int16_t Highlighted() {
    return PackAttribute(7, 0);
}

std::string TextOf(std::span<const std::string> table, int16_t i) {
    return i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : "";
}

bool IsItem(const PickState& s, int16_t item) {
    return item >= 1 && item < s.n;
}

void WriteItem(const PickState& s, int16_t item, int16_t row, int16_t attr) {
    if (IsItem(s, item) && row >= 1 && row <= s.rows) {
        // Kept inside the side frames, whatever the caller's item width.
        std::string text = TextOf(s.items, item);
        text.resize(std::min(text.size(), static_cast<size_t>(std::max(s.window.width - 2, 0))));
        WindowPrintAttr(row, 1, attr, text);
    }
}

void Unmark(const PickState& s) {
    WriteItem(s, s.current, s.row, Normal());
}

void Mark(const PickState& s) {
    WriteItem(s, s.current, s.row, Highlighted());
}

void BlankList(const PickState& s) {
    const WindowRecord& w = s.window;
    FillBox(static_cast<int16_t>(w.top + 1), static_cast<int16_t>(w.left + 1),
            static_cast<int16_t>(w.height - 2), static_cast<int16_t>(w.width - 2), Normal());
}

// Writes the items from `first` down the rows and makes `current` the highlighted one.
void ShowPage(PickState& s, int16_t first, int16_t current) {
    s.firstShown = first;
    for (int16_t r = 1; r <= s.rows; ++r) {
        WriteItem(s, static_cast<int16_t>(first + r - 1), r, Normal());
    }
    s.current = current;
    s.row = static_cast<int16_t>(current - first + 1);
    Mark(s);
}

void StartList(PickState& s) {
    BarClickRequest = 0;
    ShowPage(s, 1, 1);
}

void ScrollList(const PickState& s, bool up) {
    const WindowRecord& w = s.window;
    const auto top = static_cast<int16_t>(w.top + 1);
    const auto left = static_cast<int16_t>(w.left + 1);
    const auto bottom = static_cast<int16_t>(w.top + s.rows);
    const auto right = static_cast<int16_t>(w.left + w.width - 2);
    up ? ScrollUp(top, left, bottom, right, 1) : ScrollDown(top, left, bottom, right, 1);
}

void MoveDown(PickState& s) {
    if (s.current >= s.n - 1) {
        return;
    }
    Unmark(s);
    if (s.row < s.rows) {
        ++s.row;
    } else {
        ScrollList(s, true);
        ++s.firstShown;
    }
    ++s.current;
    Mark(s);
}

void MoveUp(PickState& s) {
    if (s.current <= 1) {
        return;
    }
    Unmark(s);
    if (s.row > 1) {
        --s.row;
    } else {
        ScrollList(s, false);
        --s.firstShown;
    }
    --s.current;
    Mark(s);
}

// A page moves one item less than the rows shown, so the old current item stays in sight;
// the last page is always full.
void PageDown(PickState& s) {
    if (s.current + s.rows >= s.n) {
        return;
    }
    const auto next = static_cast<int16_t>(std::min(s.current + s.rows - 1, s.n - s.rows));
    BlankList(s);
    ShowPage(s, next, next);
}

void PageUp(PickState& s) {
    const auto next = static_cast<int16_t>(s.current <= s.rows ? 1 : s.current - (s.rows - 1));
    BlankList(s);
    ShowPage(s, next, next);
}

void GoEnd(PickState& s) {
    if (s.n <= 1) {
        return;
    }
    const auto lastRow = static_cast<int16_t>(std::min<int>(s.rows, s.n - 1));
    BlankList(s);
    ShowPage(s, static_cast<int16_t>(s.n - lastRow), static_cast<int16_t>(s.n - 1));
}

void GoHome(PickState& s) {
    if (s.firstShown != 1) {
        BlankList(s);
    }
    StartList(s);
}

void Describe(const PickState& s) {
    if (s.menu) {
        if (StatsGraphOpen == 0) {
            std::string text = StatusDescriptionOf(TextOf(s.descriptions, s.current));
            StatusDescription(text, 0, 7);
        }
    } else {
        ShowStatusItem(s.current);
    }
}

// Menu mode: the item whose hot key is the character ends the menu with it. Unlike a click,
// the item the bar was on is not written back in the normal colour: the DOS menu leaves both
// marked while the pull-down stays open under the command. Only a letter has two cases: the
// DOS menu also took the character less 32, so that "$" ran "Delete Round ^D" and "0" ran
// "Print Rounds Summary ^P"; here a Ctrl item answers its Ctrl key alone.
int16_t SearchHotKey(PickState& s, int16_t typed) {
    const auto k = static_cast<int16_t>(typed >= 'a' && typed <= 'z' ? typed - 32 : typed);
    for (int16_t i = 1; i < s.n; ++i) {
        const auto slot = static_cast<size_t>(i - 1);
        const int16_t hot = slot < HotKeys.size() ? static_cast<unsigned char>(HotKeys[slot]) : -1;
        if (hot == k) {
            s.current = i;
            s.row = static_cast<int16_t>(i - s.firstShown + 1);
            Describe(s);
            Mark(s);
            return i;
        }
    }
    return kKeepPicking;
}

// List mode: the first item at or after the letter goes to row 1; with none, the last target
// again.
void SearchLetter(PickState& s, int16_t k) {
    for (int16_t i = 1; i < s.n; ++i) {
        const std::string text = TextOf(s.items, i);
        if (!text.empty() && static_cast<unsigned char>(text[0]) >= k) {
            s.target = i;
            break;
        }
    }
    BlankList(s);
    ShowPage(s, s.target, s.target);
}

int16_t HandleExtended(PickState& s, int16_t scan) {
    switch (scan) {
    case Scan::F1:
        if (ShowHelpTopicHook) {
            ShowHelpTopicHook(1);
        }
        break;
    case Scan::Home: GoHome(s); break;
    case Scan::End: GoEnd(s); break;
    case Scan::PgDn: PageDown(s); break;
    case Scan::PgUp: PageUp(s); break;
    case Scan::Up: MoveUp(s); break;
    case Scan::Down: MoveDown(s); break;
    case Scan::Right:
    case Scan::Left:
        if (s.menu) {
            NeighbourRequest = scan == Scan::Right ? 1 : 2;
            return 0;
        }
        break;
    default: break;
    }
    return kKeepPicking;
}

int16_t HandleKey(PickState& s, Key key) {
    if (key.ascii == 27) {
        return 0;
    }
    if (key.ascii == 13) {
        return IsItem(s, s.current) ? s.current : 0;
    }
    if (key.ascii == 0) {
        return HandleExtended(s, key.scan);
    }
    if (key.ascii > 122) {
        return kKeepPicking;
    }
    if (s.menu) {
        return SearchHotKey(s, key.ascii);
    }
    // Letters count as capitals.
    SearchLetter(s, static_cast<int16_t>(key.ascii >= 91 ? key.ascii - 32 : key.ascii));
    return kKeepPicking;
}

// The key hint on the bottom edge of a list whose window ends on row 22 answers clicks.
Key HintClick(const PickState& s, int16_t col) {
    const WindowRecord& w = s.window;
    if (s.menu || w.top + w.height - 1 != 22) {
        return {};
    }
    std::string row;
    for (int16_t c = 1; c <= 80; ++c) {
        row.push_back(static_cast<char>(ScreenChar(22, c)));
    }
    const size_t at = row.find(kKeyHint);
    if (at == std::string::npos) {
        return {};
    }
    const auto x = static_cast<int16_t>(at + 1);
    if (col == x + 1) {
        return {0, Scan::Up};
    }
    if (col == x + 3) {
        return {0, Scan::Down};
    }
    if (col >= x + 5 && col <= x + 8) {
        return {0, Scan::Home};
    }
    if (col >= x + 9 && col <= x + 12) {
        return {0, Scan::End};
    }
    return col >= x + 13 && col <= x + 15 ? Key{13, 0} : Key{};
}

// A click on a shown item chooses it, after a moment of highlight the user can see.
bool ClickOnItem(PickState& s, int16_t row, int16_t col) {
    const WindowRecord& w = s.window;
    const auto windowRow = static_cast<int16_t>(row - w.top);
    const auto item = static_cast<int16_t>(s.firstShown + windowRow - 1);
    if (windowRow < 1 || windowRow > s.rows || !IsItem(s, item) || col <= w.left ||
        col >= w.left + w.width - 1) {
        return false;
    }
    Unmark(s);
    s.current = item;
    s.row = windowRow;
    Mark(s);
    if (s.menu) {
        Describe(s);
    }
    WaitTicks(3);
    return true;
}

Key ClickAsKey(PickState& s, int16_t row, int16_t col) {
    if (row == kMenuBarRow && IsListHelpClick(col)) {
        return {0, Scan::F1};
    }
    if (row == 22) {
        const Key hint = HintClick(s, col);
        if (hint.ascii != 0 || hint.scan != 0) {
            return hint;
        }
    }
    if (ClickOnItem(s, row, col)) {
        return {13, 0};
    }
    if (row == kMenuBarRow) {
        BarClickRequest = ListBarItemAt(col);
        return BarClickRequest != 0 ? Key{27, 0} : Key{};
    }
    return {};
}

// A notch of the wheel moves one item, as Up and Down do.
Key NextKey(PickState& s) {
    UserInput input;
    int notch = 0;
    {
        const MouseWheelTaken wheel;
        input = AwaitUserInput();
        if (input.ascii == 0 && input.scan == 0 && input.left == 0 && input.right == 0) {
            notch = TakeWheelNotch();
        }
    }
    if (notch != 0) {
        return {0, notch > 0 ? Scan::Down : Scan::Up};
    }
    if (input.right > 0) {
        return {27, 0};
    }
    if (input.left > 0) {
        return ClickAsKey(s, input.row, input.col);
    }
    return {input.ascii, input.scan};
}

}  // namespace

void PickList(int16_t row, int16_t col, int16_t height, int16_t width, const std::string& title,
              std::span<const std::string> descriptions, int16_t& count,
              std::span<const std::string> items) {
    if (count <= 0) {
        count = 0;
        return;
    }
    PickState s;
    s.items = items;
    s.descriptions = descriptions;
    s.menu = MenuMode == 1;
    s.n = count;
    OpenWindow(row, col, height, width, Normal(), s.menu ? 1 : 2, 1, ExplodeWindows);
    WindowTitle(2, title);
    if (!s.menu) {
        WindowTitle(5, kKeyHint);
    }
    s.window = TopWindow();
    s.rows = static_cast<int16_t>(std::clamp(s.window.height - 2, 1, static_cast<int>(kMaxRows)));
    StartList(s);
    int16_t result = kKeepPicking;
    while (result == kKeepPicking) {
        Describe(s);
        result = HandleKey(s, NextKey(s));
    }
    count = result;
}

}  // namespace tlh
