// The counter names dialog: the form, the 9-character fields, the double quote refused, the
// question that offers the names again, Esc, and default.dft.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "data/files.h"
#include "settings/names.h"
#include "tests/settings/settings_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {
namespace {

using namespace tlh::testing;

// default.dft with the six names and the other fields at their defaults.
std::string DefaultsLine(const std::string& names) {
    // The names come already quoted and separated by commas, with no comma at the end; nine more
    // fields and the CR LF complete the record.
    return names + ",\"Y\",\"Y\",\"0\",\"Y\",\"Y\",\"B\",\"00-01-01\",\"99-12-31\",\"\"\r\n";
}

class NamesTest : public SettingsTest {
protected:
    // Ends the names from the current one to the last with Enter, keeping them.
    void KeepRest(int count) {
        // The count includes the name being edited: after one name has been entered five are left,
        // and the last Enter leads on to the question.
        for (int i = 0; i < count; ++i) {
            console.Enter();
        }
    }
};

TEST_F(NamesTest, ShowsTheNamesAndRewritesALineOnceItsNameIsEdited) {
    // Rows 9 to 19 and columns 25 to 49 take in the frame, a blank column to its left and the row
    // below it, which must stay empty.
    Look(9, 19, 25, 25);
    // The first look is at name 1, which Enter keeps. The second comes at name 3, once "Greens"
    // has been entered as name 2.
    F1().Enter();
    console.Type("Greens").Enter();
    F1().Esc();
    ChangeNames();
    ASSERT_EQ(seen.size(), 2U);
    const std::string form =
        " ╒════╡Modify Names╞════╕\n"
        " │                      │\n"
        " │  Name  1: Fairways   │\n"
        " │  Name  2: Proximity  │\n"
        " │  Name  3: Putts      │\n"
        " │  Name  4: Trouble    │\n"
        " │  Name  5: BadChips   │\n"
        " │  Name  6: Penalties  │\n"
        " │                      │\n"
        " ╘══════════════════════╛\n"
        "                         ";
    EXPECT_EQ(seen[0], form);
    std::string edited = form;
    // Both texts are nine characters long, so the right border stays in its column and the blanks
    // prove that the rest of "Proximity" was wiped.
    edited.replace(edited.find("Proximity"), 9, "Greens   ");
    EXPECT_EQ(seen[1], edited);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(NamesTest, SavesTheNamesWithoutTheirBlanks) {
    // The names count from 1, so this is the third one. It is never typed over, which shows that
    // blanks go from both ends of a kept name too.
    ProgramDefaults.statisticNames[3] = "  Putts  ";
    console.Type("Greens").Enter();
    KeepRest(5);
    console.Type("y");
    ChangeNames();
    EXPECT_EQ(data.Read("default.dft"),
              DefaultsLine("\"Greens\",\"Proximity\",\"Putts\",\"Trouble\",\"BadChips\","
                           "\"Penalties\""));
    EXPECT_EQ(ProgramDefaults.statisticNames[1], "Greens");
    EXPECT_FALSE(data.Has("Select.dft"));
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(NamesTest, TakesNineCharactersAtMost) {
    console.Type("Sandsaves!").Enter();  // the tenth overwrites the ninth
    KeepRest(5);
    console.Enter();  // Enter answers "Y"
    ChangeNames();
    EXPECT_EQ(ProgramDefaults.statisticNames[1], "Sandsave!");
}

TEST_F(NamesTest, RefusesADoubleQuoteAndEditsTheNameAgain) {
    // The refused name does not move the dialog on, so the next text goes into name 1 again and
    // five names are still left after it.
    console.Type("Up\"Down").Enter();
    console.Type("Pro's").Enter();  // the same name again: an apostrophe is fine
    KeepRest(5);
    console.Type("y");
    ChangeNames();
    EXPECT_EQ(data.Read("default.dft"),
              DefaultsLine("\"Pro's\",\"Proximity\",\"Putts\",\"Trouble\",\"BadChips\","
                           "\"Penalties\""));
}

TEST_F(NamesTest, NoOrEscAtTheQuestionOffersTheNamesAgainAsEdited) {
    console.Type("One").Enter();
    KeepRest(5);
    // Both "n" and Esc at the question lead back to name 1 with the edits kept. The first time
    // round, one Enter passes "One" and name 2 becomes "Two"; after Esc, six Enters pass all the
    // names.
    console.Type("n");
    KeepRest(1);
    console.Type("Two").Enter();
    KeepRest(4);
    console.Esc();
    KeepRest(6);
    console.Type("y");
    ChangeNames();
    EXPECT_EQ(data.Read("default.dft"),
              DefaultsLine("\"One\",\"Two\",\"Putts\",\"Trouble\",\"BadChips\",\"Penalties\""));
    EXPECT_EQ(console.ScriptLeft(), 0U);
}

TEST_F(NamesTest, ShiftTabGoesBackOneNameButNotBeforeTheFirst) {
    // At the first name Shift-Tab has nowhere to go, so "One" still lands in name 1. The later
    // Shift-Tab stores "Two" in name 2 before going back, and "Uno" then replaces "One".
    console.ShiftTab();
    console.Type("One").Enter();
    console.Type("Two").ShiftTab();
    console.Type("Uno").Enter();
    KeepRest(5);
    console.Type("y");
    ChangeNames();
    EXPECT_EQ(ProgramDefaults.statisticNames[1], "Uno");
    EXPECT_EQ(ProgramDefaults.statisticNames[2], "Two");
}

TEST_F(NamesTest, EscKeepsTheNamesChangedInMemoryButWritesNothing) {
    data.Write("default.dft", kDefaultLine);
    console.Type("One").Enter();
    // Esc drops the text of the field it is pressed in, so name 2 stays "Proximity", while "One"
    // was already stored by its Enter.
    console.Type("Two").Esc();
    ChangeNames();
    EXPECT_EQ(ProgramDefaults.statisticNames[1], "One");
    EXPECT_EQ(ProgramDefaults.statisticNames[2], "Proximity");
    EXPECT_EQ(data.Read("default.dft"), kDefaultLine);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(NamesTest, AFailedWriteIsShownAndTheFlagCleared) {
    data.Write("default.dft", kDefaultLine);
    // The hook gets the name of each file step and answers an error number, or 0 to let the step
    // go on. It is set only after the old file has been written.
    machine.dos.failStep = [](std::string_view step) { return step == "write" ? ENOSPC : 0; };
    Look(21, 21, 1, 80);
    console.Type("One").Enter();
    KeepRest(5);
    console.Type("y");
    F1().Type("n");  // at the file error prompt: stay in the program
    ChangeNames();
    machine.dos.failStep = nullptr;
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_NE(seen[0].find("Disk Error - Return to DOS? (Yes/no)"), std::string::npos);
    // The old record is still whole, so a write that fails must not cost the user the settings
    // saved before.
    EXPECT_EQ(data.Read("default.dft"), kDefaultLine);
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(WindowCount, 0);
}

}  // namespace
}  // namespace tlh
