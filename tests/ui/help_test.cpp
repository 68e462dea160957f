// The screen library as the build writes it, the help viewer over it on the headless console,
// and the build tool's refusals of broken image sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/cp437.h"
#include "platform/keycodes.h"
#include "platform/services.h"
#include "tests/testing/headless_fixture.h"
#include "ui/gtnwstg.h"
#include "ui/help.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {
namespace {

constexpr uint8_t kF1 = Scan::F1;
const std::string kFailure = "TLH.HLP file corrupt or missing - Press Any Key";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error, so a wrong path shows up later as a size mismatch.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The file is read on the first call and kept for the whole run. Tests hold references and
// pointers to this one string, so it has to stay static and be returned by reference.
const std::string& BuiltLibrary() {
    static const std::string bytes = ReadBytes(TLH_HELP_LIBRARY_PATH);
    return bytes;
}

// The places the program reads its images from, written out here on their own so that a
// slip in the shared table shows up as a failure.
struct Place {
    const char* name;
    int offset;
    int length;
};

// The images lie end to end: an offset is the one before it plus that image's length, as in 2006 +
// 1180 = 3186. The last image ends at 44180 + 2892 = 47072, the size of the whole library, so a
// change to one length moves every offset after it.
constexpr Place kPlaces[] = {
    {"GlfHelp1.scr", 0, 2006},     {"GlfHelp2.scr", 2006, 1180},  {"GlfHelp3.scr", 3186, 992},
    {"GlfHelp4.scr", 4178, 2336},  {"GlfHelp5.scr", 6514, 3464},  {"GlfHelp6.scr", 9978, 1088},
    {"GlfHelp7.scr", 11066, 1632}, {"GlfHelp8.scr", 12698, 2452}, {"GlfHelp9.scr", 15150, 792},
    {"GlfHelpA.scr", 15942, 3308}, {"GlfHelpB.scr", 19250, 1262}, {"GlfHelpc.scr", 20512, 1796},
    {"GlfHelpd.scr", 22308, 1172}, {"GlfHelpe.scr", 23480, 2272}, {"GlfHelpf.scr", 25752, 1292},
    {"(unused)", 27044, 1292},     {"GlfHelph.scr", 28336, 2304}, {"GlfHelpi.scr", 30640, 1040},
    {"GlfHelpj.scr", 31680, 1252}, {"GlfHelpk.scr", 32932, 1644}, {"round.scr", 34576, 1082},
    {"Course.scr", 35658, 1082},   {"Title.Scr", 36740, 3728},    {"list.Scr", 40468, 3712},
    {"GlfHelpz.scr", 44180, 2892},
};

struct Rectangle {
    int left, top, right, bottom;
};

// Bytes 18 to 21 of an image hold its left, top, right and bottom counted from 0; the added 1
// turns them into screen columns and rows. The cast keeps a byte above 127 from turning negative.
// The library must reach at least 22 bytes past the offset.
Rectangle RectangleAt(const std::string& library, int offset) {
    const auto byte = [&](int i) { return static_cast<uint8_t>(library[size_t(offset + i)]) + 1; };
    return {byte(18), byte(19), byte(20), byte(21)};
}

TEST(HelpLibrary, ShouldHoldEveryImageAtItsOffsetWithARectangleThatFits) {
    const std::string& library = BuiltLibrary();
    // Stops the test on a short or absent library before RectangleAt indexes into it.
    ASSERT_EQ(library.size(), 47072u);
    for (const Place& place : kPlaces) {
        const Rectangle r = RectangleAt(library, place.offset);
        SCOPED_TRACE(place.name);
        EXPECT_GE(r.left, 1);
        EXPECT_GE(r.top, 1);
        EXPECT_LE(r.right, 80);
        EXPECT_LE(r.bottom, 25);
        // An image takes 32 bytes plus two for each cell of its rectangle. round.scr covers
        // columns 3 to 77 and rows 7 to 13, which is 75 * 7 = 525 cells, so 32 + 1050 = 1082
        // bytes.
        EXPECT_EQ(32 + 2 * (r.right - r.left + 1) * (r.bottom - r.top + 1), place.length);
    }
}

TEST(HelpLibrary, ShouldPlaceEachBackgroundOnTheWindowItIsDrawnInto) {
    struct Case {
        int offset;
        Rectangle expected;
    };
    // The windows are given as row, column, height and width: (7, 3, 7, 75) ends at row 7 + 7 - 1
    // = 13 and column 3 + 75 - 1 = 77. The shadow adds one column on the left and one row below,
    // which takes list.Scr to column 1 and row 24.
    const Case cases[] = {
        {34576, {3, 7, 77, 13}},  // round.scr fills the window (7, 3, 7, 75)
        {35658, {3, 7, 77, 13}},  // Course.scr, the same window
        {40468, {1, 2, 80, 24}},  // list.Scr: the window (2, 2, 22, 79) with its shadow
    };
    for (const Case& c : cases) {
        const Rectangle r = RectangleAt(BuiltLibrary(), c.offset);
        EXPECT_EQ(r.left, c.expected.left) << c.offset;
        EXPECT_EQ(r.top, c.expected.top) << c.offset;
        EXPECT_EQ(r.right, c.expected.right) << c.offset;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.offset;
    }
    const Rectangle title = RectangleAt(BuiltLibrary(), 36740);
    EXPECT_GE(title.left, 1);
    EXPECT_LE(title.right, 79);  // inside the title window (1, 1, 24, 79)
    EXPECT_LE(title.bottom, 24);
}

// googletest builds a new fixture for each test, so the constructor puts back the complete library
// and the letter pattern even after a test that cut the file short.
class HelpViewerTest : public testing::HeadlessTest {
protected:
    HelpViewerTest() {
        MouseButtons = MouseReset();
        data.Write("tlh.hlp", BuiltLibrary());
        FillScreen();
    }

