// The pick list on the headless console: paging, scrolling, letter search, menu mode and the
// mouse.
#include <functional>
#include <vector>

#include "platform/keycodes.h"
#include "tests/ui/ui_fixture.h"
#include "ui/picklist.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

constexpr uint8_t kHome = Scan::Home, kUp = Scan::Up, kPgUp = Scan::PgUp, kLeft = Scan::Left,
                  kRight = Scan::Right, kEnd = Scan::End, kDown = Scan::Down, kPgDn = Scan::PgDn;

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> items{""};
    for (int i = 1; i <= count; ++i) {
        items.push_back(std::string("NAME ") + (i < 10 ? "0" : "") + std::to_string(i));
    }
    return items;
}

class PickListTest : public UiTest {
protected:
    // A list window as the golfer selection opens it: its inside is rows 5..21 from column 25.
    int16_t Pick(const std::vector<std::string>& items, const std::string& title = "") {
        int16_t count = static_cast<int16_t>(items.size());
        PickList(4, 24, 19, 22, title, items, count, items);
        return count;
    }

    std::string ItemOnRow(int row) const { return ScreenAt(4 + row, 25, 7); }

    int HighlightedRow() const {
        for (int row = 1; row <= 17; ++row) {
            if (AttrAt(4 + row, 25) == 0x07) {
                return row;
            }
        }
        return 0;
    }
};

struct PagingCase {
    const char* keys;
    std::function<void(HeadlessConsole&)> script;
    int16_t chosen;
    int firstShown;
    int row;
};

TEST_F(PickListTest, PagesThroughFortyItems) {
    const PagingCase cases[] = {
        {"PgDn", [](HeadlessConsole& c) { c.Extended(kPgDn); }, 17, 17, 1},
        {"PgDn PgDn: capped at N - 17",
         [](HeadlessConsole& c) { c.Extended(kPgDn).Extended(kPgDn); }, 24, 24, 1},
        {"PgDn x3: nothing more",
         [](HeadlessConsole& c) { c.Extended(kPgDn).Extended(kPgDn).Extended(kPgDn); }, 24, 24, 1},
        {"End", [](HeadlessConsole& c) { c.Extended(kEnd); }, 40, 24, 17},
        {"PgDn PgDn PgUp",
         [](HeadlessConsole& c) { c.Extended(kPgDn).Extended(kPgDn).Extended(kPgUp); }, 8, 8, 1},
        {"End PgUp", [](HeadlessConsole& c) { c.Extended(kEnd).Extended(kPgUp); }, 24, 24, 1},
        {"PgUp from the first page", [](HeadlessConsole& c) { c.Extended(kDown).Extended(kPgUp); },
         1, 1, 1},
        {"End Home", [](HeadlessConsole& c) { c.Extended(kEnd).Extended(kHome); }, 1, 1, 1},
        {"Up on item 1: no wrap", [](HeadlessConsole& c) { c.Extended(kUp); }, 1, 1, 1},
        {"End Down: no wrap", [](HeadlessConsole& c) { c.Extended(kEnd).Extended(kDown); }, 40, 24,
         17},
        {"Down x17 scrolls up",
         [](HeadlessConsole& c) {
             for (int i = 0; i < 17; ++i) {
                 c.Extended(kDown);
             }
         },
         18, 2, 17},
        {"PgDn Up scrolls down", [](HeadlessConsole& c) { c.Extended(kPgDn).Extended(kUp); }, 16,
         16, 1},
        {"Down Down Up",
         [](HeadlessConsole& c) { c.Extended(kDown).Extended(kDown).Extended(kUp); }, 2, 1, 2},
    };
    const std::vector<std::string> items = Numbered(40);
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.keys);
        c.script(console);
        console.Enter();
        EXPECT_EQ(Pick(items), c.chosen);
        EXPECT_EQ(ItemOnRow(1), items[static_cast<size_t>(c.firstShown)]);
        EXPECT_EQ(ItemOnRow(17), items[static_cast<size_t>(std::min(c.firstShown + 16, 40))]);
        EXPECT_EQ(HighlightedRow(), c.row);
        EXPECT_EQ(ScreenAttrs(4 + c.row, 25, 2), "07 07");
        CloseWindow();
    }
}

