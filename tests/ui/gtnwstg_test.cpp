// The line editor on the headless console: keys, clicks, modes, validation and exit keys.
#include <functional>

#include "platform/keycodes.h"
#include "tests/ui/ui_fixture.h"
#include "ui/gtnwstg.h"

namespace tlh::testing {
namespace {

constexpr uint8_t kHome = Scan::Home, kLeft = Scan::Left, kRight = Scan::Right, kEnd = Scan::End,
                  kInsert = Scan::Insert, kDel = Scan::Del;
constexpr uint8_t kCtrlLeft = Scan::CtrlLeft, kCtrlRight = Scan::CtrlRight, kF1 = Scan::F1,
                  kF2 = Scan::F2;

struct Edited {
    std::string text;
    int16_t exitKey = 0;
    std::string result;
};

class EditLineTest : public UiTest {
protected:
    static constexpr int16_t kRow = 5;
    static constexpr int16_t kCol = 10;

    Edited Edit(std::string text, int16_t width, std::string accepted = "") {
        Edited e{std::move(text), 0, accepted};
        EditLine(kRow, kCol, 7, 0, e.text, width, e.exitKey, accepted, e.result);
        return e;
    }
};

TEST_F(EditLineTest, StartsOnTheLastPositionAndTheFirstKeyReplacesTheField) {
    // With Enter alone nothing is edited, which leaves the starting cursor to be seen: the text
    // fills the field, so it stands on the last of the eight positions.
    console.Enter();
    Edit("80-01-01", 8);
    EXPECT_EQ(machine.video.cursor.col, kCol + 7);

    // Typing as the very first key clears the old text, so one character leaves "9" and seven
    // blanks.
    console.Type("9").Enter();
    const Edited e = Edit("80-01-01", 8);
    EXPECT_EQ(e.text, "9       ");
    EXPECT_EQ(e.exitKey, 13);
    EXPECT_EQ(e.result, "Good");
    EXPECT_EQ(ScreenAt(kRow, kCol, 8), "9       ");
    EXPECT_EQ(ScreenAttrs(kRow, kCol, 2), "0F 0F");  // redrawn in the bright colour
}

struct KeysCase {
    const char* name;
    const char* text;
    int16_t width;
    // Puts only the keys under test on the script; the loop adds the Enter.
    std::function<void(HeadlessConsole&)> keys;
    const char* edited;
};

TEST_F(EditLineTest, EditsInPlaceOnceAnotherKeyCame) {
    // When the field has room the cursor starts just after the text. With "abcd" in width 6 it
    // starts at 4, two Lefts bring it to 2, and X overwrites the c, giving "abXd" and two blanks.
    // The first key of each case is not a typed character, so the text is kept.
    const KeysCase cases[] = {
        {"Right before typing keeps the text", "ab", 5,
         [](HeadlessConsole& c) { c.Extended(kRight).Type("c"); }, "ab c "},
        {"overwrite after moving left", "abcd", 6,
         [](HeadlessConsole& c) { c.Extended(kLeft).Extended(kLeft).Type("X"); }, "abXd  "},
        {"insert pushes the rest right", "abcd", 6,
         [](HeadlessConsole& c) {
             // The second Insert switches the mode off again; it would otherwise stay on for the
             // cases that follow, which expect overwriting.
             c.Extended(kInsert).Extended(kHome).Type("X").Extended(kInsert);
         },
         "Xabcd "},
        {"insert loses the last character", "12345", 5,
         [](HeadlessConsole& c) {
             // The field is full, so the 0 put in front pushes the 5 out at the end.
             c.Extended(kInsert).Extended(kHome).Type("0").Extended(kInsert);
         },
         "01234"},
        {"Backspace at 0 deletes the first character", "abc", 4,
         [](HeadlessConsole& c) { c.Extended(kHome).Backspace(); }, "bc  "},
        {"Backspace deletes left of the cursor", "abc", 4,
         [](HeadlessConsole& c) { c.Backspace(); }, "ab  "},
        {"Del deletes under the cursor", "abc", 4,
         [](HeadlessConsole& c) { c.Extended(kHome).Extended(kDel); }, "bc  "},
        {"Ctrl-Right goes past the next blank", "ab cd", 6,
         [](HeadlessConsole& c) { c.Extended(kHome).Extended(kCtrlRight).Type("X"); }, "ab Xd "},
        {"Ctrl-Right with no blank after goes to 0", "abcdef", 6,
         [](HeadlessConsole& c) { c.Extended(kHome).Extended(kCtrlRight).Type("X"); }, "Xbcdef"},
        {"Ctrl-Left from a blank goes to the end of the word", "ab cd", 6,
         [](HeadlessConsole& c) { c.Extended(kCtrlLeft).Type("X"); }, "ab cX "},
        {"Ctrl-Left at 0 wraps to the last position", "abc", 5,
         [](HeadlessConsole& c) { c.Extended(kHome).Extended(kCtrlLeft).Type("X"); }, "abc X"},
        {"End goes after the text", "ab", 5,
         [](HeadlessConsole& c) { c.Extended(kHome).Extended(kEnd).Type("c"); }, "abc  "},
        {"the last position of a full field is typed over", "abc", 3,
         [](HeadlessConsole& c) { c.Extended(kEnd).Type("xy"); }, "aby"},
    };
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.keys(console);
        console.Enter();
        EXPECT_EQ(Edit(c.text, c.width).text, c.edited);
        EXPECT_FALSE(InsertMode);
    }
}

// Insert toggles a mode that stays on after the edit ends, and each edit sets the cursor shape
// from that mode and from ColourDisplay. The four calls go through all four combinations.
TEST_F(EditLineTest, KeepsInsertModeBetweenFieldsWithItsCursorShape) {
    console.Extended(kInsert).Enter();
    Edit("", 4);
    EXPECT_TRUE(InsertMode);
    EXPECT_EQ(machine.video.cursor.startLine, 5);
    EXPECT_EQ(machine.video.cursor.endLine, 7);
    // Only the display changes here and no Insert is pressed, so the new shape shows that the mode
    // was carried over from the previous edit.
    ColourDisplay = 0;
    console.Enter();
    Edit("", 4);
    EXPECT_EQ(machine.video.cursor.startLine, 9);
    EXPECT_EQ(machine.video.cursor.endLine, 13);
    console.Extended(kInsert).Enter();
    Edit("", 4);
    EXPECT_FALSE(InsertMode);
    EXPECT_EQ(machine.video.cursor.startLine, 12);
    ColourDisplay = -1;
    console.Enter();
    Edit("", 4);
    EXPECT_EQ(machine.video.cursor.startLine, 7);
}

// One edit with its set of accepted characters; returned is the text the caller gets back, padded
// to the width.
struct ValidationCase {
    const char* name;
    const char* text;
    int16_t width;
    const char* typed;
    const char* accepted;
    const char* result;
    const char* returned;
};

TEST_F(EditLineTest, ChecksEveryCharacterOfThePaddedField) {
    // Validation sees the padding as well: "80-1-1" in width 8 ends in two blanks, so it is "Bad"
    // unless the set holds a blank. On "Bad" the caller gets the starting text back, as with the x
    // typed over "Y".
    const ValidationCase cases[] = {
        {"filling blanks are not dates", "80-1-1", 8, "", "0123456789-", "Bad", "80-1-1  "},
        {"a set ending in a blank takes them", "80-1-1", 8, "", "0123456789- ", "Good", "80-1-1  "},
        {"a rejected key gives the entry back", "Y", 1, "x", "YyNn", "Bad", "Y"},
        {"an accepted key stays", "Y", 1, "n", "YyNn", "Good", "n"},
        {"an empty set takes anything", "", 3, "~?!", "", "Good", "~?!"},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        console.Type(c.typed).Enter();
        const Edited e = Edit(c.text, c.width, c.accepted);
        EXPECT_EQ(e.result, c.result);
        EXPECT_EQ(e.text, c.returned);
    }
    // The rejected entry stays on the screen until the caller redraws it.
    EXPECT_EQ(ScreenAt(kRow, kCol, 3), "~?!");
}

TEST_F(EditLineTest, EndsWithTheExitKeys) {
    console.Type("42").Tab();
    EXPECT_EQ(Edit("7", 3, "0123456789 ").exitKey, 9);
    console.Type("42").ShiftTab();
    EXPECT_EQ(Edit("7", 3, "0123456789 ").exitKey, 15);

    // Esc drops the typed 42 and gives the starting text back, yet still padded to the width of 3.
    console.Type("42").Esc();
    const Edited e = Edit("7", 3, "0123");
    EXPECT_EQ(e.exitKey, 27);
    EXPECT_EQ(e.text, "7  ");
    EXPECT_EQ(e.result, "0123");  // untouched: callers test the exit key first
}

TEST_F(EditLineTest, AnswersTheMouse) {
    // The click lands one row below the field. It ends the edit with the typed x in place, and x
    // is not in the set.
    console.Type("x").LeftClick(kRow + 1, kCol);
    Edited e = Edit("Y", 1, "YyNn");
    EXPECT_EQ(e.exitKey, 13);  // a click off the field is Enter, validated
    EXPECT_EQ(e.result, "Bad");

    // A click on the text moves the cursor there: offset 2 is the c, which X then overwrites. It
    // also counts as a key, so the typing does not replace the field.
    console.LeftClick(kRow, kCol + 2).Type("X").Enter();
    EXPECT_EQ(Edit("abcdef", 10).text, "abXdef    ");
    // Offset 8 lies inside the width of 10 but beyond the six characters, so X goes to offset 6,
    // where the cursor started.
    console.LeftClick(kRow, kCol + 8).Type("X").Enter();  // past the text: the cursor stays
    EXPECT_EQ(Edit("abcdef", 10).text, "abcdefX   ");
    console.LeftClick(kRow, kCol + 11);  // more than the width to the right: Enter
    EXPECT_EQ(Edit("abcdef", 10).exitKey, 13);

    // A right click works like Esc wherever it falls, so the typed zz is dropped.
    console.Type("zz").RightClick(1, 1);
    e = Edit("abc", 4);
    EXPECT_EQ(e.exitKey, 27);
    EXPECT_EQ(e.text, "abc ");
}

TEST_F(EditLineTest, OpensTheHelpTopicsOnF1AndGoesOn) {
    int helpShown = 0;
    HelpTopicsHook = [&] { ++helpShown; };
    console.Extended(kF1).Type("Q").Enter();
    EXPECT_EQ(Edit("ab", 3).text, "abQ");  // F1 counted as a key: no longer replacing
    EXPECT_EQ(helpShown, 1);
}

TEST_F(EditLineTest, RunsTheScreensF2CommandWhenOneIsInstalledAndGoesOn) {
    // F2 counts as a key even with no command installed: the Q is added after "ab" and does not
    // replace it.
    console.Extended(kF2).Type("Q").Enter();
    EXPECT_EQ(Edit("ab", 3).text, "abQ");  // nothing installed: F2 is passed over
    int commands = 0;
    EditorF2Hook = [&] { ++commands; };
    // The same keys give the same text with a command installed, so running it neither ends the
    // edit nor moves the cursor.
    console.Extended(kF2).Type("Q").Enter();
    EXPECT_EQ(Edit("ab", 3).text, "abQ");
    EXPECT_EQ(commands, 1);
}

}  // namespace
}  // namespace tlh::testing
