// FormatNumber over random pictures and values. What must hold for any picture and finite
// value: a picture without a digit position comes back as it is; otherwise the text before
// the field and after its last "#" are kept, and the field is either exactly as wide as in
// the picture or, for a value too wide, a "%" and the value in full; the digits read back as
// the value rounded to the picture's decimals; a value that rounds to zero shows no minus.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/harness.h"
#include "ui/numform.h"

namespace tlh::fuzz {

namespace {

// The picture's field as the program's pictures are read: from the first "+", "#" or "." to
// the last "#"; the first "." in it starts the decimals.
struct Field {
    size_t start = 0;
    size_t end = 0;  // one past the last "#"
    int decimals = 0;
    bool found = false;
};

Field FieldOf(const std::string& pattern) {
    Field f;
    const size_t lastHash = pattern.find_last_of('#');
    const size_t start = pattern.find_first_of("+#.");
    if (lastHash == std::string::npos || start > lastHash) {
        return f;
    }
    f = {start, lastHash + 1, 0, true};
    const size_t point = pattern.find('.', start);
    if (point != std::string::npos && point < lastHash) {
        f.decimals = static_cast<int>(lastHash - point);
    }
    return f;
}

// The shown number: blanks, an optional sign, digits, and "." with `decimals` digits.
bool ReadBack(std::string_view text, int decimals, double& value, bool& minus) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    minus = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((decimals > 0) != (point != std::string_view::npos) ||
        fraction.size() != static_cast<size_t>(decimals) || (integer.empty() && decimals == 0)) {
        return false;
    }
    for (std::string_view part : {integer, fraction}) {
        if (part.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
    }
    value = std::strtod(std::string(text).c_str(), nullptr);
    return true;
}

}  // namespace

}  // namespace tlh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tlh;
    using namespace tlh::fuzz;
    if (size < 9) {
        return 0;
    }
    // The value: a 16-bit count scaled by a power of ten, as the program's figures are, or any
    // double at all.
    double value = 0;
    if ((data[0] & 1) != 0) {
        int16_t count = 0;
        std::memcpy(&count, data + 1, sizeof count);
        value = count / std::pow(10.0, data[3] % 5);
    } else {
        std::memcpy(&value, data + 1, sizeof value);
    }
    const std::string pattern(Bytes(data + 9, size - 9));
    const std::string text = FormatNumber(pattern, value);
    const Field field = FieldOf(pattern);
    if (!field.found) {
        Require(text == pattern, "a picture without a digit position comes back as it is");
        return 0;
    }
    const std::string before = pattern.substr(0, field.start);
    const std::string after = pattern.substr(field.end);
    Require(text.size() >= before.size() + after.size() && text.starts_with(before) &&
                text.ends_with(after),
            "the text around the field is kept");
    if (!std::isfinite(value)) {
        return 0;
    }
    std::string_view shown(text);
    shown = shown.substr(before.size(), shown.size() - before.size() - after.size());
    const bool wide = shown.size() != field.end - field.start;
    if (wide) {
        Require(shown.starts_with('%'), "a field that is too narrow gives a % and the value");
        shown.remove_prefix(1);
    }
    double back = 0;
    bool minus = false;
    Require(ReadBack(shown, field.decimals, back, minus), "the field shows a number");
    const double step = std::pow(10.0, -field.decimals);
    const double rounded = std::fabs(value);
    Require(std::fabs(back - rounded) <= step / 2 + rounded * 1e-15 + 1e-300,
            "the number is the value rounded to the picture's decimals");
    Require(minus == (value < 0 && back != 0), "a minus only for a value below zero");
    return 0;
}
