// The side file of the web page's round ids: its lines, its bounds and its reading.
#include "data/roundids.h"

#include <algorithm>
#include <array>

#include "platform/error_codes.h"
#include "platform/whole_files.h"

namespace tlh {

namespace {

constexpr size_t kFingerprintDigits = 16;
// The longest file kept: every line at its longest, with room for a line cut short.
constexpr size_t kMostIdsBytes = (kKeptRoundIds + 1) * (kLongestRoundId + kFingerprintDigits + 2);

bool IsHexDigits(std::string_view text) {
    return text.size() == kFingerprintDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

bool IsRoundId(std::string_view id) {
    return !id.empty() && id.size() <= kLongestRoundId &&
           std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

std::string RoundFingerprint(const RoundRecord& round) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : EncodeRoundRecord(round)) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text(kFingerprintDigits, '0');
    for (size_t i = kFingerprintDigits; i-- > 0; hash >>= 4) {
        text[i] = kHex[hash & 15];
    }
    return text;
}

std::vector<RoundIdEntry> ParseRoundIds(std::string_view bytes) {
    std::vector<RoundIdEntry> entries;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        // A line without its end is no line: the file is written whole, so only a hand edit
        // leaves one.
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        const size_t blank = line.find(' ');
        if (blank != std::string_view::npos && IsRoundId(line.substr(0, blank)) &&
            IsHexDigits(line.substr(blank + 1))) {
            entries.push_back(
                {std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))});
        }
    }
    return entries;
}

std::string RoundIdsBytes(const std::vector<RoundIdEntry>& entries) {
    std::string bytes;
    const size_t first = entries.size() > kKeptRoundIds ? entries.size() - kKeptRoundIds : 0;
    for (size_t i = first; i < entries.size(); ++i) {
        bytes += entries[i].id + " " + entries[i].fingerprint + "\n";
    }
    return bytes;
}

int16_t ReadRoundIds(std::vector<RoundIdEntry>& entries) {
    entries.clear();
    std::string bytes;
    const int16_t error = ReadWholeFile(kRoundIdsFile, bytes, kMostIdsBytes);
    if (error == ErrorCode::FileNotFound) {
        return 0;
    }
    if (error == 0) {
        entries = ParseRoundIds(bytes);
    }
    return error;
}

RoundIdUse FindRoundId(const std::vector<RoundIdEntry>& entries, std::string_view id,
                       std::string_view fingerprint) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const RoundIdEntry& entry) { return entry.id == id; });
    if (found == entries.rend()) {
        return RoundIdUse::Unused;
    }
    return found->fingerprint == fingerprint ? RoundIdUse::SameRound : RoundIdUse::OtherRound;
}

}  // namespace tlh
