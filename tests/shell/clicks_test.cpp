// Every click boundary of the menu bar and of the key hints, on the whole program: the bar's
// own items and help, the bar clicked while a list is open, the pick list's key hint on row 22
// and the key hints of list rounds, the hole-by-hole chart and the score distribution on row
// 1. Each case starts the program afresh, takes its steps, clicks one cell and reads the
// status line where the program waits next.
#include <gtest/gtest.h>

#include <string>

#include "data/files.h"
#include "platform/exit.h"
#include "platform/headless.h"
#include "shell/tlhs.h"
#include "stats/state.h"
#include "tests/data/record_bytes.h"
#include "tests/testing/headless_fixture.h"
#include "tests/testing/key_script.h"
#include "ui/windows.h"

namespace tlh {
namespace {

class ClickTest : public testing::HeadlessTest {
protected:
    ClickTest() {
        // The screen library the build writes, found beside the program as at home.
        machine.config.programDirectory = TLH_BUILD_DIR;
    }

    // Three golfers, two courses, Ann and Oak Hill selected, one round of Ann's on Oak Hill.
    void WriteData() {
        using testing::CourseBytes;
        using testing::GolferBytes;
        data.Write("Golfer.lst", GolferBytes("ANN LEE", "ANN.GLF") +
                                     GolferBytes("BOB KING", "BOB.GLF") +
                                     GolferBytes("CAL WU", "CAL.GLF"));
        data.Write("Course.lst", CourseBytes("OAK HILL") + CourseBytes("PINE NINE"));
        data.Write("Select.dft",
                   "\"ANN LEE             \",\"OAK HILL            \",\"A\",\"Y\",\"\",\"\",\"\","
                   "\"\"\r\n");
        data.Write("ANN.GLF", testing::RoundBytes("OAK HILL", "26-05-17", "ANN LEE"));
        data.Write("BOB.GLF", "");
        data.Write("CAL.GLF", "");
    }

    // Where the program waits after the steps: the window on top by its place ("bar" with
    // none), the highlighted item of a list, a help image over it, and what changed of the
    // selection and the compare setting.
    std::string WhereAfter(const std::string& steps) {
        EXPECT_EQ(testing::AddScript("enter\n" + steps, console), 0) << steps;
        try {
            RunTallyholm();
        } catch (const HeadlessInputExhausted&) {
        }
        std::string where = WindowCount == 0 ? "bar" : WindowName(TopWindow());
        if (where.ends_with("list")) {
            where += ", item" + ScreenAt(25, 22, 2);
        }
        if (ScreenText(1, 24).find("F1 Next Topic") != std::string::npos) {
            where += ", help";
        }
        for (const std::string* name :
             {&CurrentSelection.golferName, &CurrentSelection.courseName}) {
            const std::string shown = name->substr(0, name->find_last_not_of(' ') + 1);
            if (shown != "ANN LEE" && shown != "OAK HILL") {
                where += ", " + shown;
            }
        }
        if (ProgramDefaults.compareTo != "B") {
            where += ", compare " + ProgramDefaults.compareTo;
        }
        return where;
    }