    // A screen of letters, so that whatever an image leaves behind shows.
    void FillScreen() {
        // Row 1 is filled with "b" and row 25 with "z". No two rows share a letter, so a row put
        // back in the wrong place shows as well.
        for (int16_t row = 1; row <= 25; ++row) {
            PutText(std::string(80, static_cast<char>('a' + row % 26)), row, 1, 0x17);
        }
    }

    // Shows the topic with no more input: the wait for the key throws, and the image it
    // waited on is left on the screen.
    void ShowTopicAndStopAtTheWait(int16_t topic) {
        // A topic that returns without waiting fails here too, because nothing is thrown. Keys
        // scripted beforehand are used up first, so the image left is the one reached after them.
        EXPECT_THROW(ShowHelpTopic(topic), HeadlessInputExhausted) << "topic " << topic;
        ResetWindows();  // a message box left open by the throw
    }

    bool Shows(const std::string& utf8) const {
        return ScreenText(1, 25).find(utf8) != std::string::npos;
    }
};

// The empty first entry lets a topic number from 1 to 20 serve as the index.
const char* const kTitles[] = {
    "",
    "About Using TLH",
    "Bell Curve",
    "Courses, Adding New",
    "Default Menu",
    "Deviation, Average",
    "Editing Input Lines",
    "Fast Keys",
    "Golfers, Adding New",
    "Help on Handicaps",
    "High Low Graph",
    "List Rounds Screen",
    "Menu Structure",
    "Naming Titles",
    "Printing Reports",
    "Program Status Line",
    "Rounds, Adding New",
    "Selecting & Deleting",
    "Statistics Graph",
    "Using the Alt Keys",
    "Zoom Statistics Graph",
};

// The frame characters tie the match to a whole title. A search for the bare "Statistics Graph" of
// topic 18 would also succeed on topic 20, "Zoom Statistics Graph".
std::string Framed(const std::string& title) {
    return "╡" + title + "╞";
}

TEST_F(HelpViewerTest, ShouldShowEveryTopicWithItsTitle) {
    // The screen is not refilled between topics. That is enough here because the framed titles all
    // differ, so what an earlier topic left cannot pass for a later one.
    for (int16_t topic = 1; topic <= 20; ++topic) {
        ShowTopicAndStopAtTheWait(topic);
        EXPECT_TRUE(Shows(Framed(kTitles[topic]))) << "topic " << topic;
    }
}

TEST_F(HelpViewerTest, ShouldStepToTheNextTopicOnF1AndWrapFrom20To1) {
    struct Case {
        int16_t topic;
        int presses;
        int16_t shown;
    };
    // Two presses from 19 go through 20 to 1. Topic 21 with no press shows that a number just past
    // the end is taken as topic 1 at once, not only after a step.
    const Case cases[] = {{20, 1, 1}, {19, 2, 1}, {3, 1, 4}, {21, 0, 1}, {12, 3, 15}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) {
            console.Extended(kF1);
        }
        ShowTopicAndStopAtTheWait(c.topic);
        EXPECT_TRUE(Shows(Framed(kTitles[c.shown])))
            << "topic " << c.topic << " with " << c.presses << " x F1";
        EXPECT_EQ(console.ScriptLeft(), 0u);
    }
}

