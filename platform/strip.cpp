// Trimming, fitting and right-aligning of names and labels, in place.
#include "platform/strip.h"

namespace tlh {

namespace {

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

void Trim(std::string& text) {
    size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) {
        --end;
    }
    size_t begin = 0;
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    // In place: names are trimmed on every load, so no copy is made.
    text.erase(end);
    text.erase(0, begin);
}

}  // namespace

void StripText(std::string& text) {
    if (text.size() >= 2) {
        Trim(text);
    }
}

void FitText(std::string& text, int16_t width) {
    Trim(text);
    const auto size = static_cast<size_t>(width < 0 ? 0 : width);
    // A stored name never outgrows its field: the fixed-width records have no room for more.
    text.resize(size, ' ');
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
    }
}

void PadLeft10(std::string& text) {
    Trim(text);
    if (text.size() < 10) {
        text.insert(0, 10 - text.size(), ' ');
    }
}

}  // namespace tlh