TEST_F(PickListTest, DrawsItsFrameWithTheKeyHintAndTheItemNumber) {
    console.Extended(kDown).Extended(kDown).Esc();
    EXPECT_EQ(Pick(Numbered(3), "\xB5Golfers\xC6"), 0);
    EXPECT_EQ(Block(4, 9, 24, 22),
              "╔═════╡Golfers╞══════╗\n"
              "║NAME 01             ║\n"
              "║NAME 02             ║\n"
              "║NAME 03             ║\n"
              "║                    ║\n"
              "║                    ║");
    // Titles go to the even neighbour of an exact half: "╡Golfers╞" at CINT(30.5) = 30 and
    // "╡↑,↓,Home,End,CR╞" at CINT(26.5) = 26.
    EXPECT_EQ(ScreenAt(22, 24, 22), "╚═╡↑,↓,Home,End,CR╞══╝");
    EXPECT_EQ(ScreenAt(25, 22, 2), " 3");
}

TEST_F(PickListTest, JumpsToTheFirstNameAtOrAfterALetter) {
    const std::vector<std::string> names{"", "ADAMS", "BAKER", "MILLER", "NOLAN", "PARKER"};
    console.Type("m").Enter();
    EXPECT_EQ(Pick(names), 3);
    EXPECT_EQ(ItemOnRow(1), "MILLER ");
    EXPECT_EQ(ItemOnRow(3), "PARKER ");
    EXPECT_EQ(ItemOnRow(4), "       ");
    CloseWindow();

    console.Type("o").Enter();  // no O: the next letter on
    EXPECT_EQ(Pick(names), 5);
    CloseWindow();
    console.Type("n").Type("z").Enter();  // nothing at Z: the previous target again
    EXPECT_EQ(Pick(names), 4);
    CloseWindow();
    console.Extended(kDown).Type("~").Enter();  // above "z": not a search
    EXPECT_EQ(Pick(names), 2);
    CloseWindow();
}

class MenuTest : public PickListTest {
protected:
    MenuTest() { MenuMode = 1; }

    const std::vector<std::string> items{"", "Add Round      ", "Delete Round ^D",
                                         "Quit           "};
    const std::vector<std::string> descriptions{
        "", "Add a Golf Round", "Delete a Round For a Golfer", "Return to Main Menu"};

    int16_t Menu() {
        HotKeys = std::string("A\x04Q");
        int16_t count = 4;
        PickList(2, 15, 5, 17, "", descriptions, count, items);
        return count;
    }
};

TEST_F(MenuTest, ChoosesByHotKeyAtOnce) {
    console.Ctrl('d');
    EXPECT_EQ(Menu(), 2);
    EXPECT_EQ(ScreenAt(25, 25, 32), " Delete a Round For a Golfer    ");  // 27 long: column 26
    EXPECT_EQ(ScreenAt(4, 16, 15), "Delete Round ^D");
    EXPECT_EQ(ScreenAttrs(4, 16, 1), "07");
    CloseWindow();

    console.Type("q");
    EXPECT_EQ(Menu(), 3);
    CloseWindow();
    console.Type("x").Extended(kDown).Enter();  // no such hot key: ignored
    EXPECT_EQ(Menu(), 2);
    CloseWindow();
}

// The DOS menu marks the hot-key item and ends at once, without first unmarking the item the
// bar was on; the pull-down stays on the screen while the command runs, showing both.
TEST_F(MenuTest, MarksTheHotKeyItemAndLeavesTheCurrentOneMarked) {
    console.Extended(kDown).Extended(kDown).Type("a");
    EXPECT_EQ(Menu(), 1);
    const std::string marked = "07 07 07 07 07 07 07 07 07 07 07 07 07 07 07";
    EXPECT_EQ(ScreenAttrs(3, 16, 15), marked);  // "Add Round", chosen by its hot key
    EXPECT_EQ(ScreenAttrs(5, 16, 15), marked);  // "Quit", where the bar was
    EXPECT_EQ(ScreenAttrs(4, 16, 1), "70");
    EXPECT_EQ(ScreenAt(25, 25, 32), "       Add a Golf Round         ");  // at column 32
    CloseWindow();
}