TEST_F(HelpViewerTest, ShouldGiveTheScreenBackAfterAnyOtherKeyOrButton) {
    const std::string before = ScreenText(1, 25);
    // One script serves both calls below. The first must take exactly F1 and "x"; if it read one
    // input more, the second would find the script empty and throw.
    console.Extended(kF1).Type("x").RightClick(12, 40);
    ShowHelpTopic(20);  // 20, then 1 after F1, which the "x" closes
    EXPECT_EQ(ScreenText(1, 25), before);
    ShowHelpTopic(9);  // the right button closes it
    EXPECT_EQ(ScreenText(1, 25), before);
}

// F1 in a form's field shows the form's topic, whose F1 opens the topic list; another key gives
// the form back. Without a topic of its form, or without the shell's hook, F1 in a field opens
// the topic list at once.
TEST_F(HelpViewerTest, ShouldShowTheFormsTopicWithTheTopicListOneKeyAway) {
    int lists = 0;
    HelpTopicsHook = [&lists] { ++lists; };
    FormHelpHook = ShowFormHelp;
    const std::string before = ScreenText(1, 25);
    std::string text = "12";
    std::string accepted;
    int16_t exitKey = 0;
    {
        const FormHelpScope help(16);
        console.Extended(kF1);
        EXPECT_THROW(EditLine(24, 10, 7, 0, text, 2, exitKey, "", accepted),
                     HeadlessInputExhausted);
        EXPECT_TRUE(Shows(Framed(kTitles[16])));
        EXPECT_TRUE(Shows("F1 Topic List ∙ Any Key Returns")) << ScreenText(1, 25);
        EXPECT_EQ(lists, 0);
        FillScreen();
        console.Extended(kF1).Type("x").Enter();  // another key goes back to the field
        EditLine(24, 10, 7, 0, text, 2, exitKey, "", accepted);
        EXPECT_EQ(lists, 0);
        console.Extended(kF1).Extended(kF1).Enter();  // F1 on the topic: the list
        EditLine(24, 10, 7, 0, text, 2, exitKey, "", accepted);
        EXPECT_EQ(lists, 1);
        EXPECT_EQ(ScreenText(1, 23), before.substr(0, ScreenText(1, 23).size()));
    }
    console.Extended(kF1).Enter();  // the form closed: its topic with it
    EditLine(24, 10, 7, 0, text, 2, exitKey, "", accepted);
    EXPECT_EQ(lists, 2);
    const FormHelpScope help(16);
    FormHelpHook = nullptr;
    console.Extended(kF1).Enter();
    EditLine(24, 10, 7, 0, text, 2, exitKey, "", accepted);
    EXPECT_EQ(lists, 3);
}

TEST_F(HelpViewerTest, ShouldShowNothingForTopicZero) {
    const std::string before = ScreenText(1, 25);
    ShowHelpTopic(0);  // reads no key: the script is empty and nothing throws
    EXPECT_EQ(ScreenText(1, 25), before);
}

TEST_F(HelpViewerTest, ShouldReportWhatEndedTheWaitOfAHelpImage) {
    struct Case {
        const char* what;
        void (*script)(HeadlessConsole&);
        int16_t mode;
    };
    const Case cases[] = {
        {"F1", [](HeadlessConsole& c) { c.Extended(kF1); }, 99},
        {"a letter", [](HeadlessConsole& c) { c.Type("q"); }, 0},
        {"Esc", [](HeadlessConsole& c) { c.Esc(); }, 0},
        {"another extended key", [](HeadlessConsole& c) { c.Extended(60); }, 0},
        {"a left click", [](HeadlessConsole& c) { c.LeftClick(5, 5); }, 0},
    };
    for (const Case& c : cases) {
        c.script(console);
        // Starting from 1 makes the image wait for a key, and as 1 is none of the expected
        // results, a mode that ShowScreen left unwritten would fail.
        int16_t mode = 1;
        ShowScreen("GlfHelp1.scr", 2006, 0, mode);
        EXPECT_EQ(mode, c.mode) << c.what;
    }
}

