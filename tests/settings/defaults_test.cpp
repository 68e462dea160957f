// The defaults dialog and the date window: the form, the order of the fields, refused entries,
// Esc, and what goes to default.dft and Select.dft.
#include <gtest/gtest.h>

#include <cerrno>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/files.h"
#include "settings/defaults.h"
#include "tests/settings/settings_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {
namespace {

using namespace tlh::testing;

class DefaultsTest : public SettingsTest {
protected:
    // Brings the window kit's variables in line with the default settings first, so that a test
    // can tell whether the dialog changed them.
    DefaultsTest() { DeriveWindowSettings(); }

    // Types each entry into the next field and ends it with Enter ("" keeps the field).
    void Fields(std::initializer_list<std::string_view> entries) {
        // The entries are queued before the dialog runs and read by it later, so their order has
        // to follow the dialog's fields, all nine of them to reach the save.
        for (std::string_view entry : entries) {
            console.Type(entry).Enter();
        }
    }
    // The names are padded to 20 characters, which is how they come back in Select.dft.
    void SelectAnnAtAugusta() {
        CurrentSelection.golferName = Field("ANN", 20);
        CurrentSelection.courseName = Field("AUGUSTA", 20);
        CurrentSelection.selectionFlag = "Y";
    }
};

TEST_F(DefaultsTest, ShowsEveryLabelAndTheFirstFieldToEdit) {
    // Rows 9 to 21 and 43 columns, the dialog with a blank edge around its sides and below it.
    Look(9, 21, 15, 43);
    // The screen is taken while the first field is being edited. Its value is shown and the other
    // fields are still blank, because a field's value appears when the dialog reaches it.
    F1().Esc();
    ChangeDefaults();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0],
              " ╒═══════════╡Change Defaults╞═══════════╕ \n"
              " │   Scores of Nine or Better: (Yes/no) Y│ \n"
              " │     Double Stats For Nines: (Yes/no)  │ \n"
              " │     Compare Hole Scores to: (P,B,D)   │ \n"
              " │     Oldest Date (yy-mm-dd):           │ \n"
              " │     Newest Date (yy-mm-dd):           │ \n"
              " │───────────────────────────────────────│ \n"
              " │ Sound (0=Off,1=Tick,2=Beep,3=Glis)    │ \n"
              " │          Exploding Windows: (Yes/no)  │ \n"
              " │            Snow Supression: (Yes/no)  │ \n"
              " │            Backup to Drive: (A or B)  │ \n"
              " ╘═══════════════════════════════════════╛ \n"
              "                                           ");
    EXPECT_EQ(WindowCount, 0);
}

// The files do not follow the dialog's order. Sound, typed sixth, is the third value after the six
// counter names; the comparison letter, typed third, comes sixth there. The backup drive, typed
// last, goes to Select.dft as its third value.
TEST_F(DefaultsTest, SavesEveryFieldInCapitalsToBothFiles) {
    SelectAnnAtAugusta();
    Fields({"n", "n", "p", "85-01-01", "98-12-31", "3", "n", "n", "b"});
    ChangeDefaults();
    EXPECT_EQ(data.Read("default.dft"),
              "\"Fairways\",\"Proximity\",\"Putts\",\"Trouble\",\"BadChips\",\"Penalties\","
              "\"N\",\"N\",\"3\",\"N\",\"N\",\"P\",\"85-01-01\",\"98-12-31\",\"\"\r\n");
    EXPECT_EQ(data.Read("Select.dft"),
              "\"ANN                 \",\"AUGUSTA             \","
              "\"B\",\"Y\",\"\",\"\",\"\",\"\"\r\n");
    // A "no" is stored as 0 in the window kit, where a "yes" is -1, and saving the dialog applies
    // it at once.
    EXPECT_EQ(ExplodeWindows, 0);
    EXPECT_EQ(SnowSuppression, 0);
    EXPECT_EQ(SoundType, 3);
    EXPECT_EQ(WindowCount, 0);
}

