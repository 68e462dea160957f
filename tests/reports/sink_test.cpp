// The one way a report reaches the printer, on the headless machine: a printer command that
// does not finish in its time is asked about, and left running on No with the screens going
// on; a failed job's exit line names the printer whatever the user read at the question.
#include "reports/sink.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/exit.h"
#include "platform/keycodes.h"
#include "tests/testing/headless_fixture.h"
#include "ui/errors.h"
#include "ui/help.h"
#include "ui/state.h"
#include "ui/statusline.h"
#include "ui/windows.h"

namespace tlh {
namespace {

constexpr const char* kKeepWaiting = "Printer Not Responding - Keep Waiting? (Yes/no)";

class SinkTest : public testing::HeadlessTest {
protected:
    SinkTest() {
        machine.config.printerWaitMilliseconds = 200;
        report.text = "OAK HILL\n\f\n";
        // Every message box shows its text to the test before it is answered.
        HelpTopicsHook = [this] {
            messages.push_back(ScreenAt(21, TopWindow().left + 1, TopWindow().width - 2));
        };
    }
    // The commands left running end with the test.
    ~SinkTest() override {
        for (const int command : machine.dos.printer.commandsLeft) {
            ::kill(-command, SIGKILL);
            ::waitpid(command, nullptr, 0);
        }
    }

    Report report;
    std::vector<std::string> messages;
};

// Yes (Enter) waits another period; No or Esc gives up on the command, which runs on, and
// the report is over as after a finished job: no error, the file handler back in force.
TEST_F(SinkTest, ACommandThatDoesNotFinishIsAskedAboutAndLeftOnNo) {
    const struct {
        std::vector<const char*> answers;
    } cases[] = {{{"n"}}, {{"\x1B"}}, {{"\r", "N"}}};
    for (const auto& c : cases) {
        machine.config.printer = "|sleep 30";
        messages.clear();
        for (const char* answer : c.answers) {
            console.Extended(Scan::F1).Type(answer);
        }
        const auto start = std::chrono::steady_clock::now();
        SendReport(report);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(messages, std::vector<std::string>(c.answers.size(), kKeepWaiting))
            << c.answers[0];
        EXPECT_LT(took, std::chrono::milliseconds(500) * c.answers.size()) << c.answers[0];
        EXPECT_EQ(FileErrorFlag, 0);
        EXPECT_EQ(WindowCount, 0);
        EXPECT_EQ(ErrorHandlerInForce(), ErrorHandlerKind::File);
        EXPECT_FALSE(machine.dos.keepWaitingForPrinter) << "the question outlived the report";
        EXPECT_EQ(machine.dos.printer.commandsLeft.size(), 1U) << c.answers[0];
        for (const int command : machine.dos.printer.commandsLeft) {
            ::kill(-command, SIGKILL);
            ::waitpid(command, nullptr, 0);
        }
        machine.dos.printer.commandsLeft.clear();
    }
}

// F1 at "Return to DOS?" shows help, read from the help library (here a missing one, whose
// notice a key closes); Yes then ends the program with the printer's failure on the exit line.
TEST_F(SinkTest, TheExitLineNamesThePrinterAfterHelpAtTheQuestion) {
    machine.config.printer = "|cat >/dev/null; echo 'lp: printer on fire' >&2";
    HelpTopicsHook = [this] {
        messages.push_back(ScreenAt(21, TopWindow().left + 1, TopWindow().width - 2));
        ShowHelpTopic(1);
    };
    console.Extended(Scan::F1).Enter().Type("y");
    try {
        SendReport(report);
        FAIL() << "the program went on";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, 1);
        EXPECT_EQ(end.consoleLine,
                  "tallyholm: " + machine.config.printer + ": lp: printer on fire");
    }
    EXPECT_EQ(messages, std::vector<std::string>{"Device I/O Error - Return to DOS? (Yes/no)"});
}

// A report that holds nothing is no job: no page reaches the printer, and nothing fails.
TEST_F(SinkTest, AnEmptyReportSendsNoJob) {
    machine.config.printer = data.File("printer.txt");
    SendReport(Report{});
    EXPECT_FALSE(data.Has("printer.txt"));
    EXPECT_EQ(FileErrorFlag, 0);
    SendReport(report);
    EXPECT_TRUE(data.Has("printer.txt"));
}

// A report sent names where it went on the status line, the home as "~" and a long path cut
// to its end, and the next pull-down shows that once in place of its item's description; a
// failed job names nothing.
TEST_F(SinkTest, ShouldNameWhereTheReportWentOnTheStatusLine) {
    const std::string dir = data.Path().string();
    struct Case {
        const char* what;
        std::string printer;
        std::string home;
        std::string note;  // the status line's columns 25..56
    };
    const Case cases[] = {
        {"a file under the home", dir + "/golf.prn", dir, "      Sent to ~/golf.prn        "},
        {"the file of the data directory", "", dir, "   Sent to ~/tallyholm.prn      "},
        {"a command", "|cat >/dev/null", dir, "   Sent to |cat >/dev/null      "},
        {"a long path", dir + "/a-rather-long-folder-name/and-a-file.prn", "",
         "Sent to ...name/and-a-file.prn  "},
        {"a command that fails", "|exit 3", dir, std::string(32, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(data.Path() / "a-rather-long-folder-name");
        machine.config.printer = c.printer;
        machine.config.home = c.home;
        StatusNote.clear();
        ClearStatusLine();
        if (c.printer == "|exit 3") {
            console.Type("n");  // Device I/O Error - Return to DOS? No
        }
        SendReport(report);
        EXPECT_EQ(ScreenAt(25, 25, 32), c.note);
    }
}

}  // namespace
}  // namespace tlh