TEST_F(HelpViewerTest, ShouldLeaveTheFormBackgroundsOnTheScreen) {
    struct Case {
        const char* name;
        int16_t length;
        double offset;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {"Title.Scr", 3728, 36740, 22, "Press any key"},
        {"Course.scr", 1082, 35658, 7, "Front Nine Pars"},
        {"round.scr", 1082, 34576, 7, "Front Nine Scores"},
        {"list.Scr", 3712, 40468, 3, "Date"},
    };
    for (const Case& c : cases) {
        // Clears away the image of the case before, since the forms overlap and nothing closes
        // them.
        FillScreen();
        int16_t mode = 0;
        ShowScreen(c.name, c.length, c.offset, mode);  // no key is read
        EXPECT_EQ(mode, 0) << c.name;
        EXPECT_NE(ScreenText(c.row, c.row).find(c.text), std::string::npos) << c.name;
    }
}

TEST_F(HelpViewerTest, ShouldNumberTheHolesRightAboveTheirEntryCellsOnBothForms) {
    for (double offset : {34576.0, 35658.0}) {
        int16_t mode = 0;
        // The name "form" belongs to no image in kPlaces, so this counts on ShowScreen finding the
        // image by its length and offset alone.
        ShowScreen("form", 1082, offset, mode);
        for (int hole = 1; hole <= 18; ++hole) {
            // Hole 1 stands at column 6 and hole 18 at column 74. The number starts in the same
            // column as its two-cell entry field two rows below.
            const int col = 4 * hole + 2;
            const std::string number = std::to_string(hole);
            EXPECT_EQ(ScreenAt(9, col, int(number.size())), number) << "hole " << hole;
            EXPECT_EQ(ScreenAt(11, col, 2), "  ") << "hole " << hole;
            // The mask drops the foreground colour, so only the background of the cell is held to
            // blue.
            EXPECT_EQ(AttrAt(11, col) & 0xF0, 0x10) << "the entry cell is on blue";
        }
    }
}

// The values the list-rounds screen writes go on blank cells of the window's colour, right
// under or beside the labels that name them.
TEST_F(HelpViewerTest, ShouldLineTheListRoundsLabelsUpWithTheirValues) {
    int16_t mode = 0;
    ShowScreen("list.Scr", 3712, 40468, mode);
    for (int hole = 1; hole <= 18; ++hole) {
        // Holes 1 to 9 start at columns 15 to 39 and holes 10 to 18 at columns 46 to 70. The wider
        // step between 9 and 10 leaves room for "Out" at column 42.
        const int col = hole <= 9 ? 3 * hole + 12 : 3 * hole + 16;
        std::string number = std::to_string(hole);
        // Right-aligns the number in two cells: "7" gets one blank in front and "12" gets none.
        number.insert(0, 2 - number.size(), ' ');
        EXPECT_EQ(ScreenAt(3, col, 2), number) << "hole " << hole;
    }
    EXPECT_EQ(ScreenAt(3, 42, 3), "Out");
    EXPECT_EQ(ScreenAt(3, 74, 2), "In");
    EXPECT_EQ(ScreenAt(3, 77, 3), "Tot");
    EXPECT_EQ(ScreenAt(3, 3, 2), "No");
    for (int row = 5; row <= 14; ++row) {
        EXPECT_EQ(ScreenAt(row, 3, 77), std::string(77, ' ')) << "row " << row;
        EXPECT_EQ(ScreenAttrs(row, 3, 1), "1E") << "the scrolled rows fill with row 5's colour";
    }
    struct Field {
        int row, col, width;
    };
    // Each entry is a row, a first column and a width. The fields that run to the right edge end
    // at column 79, as in 14 + 66 - 1, just inside the frame.
    const Field blanks[] = {
        {16, 14, 66}, {22, 14, 66}, {18, 36, 5},  {18, 58, 5}, {18, 74, 6}, {19, 36, 5},
        {19, 58, 5},  {19, 74, 6},  {20, 14, 11}, {20, 36, 5}, {20, 58, 5}, {20, 75, 5},
    };
    for (const Field& f : blanks) {
        EXPECT_EQ(ScreenAt(f.row, f.col, f.width), std::string(size_t(f.width), ' '))
            << "row " << f.row << ", column " << f.col;
    }
    // The width counts screen cells, not bytes: the text is 10 cells wide although "≤" takes
    // several bytes in UTF-8.
    EXPECT_EQ(ScreenAt(16, 3, 10), "% ≤ Target");
    EXPECT_EQ(ScreenAt(22, 3, 10), "Best Score");
    EXPECT_EQ(ScreenAt(20, 3, 8), "Handicap");
}

