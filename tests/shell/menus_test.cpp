// The menu bar, the pull-downs and the dispatchers on the headless console.
#include <gtest/gtest.h>

#include "data/files.h"
#include "platform/keycodes.h"
#include "platform/services.h"
#include "shell/menus.h"
#include "shell/tlhs.h"
#include "tests/testing/headless_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {
namespace {

constexpr uint8_t kRight = Scan::Right, kLeft = Scan::Left, kHome = Scan::Home, kEnd = Scan::End,
                  kDown = Scan::Down, kF1 = Scan::F1;

class MenuTest : public testing::HeadlessTest {
protected:
    MenuTest() { MouseButtons = MouseReset(); }

    // Runs the menu bar once from the given item and answers the item it returns.
    int16_t Bar(int16_t current) {
        // Row 1, column 3 is where the first item's highlight begins, one column before its text.
        // The answer comes back through the global MenuChoice.
        int16_t row = 1;
        int16_t col = 3;
        MenuBar(row, col, current);
        return MenuChoice;
    }
};

TEST_F(MenuTest, ShouldDrawTheBarAndTheStatusLine) {
    console.Enter();
    Bar(1);
    // The items take 49 columns, the gap 24 and the help hint 7, which fills the 80 columns
    // exactly.
    EXPECT_EQ(ScreenText(1, 1), "   Golfer  Course  Rounds  Defaults  Print  Quit " +
                                    std::string(24, ' ') + "F1=Help");
    // The chosen item is shown by 07 on a bar of 70: columns 3 to 10 cover "Golfer" and a blank on
    // either side, and column 11 is plain bar again.
    EXPECT_EQ(ScreenAttrs(1, 3, 9), "07 07 07 07 07 07 07 07 70");
    EXPECT_EQ(ScreenAt(25, 21, 4), "│  │");
    EXPECT_EQ(ScreenAt(25, 25, 32), "Add, Delete, or Choose Golfers  ");
}

TEST_F(MenuTest, ShouldMoveAlongTheBarWithTheArrowsAndWrapAround) {
    struct Case {
        int16_t from;
        uint8_t scan;
        int16_t to;
    };
    const Case cases[] = {
        {6, kRight, 1}, {1, kLeft, 6}, {3, kRight, 4}, {3, kHome, 1}, {3, kEnd, 6},
    };
    for (const Case& c : cases) {
        // An arrow only moves the highlight; Down then opens the item, which ends the call. From
        // item 6, Right wraps to 1 and Down answers 1.
        console.Extended(c.scan).Extended(kDown);
        EXPECT_EQ(Bar(c.from), c.to) << "from " << c.from << " scan " << int(c.scan);
    }
}

TEST_F(MenuTest, ShouldOpenAMenuByItsHotKeyInEitherCase) {
    console.Type("r");
    EXPECT_EQ(Bar(1), 3);
    console.Type("x").Type("P");  // x is no hot key: the bar waits on
    EXPECT_EQ(Bar(1), 5);
    // Esc and a right click both answer 6, the Quit item, whichever item was current.
    console.Esc();
    EXPECT_EQ(Bar(2), 6);
    console.RightClick(12, 40);
    EXPECT_EQ(Bar(2), 6);
}

TEST_F(MenuTest, ShouldKeepTheCompareLetterWhenMovingToAnotherPullDown) {
    ProgramDefaults.compareTo = "B";
    struct Case {
        const char* how;
        int16_t neighbour;
        int16_t barClick;
    };
    const Case cases[] = {{"Right in a pull-down", 1, 0},
                          {"Left in a pull-down", 2, 0},
                          {"a click on the bar", 0, 4}};
    for (const Case& c : cases) {
        // Blanking the status line first makes sure that the letter found there was drawn by this
        // call. No key is scripted, so the pending request alone must bring Bar back.
        ScreenPrint(25, 1, 0, 7, std::string(80, ' '));
        NeighbourRequest = c.neighbour;
        BarClickRequest = c.barClick;
        Bar(3);
        EXPECT_EQ(ScreenAt(25, 57, 4), "│B │") << c.how;
    }
}

TEST_F(MenuTest, ShouldMatchPullDownHotKeysByLetterInEitherCaseAndCtrlKeysOnlyByCtrl) {
    struct Case {
        Menu menu;
        uint8_t typed;
        int16_t chosen;  // 0: the key does nothing, Esc leaves
    };
    // Codes 4, 7 and 16 are Ctrl-D, Ctrl-G and Ctrl-P. The signs guard against folding case by a
    // bare shift of 32: '$' is 36, which is 32 above Ctrl-D and 32 below 'D' (68), yet it must
    // match neither.
    const Case cases[] = {
        {Menu::Rounds, 'd', 4}, {Menu::Rounds, 'D', 4},  {Menu::Rounds, 4, 3},
        {Menu::Rounds, '$', 0}, {Menu::Rounds, '\'', 0}, {Menu::Rounds, ',', 0},
        {Menu::Rounds, 7, 6},   {Menu::Print, '#', 0},   {Menu::Print, '0', 0},
        {Menu::Print, 16, 6},   {Menu::Print, 'p', 5},   {Menu::Print, '[', 0},
    };
    for (const Case& c : cases) {
        console.Key(c.typed);
        if (c.chosen == 0) {
            console.Esc();
        }
        MenuTableReader = c.menu;
        MenuMode = 1;
        // The count goes in as the number of items and comes back as the item chosen, or 0 after
        // Esc. PullDown leaves its window open, so it is closed here before the next case.
        int16_t count = MenuTableOf(c.menu).Count();
        PullDown(2, 15, count, 25);
        MenuMode = 0;
        CloseWindow();
        EXPECT_EQ(count, c.chosen) << "key " << int(c.typed);
        // An empty script shows that an ignored key left the Esc to be read, and that a matching
        // key was enough by itself.
        EXPECT_EQ(console.ScriptLeft(), 0u) << "key " << int(c.typed);
    }
}

TEST_F(MenuTest, ShouldOpenTheNeighbourMenuOnLeftAndRightInAPullDown) {
    NeighbourRequest = 0;
    console.Extended(kRight);
    GolferMenu();
    // 1 asks for the menu to the right and 2 for the one to the left. The pull-down closes its own
    // window before it returns with the request.
    EXPECT_EQ(NeighbourRequest, 1);
    EXPECT_EQ(WindowCount, 0);
    console.Extended(kLeft);
    GolferMenu();
    EXPECT_EQ(NeighbourRequest, 2);
}

TEST_F(MenuTest, ShouldReturnToTheBarWhenTheBarIsClickedInAPullDown) {
    // Column 30 lies within "Defaults", the fourth item, which begins at column 28.
    console.LeftClick(1, 30);
    CourseMenu();
    EXPECT_EQ(BarClickRequest, 4);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(MenuTest, ShouldAskBeforeQuitting) {
    console.Enter();  // "No" is first
    QuitMenu();
    // 1 stands for staying and 2 for quitting; Esc counts as "No".
    EXPECT_EQ(QuitAnswer, 1);
    console.Esc();
    QuitMenu();
    EXPECT_EQ(QuitAnswer, 1);
    console.Type("y");
    QuitMenu();
    EXPECT_EQ(QuitAnswer, 2);
}

TEST_F(MenuTest, ShouldGuardTheRoundsCommands) {
    // No golfer: the message, then straight back to the bar.
    console.Type("l").Enter();
    // The "l" picks the command and Enter closes the message. Had the menu waited for another key,
    // the script would have run out.
    RoundsMenu();
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(console.ScriptLeft(), 0u);
}

TEST_F(MenuTest, ShouldShowHelpTopicsFromTheBarAndLeaveOnEsc) {
    console.Extended(kF1).Esc();
    Bar(2);
    // The Esc closes the help topics and not the bar, where it would have answered 6; the bar
    // returns with the item it was given.
    EXPECT_EQ(MenuChoice, 2);
    EXPECT_EQ(WindowCount, 0);
}

}  // namespace
}  // namespace tlh
