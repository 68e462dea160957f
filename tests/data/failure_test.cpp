// The data store tells what failed as a value, the code with the file and the system's
// reason, to whichever handler is in force, and knows nothing of the screens that ask.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/files.h"
#include "platform/error_codes.h"
#include "platform/failure.h"
#include "platform/machine.h"
#include "tests/data/record_bytes.h"

namespace tlh {
namespace {

using namespace tlh::testing;

class FailureValueTest : public DataTest {
protected:
    FailureValueTest() {
        FileFailureHandler = [this](const FileFailure& failure) { told.push_back(failure); };
        DataNoticeHandler = [this](const std::string& text) { notices.push_back(text); };
    }

    std::vector<FileFailure> told;
    std::vector<std::string> notices;
};

TEST_F(FailureValueTest, ShouldTellTheCodeTheFileAndTheReasonOfAFailedStep) {
    std::filesystem::create_directory(data.Path() / "Course.lst");
    const FileFailure returned = LoadCourseList();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(returned.Line(), told[0].Line());
    EXPECT_EQ(told[0].code, ErrorCode::PathFileAccessError);
    EXPECT_EQ(told[0].file, "Course.lst");
    EXPECT_FALSE(told[0].reason.empty());
    EXPECT_EQ(told[0].Line(), "Course.lst: " + told[0].reason);
    EXPECT_EQ(FileErrorFlag, 1);
    EXPECT_EQ(ScreenText(21, 21).find("Return to DOS"), std::string::npos);
}

TEST_F(FailureValueTest, ShouldReturnWhatAWriterCouldNotWriteAndNothingWhenItWrote) {
    EXPECT_EQ(WriteGolferList().code, 0);
    ActiveMachine().dos.readOnly = true;
    const FileFailure failure = WriteGolferList();
    EXPECT_EQ(failure.code, ErrorCode::PermissionDenied);
    EXPECT_EQ(failure.Line(), "Golfer.lst: left as it is: this command only reads the data files");
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].Line(), failure.Line());
}

TEST_F(FailureValueTest, ShouldTellTheNoticeOfEmptyRecordsAndTheFailureOfAPartRecord) {
    data.Write("Golfer.lst", GolferBytes("ANN", "ANN     .GLF") + GolferBytes("", "") +
                                 GolferBytes("BOB", "BOB     .GLF") + "PART");
    LoadGolferList();
    EXPECT_EQ(GolferCount(), 2);
    EXPECT_EQ(notices,
              std::vector<std::string>{"Empty Records Skipped In Golfer.lst - Press Any Key: "});
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].code, ErrorCode::InputPastEnd);
    EXPECT_EQ(told[0].file, "Golfer.lst");
}

}  // namespace
}  // namespace tlh