TEST_F(HelpViewerTest, ShouldFailOnlyTheTopicWhoseImageACutShortLibraryLacks) {
    // The cut falls at byte 45180, past the start of the last image. The other images end at or
    // before 44180 and stay whole, so topic 19 alone must fail.
    data.Write("tlh.hlp", BuiltLibrary().substr(0, 44180 + 1000));  // inside GlfHelpz.scr
    ShowTopicAndStopAtTheWait(19);
    EXPECT_NE(ScreenText(21, 21).find(kFailure), std::string::npos) << "in the message box";
    for (int16_t topic = 1; topic <= 20; ++topic) {
        if (topic != 19) {
            // Without the refill the message from topic 19 could still be on the screen and fail
            // the check for its absence.
            FillScreen();
            ShowTopicAndStopAtTheWait(topic);
            EXPECT_FALSE(Shows(kFailure)) << "topic " << topic;
            EXPECT_TRUE(Shows(Framed(kTitles[topic]))) << "topic " << topic;
        }
    }
}

TEST_F(HelpViewerTest, ShouldEndTheHelpAfterTheMessageAndGiveTheScreenBack) {
    data.Write("tlh.hlp", BuiltLibrary().substr(0, 44180 + 1000));
    const std::string before = ScreenText(1, 25);
    console.Type("x");
    ShowHelpTopic(19);
    EXPECT_EQ(ScreenText(1, 25), before);
    EXPECT_EQ(console.ScriptLeft(), 0u);

    console.Type("x");
    int16_t mode = 0;
    ShowScreen("GlfHelpz.scr", 2892, 44180, mode);  // a form would be shown without it
    // The mode went in as 0, for a form that reads no key, and comes back as 1 to tell the caller
    // that the image was not shown.
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(ScreenText(1, 25), before);
}

TEST_F(HelpViewerTest, ShouldFindTheLibraryInTheDataThenTheShareThenTheProgramDirectory) {
    testing::TempDir shared;
    testing::TempDir program;
    machine.config.sharedDirectory = shared.Path().string();
    machine.config.programDirectory = program.Path().string();
    const std::string cutShort = BuiltLibrary().substr(0, 44180 + 1000);
    const std::string* const none = nullptr;
    struct Case {
        const char* what;
        const std::string* dataBytes;  // none: no library there
        const std::string* sharedBytes;
        const char* programFile;
        const std::string* programBytes;
        bool topic19Shows;
    };
    // Where a cut library lies in an earlier directory than a complete one, topic 19 must fail:
    // the search settles on the first file it finds and does not go on to a better one.
    const Case cases[] = {
        {"beside the program only", none, none, "tlh.hlp", &BuiltLibrary(), true},
        {"in capitals beside the program", none, none, "TLH.HLP", &BuiltLibrary(), true},
        {"in the share directory only", none, &BuiltLibrary(), "tlh.hlp", none, true},
        {"the share directory's before the program's", none, &cutShort, "tlh.hlp", &BuiltLibrary(),
         false},
        {"the data directory's first", &cutShort, &BuiltLibrary(), "tlh.hlp", &BuiltLibrary(),
         false},
        {"nowhere", none, none, "tlh.hlp", none, false},
    };
    for (const Case& c : cases) {
        // The data directory is emptied too, because the fixture's constructor put a complete
        // library there that would hide the other two. Removing a file that does not exist is no
        // error, so both spellings can be tried.
        for (const testing::TempDir* dir : {&data, &shared, &program}) {
            std::filesystem::remove(dir->Path() / "tlh.hlp");
            std::filesystem::remove(dir->Path() / "TLH.HLP");
        }
        if (c.dataBytes != nullptr) {
            data.Write("tlh.hlp", *c.dataBytes);
        }
        if (c.sharedBytes != nullptr) {
            shared.Write("tlh.hlp", *c.sharedBytes);
        }
        if (c.programBytes != nullptr) {
            program.Write(c.programFile, *c.programBytes);
        }
        // Notes would otherwise pile up over the cases, and the count below is for one case.
        machine.exitNotes.clear();
        FillScreen();
        ShowTopicAndStopAtTheWait(19);
        EXPECT_EQ(Shows(Framed(kTitles[19])), c.topic19Shows) << c.what;
        EXPECT_EQ(Shows(kFailure), !c.topic19Shows) << c.what;
        EXPECT_EQ(machine.exitNotes.size(), c.topic19Shows ? 0u : 1u) << c.what;
    }
    // At the exit the user learns where the library was looked for, in the order tried.
    ASSERT_EQ(machine.exitNotes.size(), 1u);
    // This is the note of the last case, so "nowhere" has to stay at the end of the table.
    EXPECT_EQ(machine.exitNotes[0],
              "tallyholm: TLH.HLP file corrupt or missing; looked for it as " +
                  data.File("tlh.hlp") + ", " + shared.File("tlh.hlp") + ", " +
                  program.File("tlh.hlp"));
}

