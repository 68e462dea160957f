// The round screens' test bench: two golfers and two courses listed, the screen library in the
// data directory so the score card is drawn, and readers of the round files the screens write.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/records.h"
#include "platform/headless.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "tests/data/record_bytes.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {

class RoundScreenTest : public DataTest {
protected:
    RoundScreenTest() {
        MouseButtons = MouseReset();
        std::filesystem::copy_file(TLH_HELP_LIBRARY_PATH, data.File("tlh.hlp"));
        StartOver();
    }

    // Ann and Bob with empty round files, Oak Hill (18 holes) and Pine Nine listed, the
    // defaults in force, Ann and Oak Hill selected.
    void StartOver() {
        ResetDataStore();
        ListGolfer(1, "ANN LEE", "ANN");
        ListGolfer(2, "BOB KING", "BOB");
        ListCourse(1, "OAK HILL", 18);
        ListCourse(2, "PINE NINE", 9);
        data.Write("ANN.GLF", "");
        data.Write("BOB.GLF", "");
        Select(1, 1);
    }

    static void ListGolfer(size_t slot, const std::string& name, const std::string& base) {
        GolferTable[slot].name = name;
        FitText(GolferTable[slot].name, kNameWidth);
        GolferTable[slot].fileName = Field(base, 8) + ".GLF";
    }

    static void ListCourse(size_t slot, const std::string& name, int16_t holes) {
        CourseRecord& course = CourseTable[slot];
        course.name = name;
        FitText(course.name, kNameWidth);
        course.holes = holes;
        for (size_t hole = 1; hole <= 18; ++hole) {
            course.par[hole] = 4;
        }
    }

    // Selects the golfer and the course and loads the golfer's rounds, as the menus do.
    static void Select(size_t golfer, size_t course) {
        CurrentSelection.golferName = GolferTable[golfer].name;
        CurrentSelection.golferFile = GolferTable[golfer].fileName;
        CurrentSelection.courseName = CourseTable[course].name;
        CurrentSelection.courseSlot = static_cast<int16_t>(course);
        CurrentSelection.golferChanged = true;
        ReloadRounds();
    }

    // A round file's records, decoded.
    std::vector<RoundRecord> FileRounds(const std::string& file) const {
        const std::string bytes = data.Read(file);
        std::vector<RoundRecord> rounds;
        for (size_t at = 0; at + kRoundRecordSize <= bytes.size(); at += kRoundRecordSize) {
            rounds.push_back(DecodeRoundRecord(std::string_view(bytes).substr(at)));
        }
        return rounds;
    }

    // Runs a screen whose script ends while it waits, leaving its windows on the screen to be
    // read; the window stack is emptied after reading with ResetWindows.
    static void RunUntilScriptEnds(void (*screen)()) {
        EXPECT_THROW(screen(), HeadlessInputExhausted);
    }
};

}  // namespace tlh::testing
