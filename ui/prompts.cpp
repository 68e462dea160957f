// Message boxes, the golfer and course pick lists, BASIC number forms and the status-line
// selection shared by the entry screens.
#include "entry/prompts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <vector>

#include "data/files.h"
#include "ui/message.h"
#include "ui/numform.h"
#include "ui/picklist.h"
#include "ui/windows.h"

namespace tlh {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters VAL reads as a number, blanks dropped: sign, digits, point, exponent.
std::string NumberPrefix(std::string_view text) {
    std::string packed;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            packed.push_back(c);
        }
    }
    size_t at = 0;
    const auto digits = [&] {
        while (at < packed.size() && IsDigit(packed[at])) {
            ++at;
        }
    };
    if (at < packed.size() && (packed[at] == '+' || packed[at] == '-')) {
        ++at;
    }
    digits();
    if (at < packed.size() && packed[at] == '.') {
        ++at;
        digits();
    }
    std::string number = packed.substr(0, at);
    // An exponent counts only when a digit follows it ("12E" is 12).
    if (at < packed.size() && std::string_view("EeDd").find(packed[at]) != std::string::npos) {
        size_t exp = at + 1;
        if (exp < packed.size() && (packed[exp] == '+' || packed[exp] == '-')) {
            ++exp;
        }
        if (exp < packed.size() && IsDigit(packed[exp])) {
            at = exp;
            digits();
            number += "e" + packed.substr(number.size() + 1, at - number.size() - 1);
        }
    }
    return number;
}

template <typename NameOf>
int16_t PickName(const std::string& title, int16_t listed, NameOf nameOf) {
    std::vector<std::string> items(static_cast<size_t>(listed) + 1);
    const std::vector<std::string> descriptions(items.size());
    for (size_t slot = 1; slot < items.size(); ++slot) {
        items[slot] = nameOf(slot);
    }
    auto count = static_cast<int16_t>(listed + 1);
    PickList(4, 24, 19, 22, title, descriptions, count, items);
    return count;
}

}  // namespace

void ShowNotice(const std::string& text) {
    std::string message = text;
    std::string answer;
    MessageBox(message, answer, "");
}

std::string AskAnswer(const std::string& text, const std::string& keys) {
    std::string message = text;
    std::string answer;
    MessageBox(message, answer, keys);
    return answer;
}

std::string FrameTitle(const std::string& text) {
    return "\xB5" + text + "\xC6";
}

int16_t PickGolfer(const std::string& title) {
    return PickName(title, GolferCount(),
                    [](size_t slot) -> const std::string& { return GolferTable[slot].name; });
}

int16_t PickCourse(const std::string& title) {
    return PickName(title, CourseCount(),
                    [](size_t slot) -> const std::string& { return CourseTable[slot].name; });
}

double NumericValue(std::string_view text) {
    std::string number = NumberPrefix(text);
    if (!number.empty() && number.front() == '+') {
        number.erase(0, 1);
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc{}) {
        return 0.0;
    }
    return value;
}

int16_t RoundedValue(std::string_view text) {
    constexpr double kLow = std::numeric_limits<int16_t>::min();
    constexpr double kHigh = std::numeric_limits<int16_t>::max();
    return RoundHalfEven(std::clamp(NumericValue(text), kLow, kHigh));
}

std::string NumberText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      static_cast<float>(value), std::chars_format::general, 7);
    std::string text(buffer.data(), result.ptr);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c == 'e' ? 'E' : c; });
    if (text.starts_with("0.")) {
        text.erase(0, 1);
    } else if (text.starts_with("-0.")) {
        text.erase(1, 1);
    }
    return text;
}

void ShowSelectedGolfer() {
    ScreenPrint(25, 1, 0, 7, CurrentSelection.golferName);
}

void ShowSelectedCourse() {
    ScreenPrint(25, 61, 0, 7, CurrentSelection.courseName);
}

}  // namespace tlh