// The statistics graph keeps row 25 as it drew it while a menu runs over it.
TEST_F(MenuTest, WritesNoDescriptionWhileTheStatisticsGraphIsOpen) {
    StatsGraphOpen = 1;
    ScreenPrint(25, 25, 0, 7, std::string(32, '*'));
    console.Extended(kDown).Type("q");
    EXPECT_EQ(Menu(), 3);
    EXPECT_EQ(ScreenAt(25, 25, 32), std::string(32, '*'));
    CloseWindow();
}

TEST_F(MenuTest, LeavesForTheNeighbourMenus) {
    console.Extended(kRight);
    EXPECT_EQ(Menu(), 0);
    EXPECT_EQ(NeighbourRequest, 1);
    CloseWindow();
    console.Extended(kLeft);
    EXPECT_EQ(Menu(), 0);
    EXPECT_EQ(NeighbourRequest, 2);
    CloseWindow();
}

TEST_F(PickListTest, AnswersTheMouse) {
    const std::vector<std::string> items = Numbered(5);
    console.LeftClick(7, 30);  // on item 3
    EXPECT_EQ(Pick(items), 3);
    EXPECT_EQ(console.NowMs(), 165);  // shown highlighted for 3 clock ticks first
    CloseWindow();
    console.LeftClick(7, 24).Enter();  // on the frame: ignored
    EXPECT_EQ(Pick(items), 1);
    CloseWindow();
    console.LeftClick(22, 29).LeftClick(22, 29).LeftClick(22, 27).LeftClick(22, 37);
    console.LeftClick(22, 33).LeftClick(22, 41);
    EXPECT_EQ(Pick(items), 1);        // Down, Down, Up, End and Home on the key hint, then "CR"
    EXPECT_EQ(console.NowMs(), 165);  // no item was clicked: no pause
    CloseWindow();
    console.LeftClick(22, 29).LeftClick(22, 40);  // Down, then Enter on "CR"
    EXPECT_EQ(Pick(items), 2);
    CloseWindow();
    console.RightClick(10, 10);
    EXPECT_EQ(Pick(items), 0);
    CloseWindow();
}

// Each notch of the wheel is one Up or Down, wherever the pointer is.
TEST_F(PickListTest, TheWheelMovesOneItemANotch) {
    const PagingCase cases[] = {
        {"three notches down", [](HeadlessConsole& c) { c.Wheel(7, 30, 3); }, 4, 1, 4},
        {"seventeen notches down scroll up", [](HeadlessConsole& c) { c.Wheel(12, 60, 17); }, 18, 2,
         17},
        {"down and back up", [](HeadlessConsole& c) { c.Wheel(7, 30, 2).Wheel(7, 30, -1); }, 2, 1,
         2},
        {"up on item 1: no wrap", [](HeadlessConsole& c) { c.Wheel(7, 30, -1); }, 1, 1, 1},
        {"PgDn then up scrolls down",
         [](HeadlessConsole& c) { c.Extended(kPgDn).Wheel(7, 30, -1); }, 16, 16, 1},
    };
    const std::vector<std::string> items = Numbered(40);
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.keys);
        c.script(console);
        console.Enter();
        EXPECT_EQ(Pick(items), c.chosen);
        EXPECT_EQ(ItemOnRow(1), items[static_cast<size_t>(c.firstShown)]);
        EXPECT_EQ(HighlightedRow(), c.row);
        CloseWindow();
    }
}

TEST_F(MenuTest, TheWheelMovesThroughThePullDown) {
    console.Wheel(4, 20, 2).Enter();
    EXPECT_EQ(Menu(), 3);
    EXPECT_EQ(ScreenAt(25, 25, 32), "     Return to Main Menu        ");
    CloseWindow();
}

TEST_F(PickListTest, LeavesForAClickOnTheMenuBar) {
    int helpTopic = 0;
    ShowHelpTopicHook = [&](int16_t topic) { helpTopic = topic; };
    BarClickRequest = 5;
    console.LeftClick(1, 75).LeftClick(1, 60).LeftClick(1, 20);  // help, nothing, then Rounds
    EXPECT_EQ(Pick(Numbered(5)), 0);
    EXPECT_EQ(BarClickRequest, 3);
    EXPECT_EQ(helpTopic, 1);
    CloseWindow();
}

}  // namespace
}  // namespace tlh::testing