// Nine bare Enters still count as a save: default.dft comes out with its usual line, and
// Select.dft is written even with nothing selected, its two names as 20 blanks each.
TEST_F(DefaultsTest, KeepsEveryValueWhenEachFieldIsLeftAsItIs) {
    Fields({"", "", "", "", "", "", "", "", ""});
    ChangeDefaults();
    EXPECT_EQ(data.Read("default.dft"), kDefaultLine);
    EXPECT_EQ(data.Read("Select.dft"), "\"" + std::string(20, ' ') + "\",\"" +
                                           std::string(20, ' ') +
                                           "\",\"A\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

TEST_F(DefaultsTest, ShiftTabGoesBackOneFieldButNotBeforeTheFirst) {
    console.ShiftTab();         // on the first field: stays there
    console.Type("n").Enter();  // the first field again
    console.Type("n").Enter();
    console.ShiftTab();  // from the third field back to the second
    // Leaving a field backwards stores its entry too: this "y" replaces the "n" typed into the
    // second field before, and the test expects "Y" there at the end.
    console.Type("y").ShiftTab();
    console.Type("n").Enter();  // the first field once more
    // Eight entries, since the dialog now stands on the second field: the first keeps the "Y", the
    // "d" goes to the third field, and the rest pass through to the ninth and save.
    Fields({"", "d", "", "", "", "", "", ""});
    ChangeDefaults();
    EXPECT_EQ(ProgramDefaults.ninesOrBetter, "N");
    EXPECT_EQ(ProgramDefaults.doubleStatsForNines, "Y");
    EXPECT_EQ(ProgramDefaults.compareTo, "D");
    EXPECT_TRUE(data.Has("default.dft"));
}

TEST_F(DefaultsTest, EscKeepsTheFieldsLeftInMemoryButWritesNothing) {
    // Both files exist beforehand, so the comparison at the end shows that neither was rewritten.
    data.Write("default.dft", kDefaultLine);
    data.Write("Select.dft", "\"\",\"\",\"A\",\"Y\",\"\",\"\",\"\",\"\"\r\n");
    // Seven entries fill the fields up to Exploding Windows and leave the dialog on the eighth,
    // where Esc drops the "n" being typed and the setting stays "Y".
    Fields({"n", "n", "p", "", "", "2", "n"});
    console.Type("n").Esc();  // Snow Supression abandoned
    ChangeDefaults();
    EXPECT_EQ(ProgramDefaults.ninesOrBetter, "N");
    EXPECT_EQ(ProgramDefaults.doubleStatsForNines, "N");
    EXPECT_EQ(ProgramDefaults.compareTo, "P");
    EXPECT_EQ(ProgramDefaults.soundSetting, "2");
    EXPECT_EQ(ProgramDefaults.explodeSetting, "N");
    EXPECT_EQ(ProgramDefaults.snowSetting, "Y");
    // The window kit goes on as it was until the dialog is saved.
    EXPECT_EQ(ExplodeWindows, -1);
    EXPECT_EQ(SoundType, 0);
    EXPECT_EQ(data.Read("default.dft"), kDefaultLine);
    EXPECT_EQ(data.Read("Select.dft"), "\"\",\"\",\"A\",\"Y\",\"\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(WindowCount, 0);
}

// Each case types a refused entry and then a good one into the same field. If the first were
// accepted, the second would go to the next field and the script would have a step left over when
// the dialog closed.
TEST_F(DefaultsTest, RefusesEntriesOutsideAFieldsSetAndEditsItAgain) {
    const struct {
        const char* name;
        size_t field;  // 0-based, in the dialog's order
        const char* refused;
        const char* taken;
        // A member pointer lets the table name the setting that each case checks.
        std::string ProgramSettings::*value;
        const char* stored;
    } cases[] = {
        {"a letter not offered", 0, "x", "n", &ProgramSettings::ninesOrBetter, "N"},
        {"a blank", 2, " ", "d", &ProgramSettings::compareTo, "D"},
        {"a date of 7 characters", 3, "85-01-1", "85-01-10", &ProgramSettings::oldestDate,
         "85-01-10"},
        {"a slash in a date", 4, "98/12/31", "98-12-30", &ProgramSettings::newestDate, "98-12-30"},
        {"a sound beyond 3", 5, "4", "1", &ProgramSettings::soundSetting, "1"},
        {"drive C", 8, "c", "b", &ProgramSettings::backupDrive, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends by saving its settings, so without this reset its value would still be
        // there for the next one.
        ResetDataStore();
        for (size_t d = 0; d < 9; ++d) {
            if (d == c.field) {
                console.Type(c.refused).Enter();
                console.Type(c.taken).Enter();
            } else {
                console.Enter();
            }
        }
        ChangeDefaults();
        EXPECT_EQ(ProgramDefaults.*c.value, c.stored);
        EXPECT_EQ(console.ScriptLeft(), 0U);
    }
}

TEST_F(DefaultsTest, AFailedDefaultsFileLeavesTheSelectionFileAlone) {
    data.Write("Select.dft", "\"\",\"\",\"A\",\"Y\",\"\",\"\",\"\",\"\"\r\n");
    // Fails every write, so the first file to be saved, default.dft, already goes wrong.
    machine.dos.failStep = [](std::string_view step) { return step == "write" ? ENOSPC : 0; };
    Look(21, 21, 1, 80);
    Fields({"", "", "", "", "", "", "", "", "b"});
    // Queued after the nine fields, so the screen is taken at the error prompt and not in the
    // dialog.
    F1().Type("n");  // at the file error prompt: stay in the program
    ChangeDefaults();
    machine.dos.failStep = nullptr;
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_NE(seen[0].find("Disk Error - Return to DOS? (Yes/no)"), std::string::npos);
    EXPECT_FALSE(data.Has("default.dft"));
    // Select.dft would have received the new drive B. It keeps its old line because it is written
    // after default.dft, and just when that succeeded. The new drive stays in memory all the same.
    EXPECT_EQ(data.Read("Select.dft"), "\"\",\"\",\"A\",\"Y\",\"\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(ProgramDefaults.backupDrive, "B");
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(WindowCount, 0);
}

// ---- The date window --------------------------------------------------------------------------

TEST_F(DefaultsTest, ShowsTheDateWindow) {
    // Rows 10 to 15 and 37 columns. The oldest date is being edited, so the newest one is not
    // shown yet.
    Look(10, 15, 24, 37);
    F1().Esc();
    ChangeDates();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0],
              " ╔══════════╡Change Dates╞═════════╗ \n"
              " ║                                 ║ \n"
              " ║ Oldest Date (yy-mm-dd):00-01-01 ║ \n"
              " ║ Newest Date (yy-mm-dd):         ║ \n"
              " ╚═════════════════════════════════╝ \n"
              "                                     ");
    EXPECT_EQ(WindowCount, 0);
}

// This window is less strict than the defaults dialog, which refuses "85-01-1": here a short date
// is taken and filled with blanks to 8 characters. The dates change in memory and neither settings
// file is created.
TEST_F(DefaultsTest, DatesTakeAShortDateWithItsBlanksAndWriteNothing) {
    console.Type("85-01-1").Enter().Type("98").Enter();
    ChangeDates();
    EXPECT_EQ(ProgramDefaults.oldestDate, "85-01-1 ");
    EXPECT_EQ(ProgramDefaults.newestDate, "98      ");
    EXPECT_FALSE(data.Has("default.dft"));
    EXPECT_FALSE(data.Has("Select.dft"));
}

TEST_F(DefaultsTest, DatesEditARefusedEntryAgain) {
    // The letters are refused, so the second entry goes to the same field. The last Enter, typed
    // alone, keeps the newest date at 99-12-31.
    console.Type("85-jan").Enter().Type("85-01-01").Enter().Enter();
    ChangeDates();
    EXPECT_EQ(ProgramDefaults.oldestDate, "85-01-01");
    EXPECT_EQ(ProgramDefaults.newestDate, "99-12-31");
}

TEST_F(DefaultsTest, EscInTheDateWindowKeepsTheEndAlreadyLeft) {
    console.Type("90").Esc();  // the newest date is then not offered
    ChangeDates();
    EXPECT_EQ(ProgramDefaults.oldestDate, "00-01-01");
    // Enter stores the oldest date before the window moves on, so the later Esc drops the "95"
    // alone.
    console.Type("90").Enter().Type("95").Esc();
    ChangeDates();
    EXPECT_EQ(ProgramDefaults.oldestDate, "90      ");
    EXPECT_EQ(ProgramDefaults.newestDate, "99-12-31");
    EXPECT_EQ(WindowCount, 0);
}

}  // namespace
}  // namespace tlh
