// The whole program on the headless console: start-up through the title screen to the menu
// bar, the DOS version check, and the shutdown that saves the selection.
#include <gtest/gtest.h>

#include <cerrno>
#include <string_view>

#include "data/files.h"
#include "platform/exit.h"
#include "platform/printer.h"
#include "shell/tlhs.h"
#include "stats/state.h"
#include "tests/testing/headless_fixture.h"
#include "ui/errors.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {
namespace {

class StartupTest : public testing::HeadlessTest {
protected:
    StartupTest() {
        // The screen library the build writes, found beside the program as at home.
        machine.config.programDirectory = TLH_BUILD_DIR;
    }

    // Runs the program until it ends; answers its exit code.
    int Run() {
        try {
            RunTallyholm();
        } catch (const ProgramEnd& end) {
            consoleLine = end.consoleLine;
            return end.exitCode;
        }
        return -1;
    }

    std::string consoleLine;
};

constexpr const char* kBlankSelection =
    "\"                    \",\"                    \",\"A\",\"Y\",\"\",\"\",\"\",\"\"\r\n";

TEST_F(StartupTest, ShouldStartInAnEmptyDirectoryAndQuitSavingTheSelection) {
    // No key on the title: it goes by itself after ten seconds, so the Esc that comes later
    // reaches the menu bar and opens Quit.
    console.Pause(10100).Esc().Type("y");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(data.Read("Course.lst"), "");
    EXPECT_EQ(data.Read("Golfer.lst"), "");
    EXPECT_EQ(data.Read("Select.dft"), kBlankSelection);
    EXPECT_FALSE(data.Has("default.dft"));
    // The way out leaves the DOS colours on a clear screen.
    EXPECT_EQ(ScreenAttrs(1, 1, 1), "07");
    EXPECT_EQ(ScreenText(1, 25).find_first_not_of(" \n"), std::string::npos);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(StartupTest, ShouldCutTheTitleShortOnAKey) {
    console.Pause(2000).Type("x").Esc().Type("y");
    EXPECT_EQ(Run(), 0);
    EXPECT_LT(console.NowMs(), 2200);
}

TEST_F(StartupTest, ShouldStayOnNoAtTheQuitMenu) {
    console.Enter().Esc().Type("n").Esc().Enter().Esc().Type("y");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(console.ScriptLeft(), 0u);
}

TEST_F(StartupTest, ShouldNameTheFileAndTheReasonWhenTheUserGivesUpOnAFailedWrite) {
    struct Case {
        const char* step;
        int error;
        const char* line;
    };
    const Case cases[] = {
        {"write", ENOSPC, "tallyholm: Golfer.lst: No space left on device"},
        {"create", EACCES, "tallyholm: Golfer.lst: Permission denied"},
        {"sync", EIO, "tallyholm: Golfer.lst: Input/output error"},
    };
    for (const Case& c : cases) {
        ResetProgramState();
        console.ClearScript();
        machine.dos.failStep = [&c](std::string_view step) { return step == c.step ? c.error : 0; };
        console.Enter().Type("y");  // past the title; then Yes at the question
        EXPECT_EQ(Run(), 1) << c.step;
        EXPECT_EQ(consoleLine, c.line) << c.step;
        EXPECT_FALSE(data.Has("Select.dft")) << "nothing is saved on the way out";
    }
}

TEST_F(StartupTest, ShouldAskAboutAFailedPrinterCommandAndNameItsComplaintOnTheWayOut) {
    machine.config.printer =
        "|cat >/dev/null; echo request id is lp-7; echo 'lp: no paper' >&2; exit 1";
    InstallErrorHandler(ErrorHandlerKind::Report);
    EXPECT_THROW(CheckStep(PrintReport("Course Listing\n\f\n")), HeadlessInputExhausted);
    EXPECT_NE(ScreenText(20, 22).find("Device I/O Error - Return to DOS? (Yes/no)"),
              std::string::npos);
    EXPECT_EQ(ScreenText(1, 19).find("request id"), std::string::npos);

    ResetProgramState();
    InstallErrorHandler(ErrorHandlerKind::Report);
    console.Type("y");
    try {
        CheckStep(PrintReport("Course Listing\n\f\n"));
        ADD_FAILURE() << "the program went on";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, 1);
        EXPECT_EQ(end.consoleLine, "tallyholm: " + machine.config.printer + ": lp: no paper");
    }
}

TEST_F(StartupTest, ShouldRefuseDosOlderThan201WithoutTouchingAFile) {
    struct Case {
        int major, minor;
        bool accepted;
    };
    const Case cases[] = {{2, 0, false}, {1, 10, false}, {0, 0, false}, {2, 1, true},
                          {2, 10, true}, {3, 30, true},  {6, 22, true}};
    for (const Case& c : cases) {
        ResetProgramState();
        console.ClearScript();
        machine.config.dosMajor = c.major;
        machine.config.dosMinor = c.minor;
        console.Enter().Esc().Type("y");
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(data.Has("Golfer.lst"), c.accepted) << c.major << "." << c.minor;
        if (!c.accepted) {
            EXPECT_EQ(console.ScriptLeft(), 2u) << "one key closes the message";
        }
        std::filesystem::remove(data.Path() / "Golfer.lst");
    }
}

TEST_F(StartupTest, ShouldRefuseTheVersionInTheMessageBox) {
    machine.config.dosMajor = 2;
    machine.config.dosMinor = 0;
    EXPECT_THROW(Run(), HeadlessInputExhausted);
    EXPECT_EQ(ScreenAt(21, 31, 20), "Incorect DOS Version");
}

}  // namespace
}  // namespace tlh
