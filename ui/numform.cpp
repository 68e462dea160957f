// Picture formatting of numbers, as the round screens and reports print their figures.
#include "ui/numform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tlh {

namespace {

// A picture split into its parts: literal text before the field, the field's integer and
// decimal positions, and the text after its last "#".
struct Picture {
    std::string before;
    std::string after;
    bool plus = false;
    int integerPositions = 0;  // "#" before the "." and the "+"
    int decimals = -1;         // "#" after the "."; -1 when there is no "."
};

Picture ParsePicture(const std::string& pattern) {
    Picture p;
    const size_t lastHash = pattern.find_last_of('#');
    const size_t start = pattern.find_first_of("+#.");
    if (lastHash == std::string::npos || start > lastHash) {
        p.before = pattern;
        return p;
    }
    p.before = pattern.substr(0, start);
    p.after = pattern.substr(lastHash + 1);
    for (size_t i = start; i <= lastHash; ++i) {
        const char c = pattern[i];
        if (c == '+' && i == start) {
            p.plus = true;
            ++p.integerPositions;
        } else if (c == '.' && p.decimals < 0) {
            p.decimals = 0;
        } else if (p.decimals >= 0) {
            ++p.decimals;
        } else {
            ++p.integerPositions;
        }
    }
    return p;
}

// As many digits as the value and the decimals take: a large value or a long picture needs
// more than any fixed buffer would hold, and a cut one would show another number.
std::string Digits(double magnitude, int decimals) {
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, magnitude);
    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, magnitude);
    return text;
}

}  // namespace

int16_t RoundHalfEven(double value) {
    // The default floating-point rounding mode rounds halves to even, as CINT does.
    return static_cast<int16_t>(std::nearbyint(value));
}

std::string FormatNumber(const std::string& pattern, double value) {
    const Picture p = ParsePicture(pattern);
    if (p.integerPositions == 0 && p.decimals < 0) {
        return pattern;
    }
    const int decimals = std::max(p.decimals, 0);
    std::string digits = Digits(std::fabs(value), decimals);
    // A value that rounds to zero shows no sign.
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    std::string sign = negative ? "-" : (p.plus ? "+" : "");
    const size_t point = digits.find('.');
    std::string integerPart = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : digits.substr(point);
    // The "0" before the point is shown only where a position is left for it.
    if (integerPart == "0" && decimals > 0 &&
        static_cast<int>(sign.size()) + 1 > p.integerPositions) {
        integerPart.clear();
    }
    std::string number = sign + integerPart;
    if (static_cast<int>(number.size()) > p.integerPositions) {
        return p.before + "%" + number + fraction + p.after;
    }
    number.insert(0, static_cast<size_t>(p.integerPositions) - number.size(), ' ');
    return p.before + number + fraction + p.after;
}

}  // namespace tlh
