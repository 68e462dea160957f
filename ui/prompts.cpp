// Message boxes, title frames and BASIC number forms shared by the screens.
#include "ui/prompts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "ui/message.h"
#include "ui/numform.h"

namespace tlh {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters VAL reads as a number, blanks dropped: sign, digits, point, exponent.
std::string NumberPrefix(std::string_view text) {
    // Blanks go first so the scan below can treat the text as one run: "1 234" is read as 1234.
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
    // The mantissa may be empty or a lone sign here; NumericValue turns either into 0 when the
    // conversion fails.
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
            // The exponent letter is rewritten as "e" because std::from_chars does not know
            // BASIC's D. For "1.5D+3" the mantissa is "1.5", at ends at 6, and the two characters
            // "+3" after the letter are appended, giving "1.5e+3".
            number += "e" + packed.substr(number.size() + 1, at - number.size() - 1);
        }
    }
    return number;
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

double NumericValue(std::string_view text) {
    std::string number = NumberPrefix(text);
    // std::from_chars takes a leading minus but rejects a leading plus, so "+5" must lose its sign
    // first.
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
    // Clamping comes before rounding so the result always fits 16 bits: "40000" gives 32767, while
    // "2.5" gives 2.
    return RoundHalfEven(std::clamp(NumericValue(text), kLow, kHigh));
}

std::string NumberText(double value) {
    std::array<char, 32> buffer{};
    // Narrowing to float and asking for seven digits hides the noise of double arithmetic: 0.1 +
    // 0.2 comes out as 0.3. A larger number such as 12345678 switches to exponent form,
    // 1.234568E+07 after the change of letter below.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      static_cast<float>(value), std::chars_format::general, 7);
    std::string text(buffer.data(), result.ptr);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c == 'e' ? 'E' : c; });
    // Only a zero before a point is dropped, so -0.25 becomes "-.25" and plain "0" stays.
    if (text.starts_with("0.")) {
        text.erase(0, 1);
    } else if (text.starts_with("-0.")) {
        text.erase(1, 1);
    }
    return text;
}

}  // namespace tlh