    // A window by its title, or by the text it shows where it has none: a pull-down by its
    // items, a message by its words. The help image hides the topic list it was opened from,
    // which is then known by its place.
    std::string WindowName(const WindowRecord& window) const {
        struct Shown {
            const char* text;
            const char* name;
        };
        constexpr Shown kWindows[] = {
            {"╡Golfer Selection╞", "golfer list"},
            {"╡Change Dates╞", "dates"},
            {"╡Hole by Hole Distribution╞", "hole by hole"},
            {"╡Score Distribution Graph╞", "score distribution"},
            {"╡Displaying Summaries for all Golfers on all Courses╞", "golfer rankings"},
            {"╡Handicap Index", "handicap index"},
            {"╡Summary including all courses for:", "summary"},
            {"╡ Alt+  P Par", "list rounds"},
            {"│All Courses Displayed.│", "distribution message"},
            {"│Front, Back, or Eighteen?", "rounds chart prompt"},
            {"║About Using TLH", "help topics list"},
            {"│Course Listing", "Print menu"},
            {"│Add Round", "Rounds menu"},
            {"│Backup  │", "Defaults menu"},
            {"│No  │", "Quit menu"},
            {"│Modify│", "Course menu"},
            {"│Choose│", "Golfer menu"},
            {"│PINE NINE", "distribution message"},
        };
        std::string shown;
        for (int row = window.top; row < window.top + window.height; ++row) {
            shown += ScreenAt(row, window.left, window.width) + "\n";
        }
        for (const Shown& known : kWindows) {
            if (shown.find(known.text) != std::string::npos) {
                return known.name;
            }
        }
        if (window.top == 4 && window.left == 30) {
            return "help topics list";
        }
        return "window at " + std::to_string(window.top) + "," + std::to_string(window.left);
    }
};

TEST_F(ClickTest, ShouldAnswerEachColumnOfTheBarAndTheKeyHints) {
    // The help topics list opened from the bar, and the golfer list of Golfer, Choose with
    // the second golfer highlighted.
    const std::string topics = "f1\n";
    const std::string golfers = "type gc\ndown\n";
    // The list-rounds screen once its listing has run.
    const std::string rounds = "type rl\npause 5000\n";
    // The hole-by-hole chart and the score distribution.
    const std::string holes = "type rg\n";
    const std::string scores = "type rd\n";

    struct Case {
        std::string steps;
        int row;
        int col;
        std::string where;
    };
    const Case cases[] = {
        // The bar: each item up to one column past its text, the left one first; columns
        // 72..80 open the help topics.
        {"", 1, 2, "bar"},
        {"", 1, 3, "Golfer menu"},
        {"", 1, 11, "Golfer menu"},
        {"", 1, 12, "Course menu"},
        {"", 1, 19, "Course menu"},
        {"", 1, 20, "Rounds menu"},
        {"", 1, 27, "Rounds menu"},
        {"", 1, 28, "Defaults menu"},
        {"", 1, 37, "Defaults menu"},
        {"", 1, 38, "Print menu"},
        {"", 1, 44, "Print menu"},
        {"", 1, 45, "Quit menu"},
        {"", 1, 50, "Quit menu"},
        {"", 1, 51, "bar"},
        {"", 1, 71, "bar"},
        {"", 1, 72, "help topics list, item 1"},
        {"", 1, 80, "help topics list, item 1"},
        // The bar under an open list: each item its own columns only; F1 from column 73.
        {topics, 1, 2, "help topics list, item 1"},
        {topics, 1, 3, "Golfer menu"},
        {topics, 1, 10, "Golfer menu"},
        {topics, 1, 11, "Course menu"},
        {topics, 1, 18, "Course menu"},
        {topics, 1, 19, "Rounds menu"},
        {topics, 1, 26, "Rounds menu"},
        {topics, 1, 27, "Defaults menu"},
        {topics, 1, 36, "Defaults menu"},
        {topics, 1, 37, "Print menu"},
        {topics, 1, 43, "Print menu"},
        {topics, 1, 44, "Quit menu"},
        {topics, 1, 49, "Quit menu"},
        {topics, 1, 50, "help topics list, item 1"},
        {topics, 1, 72, "help topics list, item 1"},
        {topics, 1, 73, "help topics list, item 1, help"},
        {topics, 1, 80, "help topics list, item 1, help"},
        // The list's key hint "╡↑,↓,Home,End,CR╞" on row 22, its "╡" at column 26.
        {golfers, 22, 26, "golfer list, item 2"},
        {golfers, 22, 27, "golfer list, item 1"},
        {golfers, 22, 28, "golfer list, item 2"},
        {golfers, 22, 29, "golfer list, item 3"},
        {golfers, 22, 30, "golfer list, item 2"},
        {golfers, 22, 31, "golfer list, item 1"},
        {golfers, 22, 34, "golfer list, item 1"},
        {golfers, 22, 35, "golfer list, item 3"},
        {golfers, 22, 38, "golfer list, item 3"},
        {golfers, 22, 39, "Golfer menu, BOB KING"},
        {golfers, 22, 41, "Golfer menu, BOB KING"},
        {golfers, 22, 42, "golfer list, item 2"},
        // The list-rounds key hint "Keys: Alt D,B,P,C,T,N,W" on the bar from column 50: each
        // letter acts as its key, columns 74..80 as F1, any other column leaves the screen.
        {rounds, 1, 59, "Rounds menu"},
        {rounds, 1, 60, "list rounds, compare D"},
        {rounds, 1, 61, "Rounds menu"},
        {rounds, 1, 62, "list rounds"},
        {rounds, 1, 63, "Rounds menu"},
        {rounds, 1, 64, "list rounds, compare P"},
        {rounds, 1, 65, "Rounds menu"},
        {rounds, 1, 66, "summary"},
        {rounds, 1, 67, "Rounds menu"},
        {rounds, 1, 68, "dates"},
        {rounds, 1, 69, "Rounds menu"},
        {rounds, 1, 70, "list rounds, PINE NINE"},
        {rounds, 1, 71, "Rounds menu"},
        {rounds, 1, 72, "handicap index"},
        {rounds, 1, 73, "Rounds menu"},
        {rounds, 1, 74, "list rounds, help"},
        {rounds, 1, 80, "list rounds, help"},
        // The hole-by-hole key hint "Keys: Alt D,B,P" and the score distribution's
        // "Keys: Alt A,N,R,G", alike.
        {holes, 1, 59, "Rounds menu"},
        {holes, 1, 60, "hole by hole, compare D"},
        {holes, 1, 61, "Rounds menu"},
        {holes, 1, 62, "hole by hole"},
        {holes, 1, 64, "hole by hole, compare P"},
        {holes, 1, 65, "Rounds menu"},
        {holes, 1, 73, "Rounds menu"},
        {holes, 1, 74, "help topics list, item 1"},
        {scores, 1, 59, "Rounds menu"},
        {scores, 1, 60, "distribution message"},
        {scores, 1, 61, "Rounds menu"},
        {scores, 1, 62, "distribution message, PINE NINE"},
        {scores, 1, 64, "rounds chart prompt"},
        {scores, 1, 66, "golfer rankings, CAL WU"},  // each golfer selected in turn
        {scores, 1, 67, "Rounds menu"},
        {scores, 1, 73, "Rounds menu"},
        {scores, 1, 74, "help topics list, item 1"},
        {scores, 1, 80, "help topics list, item 1"},
    };
    for (const Case& c : cases) {
        ResetProgramState();
        console.ClearScript();
        WriteData();
        EXPECT_EQ(
            WhereAfter(c.steps + "click " + std::to_string(c.row) + " " + std::to_string(c.col)),
            c.where)
            << c.steps << "click " << c.row << " " << c.col;
    }
}

}  // namespace
}  // namespace tlh
