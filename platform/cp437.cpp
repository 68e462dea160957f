// Code page 437 glyph table and the UTF-8 conversions at the program's edges.
#include "platform/cp437.h"

#include <algorithm>
#include <utility>

namespace tlh {

const std::array<char32_t, 256> kCp437ToUnicode = {
    // 0x00: byte 0 shows blank; 1..31 are the PC's control-range glyphs.
    U' ',      U'☺', U'☻',  U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○',  U'◙', U'♂', U'♀', U'♪', U'♫',
    U'☼',      U'►', U'◄',  U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑',  U'↓', U'→', U'←', U'∟', U'↔',
    U'▲',      U'▼', U' ',  U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',',
    U'-',      U'.', U'/',  U'0', U'1', U'2', U'3', U'4', U'5', U'6',  U'7', U'8', U'9', U':', U';',
    U'<',      U'=', U'>',  U'?', U'@', U'A', U'B', U'C', U'D', U'E',  U'F', U'G', U'H', U'I', U'J',
    U'K',      U'L', U'M',  U'N', U'O', U'P', U'Q', U'R', U'S', U'T',  U'U', U'V', U'W', U'X', U'Y',
    U'Z',      U'[', U'\\', U']', U'^', U'_', U'`', U'a', U'b', U'c',  U'd', U'e', U'f', U'g', U'h',
    U'i',      U'j', U'k',  U'l', U'm', U'n', U'o', U'p', U'q', U'r',  U's', U't', U'u', U'v', U'w',
    U'x',      U'y', U'z',  U'{', U'|', U'}', U'~', U'⌂', U'Ç', U'ü',  U'é', U'â', U'ä', U'à', U'å',
    U'ç',      U'ê', U'ë',  U'è', U'ï', U'î', U'ì', U'Ä', U'Å', U'É',  U'æ', U'Æ', U'ô', U'ö', U'ò',
    U'û',      U'ù', U'ÿ',  U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',  U'á', U'í', U'ó', U'ú', U'ñ',
    U'Ñ',      U'ª', U'º',  U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«',  U'»', U'░', U'▒', U'▓', U'│',
    U'┤',      U'╡', U'╢',  U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜',  U'╛', U'┐', U'└', U'┴', U'┬',
    U'├',      U'─', U'┼',  U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠',  U'═', U'╬', U'╧', U'╨', U'╤',
    U'╥',      U'╙', U'╘',  U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█',  U'▄', U'▌', U'▐', U'▀', U'α',
    U'ß',      U'Γ', U'π',  U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω',  U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡',      U'±', U'≥',  U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙',  U'·', U'√', U'ⁿ', U'²', U'■',
    U'\u00A0',  // the non-breaking blank, a blank on the screen
};

namespace {

// (code point, byte) sorted by code point, for the reverse lookup of the control-range glyphs
// (bytes 1 to 31) and of bytes 127 to 255.
struct ReverseTable {
    std::array<std::pair<char32_t, uint8_t>, 31 + 129> entries{};
    size_t size = 0;
};

ReverseTable BuildReverse() {
    ReverseTable table;
    for (int b = 1; b < 256; ++b) {
        if (b >= 32 && b < 127) {
            continue;
        }
        table.entries[table.size++] = {kCp437ToUnicode[static_cast<size_t>(b)],
                                       static_cast<uint8_t>(b)};
    }
    std::sort(table.entries.begin(), table.entries.begin() + static_cast<long>(table.size));
    return table;
}

const ReverseTable& Reverse() {
    static const ReverseTable table = BuildReverse();
    return table;
}

}  // namespace

std::optional<uint8_t> UnicodeToCp437(char32_t c) {
    if (c >= 32 && c < 127) {
        return static_cast<uint8_t>(c);
    }
    if (c == U'\u03B2') {
        return static_cast<uint8_t>(225);  // Greek beta shares the sharp s
    }
    const ReverseTable& table = Reverse();
    auto begin = table.entries.begin();
    auto end = begin + static_cast<long>(table.size);
    auto it = std::lower_bound(begin, end, std::pair<char32_t, uint8_t>{c, 0});
    if (it != end && it->first == c) {
        return it->second;
    }
    if (c < 32) {
        return static_cast<uint8_t>(c);  // control codes pass as themselves
    }
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t c) {
    auto put = [&out](uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    const auto u = static_cast<uint32_t>(c);
    if (u < 0x80) {
        put(u);
    } else if (u < 0x800) {
        put(0xC0 | (u >> 6));
        put(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: ▒, U+2592, becomes E2 96 92.
        put(0xE0 | (u >> 12));
        put(0x80 | ((u >> 6) & 0x3F));
        put(0x80 | (u & 0x3F));
    } else {
        put(0xF0 | (u >> 18));
        put(0x80 | ((u >> 12) & 0x3F));
        put(0x80 | ((u >> 6) & 0x3F));
        put(0x80 | (u & 0x3F));
    }
}

std::string Cp437ToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size() * 2);
    for (char ch : cp437) {
        const auto b = static_cast<uint8_t>(ch);
        // Text (as opposed to screen cells) keeps byte 0 and the line controls as they are.
        if (b == 0 || b == '\n' || b == '\r' || b == '\t' || b == '\f') {
            out.push_back(ch);
        } else {
            // Other control bytes leave as pictures: 27 becomes ← and no longer acts as an escape.
            AppendUtf8(out, kCp437ToUnicode[b]);
        }
    }
    return out;
}

bool NextUtf8(std::string_view utf8, size_t& at, char32_t& c) {
    const auto lead = static_cast<uint8_t>(utf8[at]);
    if (lead < 0x80) {
        c = lead;
        ++at;
        return true;
    }
    // The lead byte gives the length and the least value a sequence of that length may hold;
    // less is an overlong form of a shorter one ("C0 AF" for "/").
    size_t extra = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        least = 0x80;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        least = 0x800;
        c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        least = 0x10000;
        c = lead & 0x07u;
    } else {
        return false;  // a continuation byte, C0, C1 or F5 to FF
    }
    if (utf8.size() - at <= extra) {
        return false;
    }
    for (size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<uint8_t>(utf8[at + k]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return false;
    }
    at += extra + 1;
    return true;
}

bool IsValidUtf8(std::string_view utf8) {
    size_t at = 0;
    char32_t c = 0;
    while (at < utf8.size()) {
        if (!NextUtf8(utf8, at, c)) {
            return false;
        }
    }
    return true;
}

std::string Utf8ToCp437(std::string_view utf8, char missing) {
    std::string out;
    out.reserve(utf8.size());
    size_t at = 0;
    while (at < utf8.size()) {
        char32_t c = 0;
        if (!NextUtf8(utf8, at, c)) {
            out.push_back(missing);
            ++at;
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (auto b = UnicodeToCp437(c)) {
            out.push_back(static_cast<char>(*b));
        } else {
            out.push_back(missing);
        }
    }
    return out;
}

namespace {

// Characters that steer a terminal's layout beyond the controls: the bidirectional embeddings,
// overrides and isolates, which reorder the text after them, and the line and paragraph
// separators, which some terminals take for line ends.
bool SteersLayout(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 ||
           c == 0x2029;
}

}  // namespace

std::string EscapedText(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(utf8.size());
    size_t at = 0;
    while (at < utf8.size()) {
        const size_t begin = at;
        char32_t c = 0;
        const bool valid = NextUtf8(utf8, at, c);
        if (valid && c == '\\') {
            out += "\\\\";
        } else if (valid && c == '\n') {
            out += "\\n";
        } else if (valid && c == '\r') {
            out += "\\r";
        } else if (valid && c == '\t') {
            out += "\\t";
        } else if (valid && c >= 0x20 && c != 0x7F && (c < 0x80 || c > 0x9F) && !SteersLayout(c)) {
            out.append(utf8.substr(begin, at - begin));
        } else {
            // A control character (C0, DEL, C1) or one that steers the layout as the bytes
            // that encode it; a byte that starts no character alone, so that the text after
            // it is read again.
            at = valid ? at : begin + 1;
            for (size_t k = begin; k < at; ++k) {
                const auto byte = static_cast<uint8_t>(utf8[k]);
                out += "\\x";
                out.push_back(kHex[byte >> 4]);
                out.push_back(kHex[byte & 0x0F]);
            }
        }
    }
    return out;
}

}  // namespace tlh
