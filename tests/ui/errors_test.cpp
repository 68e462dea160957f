// The file and report error handlers: classification, the question, going on and ending.
#include "ui/errors.h"
#include "platform/error_codes.h"
#include "platform/exit.h"
#include "platform/handles.h"
#include "platform/textout.h"
#include "tests/ui/ui_fixture.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

// Checks how an error code becomes a description and what follows from the answer to the error
// question. The same code can read differently under the two handlers, as 71 does here. When the
// user declines to leave, CheckStep returns false and FileErrorFlag is 1; when Enter accepts,
// RaiseError throws ProgramEnd. The flag and the installed handler are program-wide, so the steps
// of a test build on each other.
TEST(ErrorDescription, ClassifiesByTheHandlerInForce) {
    const struct {
        ErrorHandlerKind kind;
        int16_t code;
        int16_t line;
        const char* description;
    } cases[] = {
        {ErrorHandlerKind::File, ErrorCode::DiskNotReady, 0, "Disk Error"},
        {ErrorHandlerKind::Report, ErrorCode::DiskNotReady, 0, "Unidentified Error # 71 In Line 0"},
        {ErrorHandlerKind::File, ErrorCode::DeviceTimeout, 0, "Device I/O Error"},
        {ErrorHandlerKind::Report, ErrorCode::DeviceTimeout, 0, "Device I/O Error"},
        {ErrorHandlerKind::Report, ErrorCode::PathFileAccessError, 0, "Device I/O Error"},
        {ErrorHandlerKind::File, ErrorCode::PathNotFound, 0, "Disk Error"},
        {ErrorHandlerKind::File, 5, 120, "Unidentified Error # 5 In Line 120"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorDescription(c.kind, c.code, c.line), c.description) << c.code;
    }
}

class ErrorHandlerTest : public UiTest {
protected:
    // The question as the user sees it, read while the box waits for its answer.
    std::string AskedAndAnswered(int16_t code, const char* answer) {
        std::string question;
        // The hook runs while the box is still the top window, which is the moment to copy its
        // text. The offsets leave out one column at each side.
        HelpTopicsHook = [&] {
            question = ScreenAt(21, TopWindow().left + 1, TopWindow().width - 2);
        };
        // F1 has to come before the answer, since the answer closes the box and the hook would
        // then have nothing to read.
        console.Extended(59).Type(answer);
        EXPECT_FALSE(CheckStep(code));
        return question;
    }
};

TEST_F(ErrorHandlerTest, AsksAndGoesOnWithTheFlagSet) {
    EXPECT_TRUE(CheckStep(0));
    EXPECT_EQ(FileErrorFlag, 0);

    EXPECT_EQ(AskedAndAnswered(ErrorCode::DiskNotReady, "n"),
              "Disk Error - Return to DOS? (Yes/no)");
    EXPECT_EQ(FileErrorFlag, 1);
    EXPECT_EQ(WindowCount, 0);

    InstallErrorHandler(ErrorHandlerKind::Report);
    // Cleared by hand so that the 1 expected below comes from the next error and not from the one
    // before.
    FileErrorFlag = 0;
    EXPECT_EQ(AskedAndAnswered(ErrorCode::DiskNotReady, "\x1B"),
              "Unidentified Error # 71 In Line 0 - Return to DOS? (Yes/no)");
    EXPECT_EQ(FileErrorFlag, 1);
    EXPECT_EQ(AskedAndAnswered(ErrorCode::DeviceTimeout, "N"),
              "Device I/O Error - Return to DOS? (Yes/no)");
    EXPECT_EQ(ErrorHandlerInForce(), ErrorHandlerKind::Report);
}

TEST_F(ErrorHandlerTest, EndsTheProgramOnEnterWithTheScreenCleared) {
    int16_t handle = 0;
    int16_t error = 0;
    // The file must exist for the open to succeed. The open handle then lets the end of the test
    // show that ending the program closes it.
    data.Write("tlh.hlp", "help");
    OpenHandle("tlh.hlp", 0, 0, handle, error);
    ASSERT_EQ(error, 0);
    ASSERT_FALSE(machine.dos.handles.empty());
    // A colour other than attribute 7, so the final comparison shows that the clearing does not
    // use the current colour.
    SetTextColour(14, 1);
    console.Enter();
    try {
        RaiseError(ErrorCode::DeviceTimeout);
        // Reached only if RaiseError returns, which it must not do after Enter.
        FAIL() << "the program went on";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, 1);
        EXPECT_EQ(end.consoleLine, "tallyholm: tlh.hlp: Device timeout");
    }
    EXPECT_EQ(FileErrorFlag, 1);
    VideoMemory cleared;
    cleared.Fill(Cell{' ', 7});
    EXPECT_TRUE(ScreenIs(cleared));  // the box gone, light grey on black
    EXPECT_TRUE(machine.dos.handles.empty());
}

}  // namespace
}  // namespace tlh::testing
