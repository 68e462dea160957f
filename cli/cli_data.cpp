// The names the command-line commands match and show.
#include "cli/cli_data.h"

#include <algorithm>

#include "cli/cli_formats.h"
#include "data/checks.h"
#include "platform/cp437.h"
#include "platform/error_codes.h"
#include "platform/strip.h"
#include "platform/whole_files.h"

namespace tlh {

namespace {

// The letters to insert, delete or change to make one text the other.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

template <typename Records>
std::string Choices(const Records& records, const std::string& kind, std::string_view typed) {
    constexpr size_t kShown = 5;
    std::vector<std::string> names;
    for (const auto& record : records) {
        names.push_back(NameText(record.name));
    }
    if (names.empty()) {
        return kind + "s: none";
    }
    if (names.size() <= kShown) {
        std::string text;
        for (const std::string& name : names) {
            text += (text.empty() ? "" : ", ") + name;
        }
        return kind + "s: " + text;
    }
    // The names nearest the typed one: those that hold it first, then by how many letters
    // must change, in list order among equals.
    const std::string wanted = Lower(Trimmed(typed));
    std::vector<std::pair<std::pair<bool, size_t>, size_t>> order;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string name = Lower(names[i]);
        order.push_back({{name.find(wanted) == std::string::npos || wanted.empty(),
                          wanted.empty() ? 0 : EditDistance(wanted, name)},
                         i});
    }
    std::stable_sort(order.begin(), order.end());
    std::string text;
    for (size_t i = 0; i < kShown; ++i) {
        text += (text.empty() ? "" : ", ") + names[order[i].second];
    }
    return (wanted.empty() ? kind + "s: " : "the closest: ") + text + "; tallyholm list " + kind +
           "s lists all " + std::to_string(names.size());
}

// A name given whole is that name, though longer ones begin with it (ANN LEE, not ANN LEEDS);
// else a beginning is enough when one name alone begins with it.
template <typename Records>
NameFound Find(const Records& records, std::string_view typed) {
    NameFound found;
    std::string name;
    if (!NormaliseName(typed, name)) {
        return found;
    }
    const std::string beginning = name.substr(0, name.find_last_not_of(' ') + 1);
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].name == name) {
            found.place = static_cast<int>(i);
            found.begun.clear();
            return found;
        }
        if (records[i].name.starts_with(beginning)) {
            found.begun.push_back(i);
        }
    }
    if (found.begun.size() == 1) {
        found.place = static_cast<int>(found.begun.front());
        found.begun.clear();
    }
    return found;
}

template <typename Records>
std::string Unfound(const Records& records, const std::string& kind, std::string_view typed,
                    const NameFound& found) {
    if (found.begun.empty()) {
        return "no " + kind + " \"" + std::string(typed) + "\" is listed (" +
               Choices(records, kind, typed) + ")";
    }
    std::string names;
    for (size_t i = 0; i < found.begun.size(); ++i) {
        const char* between = i == 0 ? "" : (i + 1 == found.begun.size() ? " or " : ", ");
        names += between + NameText(records[found.begun[i]].name);
    }
    return kind + " \"" + std::string(typed) + "\" could be " + names + ": give more of the name";
}

}  // namespace

bool NormaliseName(std::string_view utf8, std::string& name) {
    if (!NameTrouble(utf8).empty()) {
        return false;
    }
    name = Utf8ToCp437(utf8);
    FitText(name, kNameWidth);
    return true;
}

// A character code page 437 lacks becomes a 0, which no stored name may hold.
std::string NameTrouble(std::string_view utf8) {
    return StorableNameTrouble(Utf8ToCp437(utf8, '\0'));
}

NameFound FindCourse(const GolfData& data, std::string_view typed) {
    return Find(data.courses, typed);
}

NameFound FindGolfer(const GolfData& data, std::string_view typed) {
    return Find(data.golfers, typed);
}

std::string CourseUnfound(const GolfData& data, std::string_view typed, const NameFound& found) {
    return Unfound(data.courses, "course", typed, found);
}

std::string GolferUnfound(const GolfData& data, std::string_view typed, const NameFound& found) {
    return Unfound(data.golfers, "golfer", typed, found);
}

std::string CourseChoices(const GolfData& data, std::string_view typed) {
    return Choices(data.courses, "course", typed);
}

std::string GolferChoices(const GolfData& data, std::string_view typed) {
    return Choices(data.golfers, "golfer", typed);
}

bool DataFileThere(const std::string& name) {
    std::string bytes;
    return ReadWholeFile(name, bytes, 0) != ErrorCode::FileNotFound;
}

}  // namespace tlh
