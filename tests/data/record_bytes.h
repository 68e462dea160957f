// Records built byte by byte as the DOS program lays them out on disk, and a fixture with a
// fresh data store over a headless machine: the tests' own view of the file formats.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/files.h"
#include "platform/failure.h"
#include "tests/testing/headless_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {

// The failures told to the handler in force while it lives, in order: for a test that a step
// gives back the failure it told.
struct ToldFailures {
    std::vector<FileFailure> told;
    ToldFailures() {
        FileFailureHandler = [this](const FileFailure& failure) { told.push_back(failure); };
    }
    ~ToldFailures() { FileFailureHandler = nullptr; }
    ToldFailures(const ToldFailures&) = delete;
    ToldFailures& operator=(const ToldFailures&) = delete;
    ToldFailures(ToldFailures&&) = delete;
    ToldFailures& operator=(ToldFailures&&) = delete;
};

inline std::string Word(int value) {
    const auto bits = static_cast<uint16_t>(value);
    return {static_cast<char>(bits & 0xFFU), static_cast<char>(bits >> 8U)};
}

inline std::string Long(uint32_t bits) {
    std::string out;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFFU));
    }
    return out;
}

// The text cut or filled with blanks to the width.
inline std::string Field(const std::string& text, size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

inline std::string Words(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out += Word(v);
    }
    return out;
}

// IEEE single bit patterns of a few ratings.
inline constexpr uint32_t kRating725 = 0x42910000;  // 72.5
inline constexpr uint32_t kRating680 = 0x42880000;  // 68.0

inline const std::string kEighteenPars =
    Words({4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5});

inline std::string CourseBytes(const std::string& name, const std::string& pars = kEighteenPars,
                               uint32_t rating = kRating725, int slope = 131, int holes = 18) {
    return Field(name, 20) + pars + Long(rating) + Word(slope) + Word(holes);
}

inline std::string GolferBytes(const std::string& name, const std::string& file) {
    return Field(name, 20) + Field(file, 12);
}

inline std::string RoundBytes(const std::string& course, const std::string& date,
                              const std::string& golfer, int firstScore = 5,
                              const std::string& nine = "N") {
    std::string scores;
    for (int hole = 1; hole <= 18; ++hole) {
        scores += Word(firstScore + hole % 3);
    }
    return Field(course, 20) + Field(date, 8) + Field(golfer, 20) + scores + Word(18) +
           Words({2, 1, 30, 0, 1, 0}) + Word(1) + nine;
}

// Each test starts on a fresh machine with the program-wide state and the data store at
// their start values (HeadlessTest resets them).
class DataTest : public HeadlessTest {
protected:
    // Answers the file error prompt: stay in the program.
    void Stay(int times = 1) {
        for (int i = 0; i < times; ++i) {
            console.Key('N');
        }
    }

    // Answers the next message boxes with N (which also closes a notice), each after F1 has
    // put the box's text into `shown`.
    void StayNoting(int times) {
        HelpTopicsHook = [this] {
            const WindowRecord& box = TopWindow();
            shown.push_back(ScreenAt(21, box.left + 1, box.width - 2));
        };
        for (int i = 0; i < times; ++i) {
            console.Extended(59).Key('N');
        }
    }

    std::vector<std::string> shown;
};

}  // namespace tlh::testing