// ---- The build tool ----

class HelpToolTest : public ::testing::Test {
protected:
    // The tool works on a copy, so Edit never changes the real sources.
    HelpToolTest() { std::filesystem::copy(TLH_HELP_SOURCE_DIR, dir.File("help")); }

    // Changes only the first place where the text occurs. If the sources no longer contain it, the
    // ASSERT leaves this helper but not the calling test, which then runs the tool on an unbroken
    // source and fails there as well.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        const std::string path = "help/" + file;
        std::string text = dir.Read(path);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        dir.Write(path, text.replace(at, from.size(), to));
    }

    // Runs the tool; its exit status, and what it said in `message`.
    int Run(std::string& message) {
        // The quotes keep a path with blanks in one piece. Only the error stream goes to the file,
        // so that is where the tool's complaints must appear.
        const std::string command = std::string("'") + TLH_MKHELP_PATH + "' '" + dir.File("help") +
                                    "' '" + dir.File("tlh.hlp") + "' 2> '" +
                                    dir.File("errors.txt") + "'";
        const int status = std::system(command.c_str());
        message = dir.Read("errors.txt");
        return status;
    }

    testing::TempDir dir;
};

TEST_F(HelpToolTest, ShouldWriteTheSameLibraryAsTheBuild) {
    std::string message;
    ASSERT_EQ(Run(message), 0) << message;
    const std::string written = dir.Read("tlh.hlp");
    const std::string& built = BuiltLibrary();
    // The sizes must match before std::mismatch runs, because it takes no end for the second range
    // and would read past a shorter built library.
    ASSERT_EQ(written.size(), built.size());
    const auto differ = std::mismatch(written.begin(), written.end(), built.begin());
    EXPECT_EQ(differ.first, written.end())
        << "the libraries differ first at byte " << (differ.first - written.begin());
}

TEST_F(HelpToolTest, ShouldRefuseABrokenSourceNamingTheFileAndTheReason) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* says;
    };
    // Each edit breaks one rule. GlfHelp1 at 21 by 47 takes 32 + 2 * 987 = 2006 bytes, but at 21
    // by 46 only 1964. The 23 rows of list.Scr fit from row 2 to row 24, but from row 4 they would
    // end at row 26.
    const Case cases[] = {
        {"GlfHelp1.txt", "size   21 47", "size   21 46", "the library keeps 2006"},
        {"list.txt", "at     2 1", "at     4 1", "does not fit the 80 x 25 screen"},
        {"GlfHelp9.txt", "renames the six", "renames the € six", "no code page 437 byte"},
        {"GlfHelp9.txt", "renames the six", "renames the six and more", "columns wide"},
        {"GlfHelp3.txt", "{yellow}Esc{}", "{gold}Esc{}", "is not a colour"},
        {"round.txt", "image  round.scr", "image  Course.scr", "this file is round.scr"},
        {"GlfHelp2.txt", "title  Courses, Adding New", "title  Courses", "the topic's"},
        {"Title.txt", "---\n", "---\n\n", "the body has 23 lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        // Starts from whole sources so that edits do not add up. The old copy has to go first,
        // since std::filesystem::copy by default fails on files that already exist.
        std::filesystem::remove_all(dir.File("help"));
        std::filesystem::remove(dir.File("tlh.hlp"));
        std::filesystem::copy(TLH_HELP_SOURCE_DIR, dir.File("help"));
        Edit(c.file, c.from, c.to);
        std::string message;
        EXPECT_NE(Run(message), 0);
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_FALSE(dir.Has("tlh.hlp")) << "no half library is left";
    }
}

}  // namespace
}  // namespace tlh
