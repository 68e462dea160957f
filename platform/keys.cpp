// The terminal input decoder: xterm, rxvt and Linux console key sequences, UTF-8 text and SGR
// mouse reports become BIOS keyboard codes and mouse events. State: the unfinished bytes.
#include "platform/keys.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/cp437.h"

namespace tlh {

namespace {

// A sequence longer than this without its final byte is noise, not a key.
constexpr size_t kMaxSequence = 64;

// ---- Ordinary keys -------------------------------------------------------------------------

// The US keyboard: each run of keys has consecutive scan codes, unshifted and shifted.
struct KeyRun {
    uint8_t firstScan;
    std::string_view plain;
    std::string_view shifted;
};
constexpr KeyRun kKeyRuns[] = {
    {2, "1234567890-=", "!@#$%^&*()_+"},
    {16, "qwertyuiop[]", "QWERTYUIOP{}"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {57, " ", " "},
};

constexpr std::array<uint8_t, 128> MakeScanTable() {
    std::array<uint8_t, 128> table{};
    for (const KeyRun& run : kKeyRuns) {
        for (size_t i = 0; i < run.plain.size(); ++i) {
            const auto scan = static_cast<uint8_t>(run.firstScan + i);
            table[static_cast<uint8_t>(run.plain[i])] = scan;
            table[static_cast<uint8_t>(run.shifted[i])] = scan;
        }
    }
    return table;
}
constexpr std::array<uint8_t, 128> kScanOf = MakeScanTable();

// Control bytes as the BIOS reports their keys: Ctrl-letters keep the letter's scan code, and
// the bytes that stand for Backspace, Tab and Enter are those keys. ESC is decoded apart.
constexpr std::array<InputEvent, 32> MakeControlTable() {
    std::array<InputEvent, 32> table{};
    for (uint8_t code = 1; code <= 26; ++code) {
        table[code] = InputEvent::Key(code, kScanOf['a' + code - 1]);
    }
    table[0] = InputEvent::Key(0, 3);  // Ctrl-2 / Ctrl-Space
    table[8] = InputEvent::Key(8, 14);
    table[9] = InputEvent::Key(9, 15);
    table[10] = InputEvent::Key(13, 28);
    table[13] = InputEvent::Key(13, 28);
    table[28] = InputEvent::Key(28, 43);
    table[29] = InputEvent::Key(29, 27);
    table[30] = InputEvent::Key(30, 7);
    table[31] = InputEvent::Key(31, 12);
    return table;
}
constexpr std::array<InputEvent, 32> kControlKeys = MakeControlTable();

InputEvent PlainKey(uint8_t c) {
    if (c == 0x7f) {
        return InputEvent::Key(8, 14);
    }
    return c < 0x20 ? kControlKeys[c] : InputEvent::Key(c, kScanOf[c]);
}

// Alt with a printable key: ascii 0 and the key's scan code, except the top row, whose Alt
// codes are 120..131, and Alt-Space, which keeps its character.
InputEvent AltKey(uint8_t c) {
    const uint8_t scan = kScanOf[c & 0x7f];
    if (c == ' ') {
        return InputEvent::Key(' ', scan);
    }
    if (scan >= 2 && scan <= 13) {
        return InputEvent::Key(0, static_cast<uint8_t>(scan + 118));
    }
    return InputEvent::Key(0, scan);
}

// Alt with a control byte: only Backspace, Enter and Tab have Alt codes.
std::optional<InputEvent> AltControl(uint8_t c) {
    switch (c) {
    case 0x7f:
    case 0x08: return InputEvent::Key(0, 14);
    case 0x0a:
    case 0x0d: return InputEvent::Key(0, 28);
    case 0x09: return InputEvent::Key(0, 165);
    default: return std::nullopt;
    }
}

// ---- Extended keys -------------------------------------------------------------------------

enum class Ext : uint8_t {
    Up,
    Down,
    Right,
    Left,
    Home,
    End,
    PgUp,
    PgDn,
    Ins,
    Del,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    None
};

// Scan codes of an extended key alone and with Shift, Ctrl and Alt.
struct ExtCodes {
    uint8_t plain, shift, ctrl, alt;
};
constexpr ExtCodes kExtCodes[] = {
    {72, 72, 141, 152},   {80, 80, 145, 160},   {77, 77, 116, 157}, {75, 75, 115, 155},
    {71, 71, 119, 151},   {79, 79, 117, 159},   {73, 73, 132, 153}, {81, 81, 118, 161},
    {82, 82, 146, 162},   {83, 83, 147, 163},   {59, 84, 94, 104},  {60, 85, 95, 105},
    {61, 86, 96, 106},    {62, 87, 97, 107},    {63, 88, 98, 108},  {64, 89, 99, 109},
    {65, 90, 100, 110},   {66, 91, 101, 111},   {67, 92, 102, 112}, {68, 93, 103, 113},
    {133, 135, 137, 139}, {134, 136, 138, 140},
};

enum class Mod : uint8_t { None, Shift, Ctrl, Alt };

// xterm's modifier parameter is 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta); Ctrl wins over Alt.
Mod ModFromParam(int param) {
    const int bits = param > 1 ? param - 1 : 0;
    if ((bits & 4) != 0) {
        return Mod::Ctrl;
    }
    if ((bits & 10) != 0) {
        return Mod::Alt;
    }
    return (bits & 1) != 0 ? Mod::Shift : Mod::None;
}

std::optional<InputEvent> ExtKey(Ext key, Mod mod) {
    if (key == Ext::None) {
        return std::nullopt;
    }
    const ExtCodes& codes = kExtCodes[static_cast<size_t>(key)];
    constexpr std::array<uint8_t ExtCodes::*, 4> kField = {&ExtCodes::plain, &ExtCodes::shift,
                                                           &ExtCodes::ctrl, &ExtCodes::alt};
    return InputEvent::Key(0, codes.*kField[static_cast<size_t>(mod)]);
}

// Final letters shared by CSI and SS3 forms: ESC [ A, ESC O A, ESC [ 1;5D, ESC O P, ...
struct LetterKey {
    char final;
    Ext key;
};
constexpr LetterKey kLetterKeys[] = {
    {'A', Ext::Up},  {'B', Ext::Down}, {'C', Ext::Right}, {'D', Ext::Left}, {'H', Ext::Home},
    {'F', Ext::End}, {'P', Ext::F1},   {'Q', Ext::F2},    {'R', Ext::F3},   {'S', Ext::F4},
};
// rxvt's lower-case forms: Shift-arrows after CSI, Ctrl-arrows after SS3.
constexpr std::string_view kRxvtArrows = "abcd";

Ext LetterToKey(char final) {
    for (const LetterKey& entry : kLetterKeys) {
        if (entry.final == final) {
            return entry.key;
        }
    }
    return Ext::None;
}

// The numbers of ESC [ n ~ (vt220, xterm; 7 and 8 are rxvt's Home and End).
constexpr std::array<Ext, 25> MakeTildeTable() {
    std::array<Ext, 25> table{};
    table.fill(Ext::None);
    const std::array<std::pair<int, Ext>, 20> entries = {{
        {1, Ext::Home}, {2, Ext::Ins},  {3, Ext::Del},  {4, Ext::End},  {5, Ext::PgUp},
        {6, Ext::PgDn}, {7, Ext::Home}, {8, Ext::End},  {11, Ext::F1},  {12, Ext::F2},
        {13, Ext::F3},  {14, Ext::F4},  {15, Ext::F5},  {17, Ext::F6},  {18, Ext::F7},
        {19, Ext::F8},  {20, Ext::F9},  {21, Ext::F10}, {23, Ext::F11}, {24, Ext::F12},
    }};
    for (const auto& [number, key] : entries) {
        table[static_cast<size_t>(number)] = key;
    }
    return table;
}
constexpr std::array<Ext, 25> kTildeKeys = MakeTildeTable();

Ext TildeToKey(int number) {
    return number >= 0 && number < static_cast<int>(kTildeKeys.size())
               ? kTildeKeys[static_cast<size_t>(number)]
               : Ext::None;
}

// The application keypad (ESC O p .. y and friends), in case a terminal starts in that mode.
constexpr std::string_view kKeypadFinals = "pqrstuvwxyjkmnoX";
constexpr std::string_view kKeypadChars = "0123456789*+-./=";

// ---- Sequences -----------------------------------------------------------------------------

struct Parsed {
    bool complete = false;  // false: the bytes so far may be the start of a longer sequence
    size_t used = 0;
    std::optional<InputEvent> event;
};

Parsed NeedMore() {
    return {};
}

Parsed Used(size_t used, std::optional<InputEvent> event = std::nullopt) {
    return {true, used, event};
}

uint8_t Byte(std::string_view s, size_t i) {
    return static_cast<uint8_t>(s[i]);
}

// Numeric parameters separated by ';'; an empty one is 0, sub-parameters after ':' ignored.
std::vector<int> ParseParams(std::string_view body) {
    std::vector<int> params{0};
    bool inSub = false;
    for (char c : body) {
        if (c == ';') {
            params.push_back(0);
            inSub = false;
        } else if (c == ':') {
            inSub = true;
        } else if (c >= '0' && c <= '9' && !inSub && params.back() < 100000) {
            params.back() = params.back() * 10 + (c - '0');
        }
    }
    return params;
}

int Param(const std::vector<int>& params, size_t index, int fallback) {
    return index < params.size() && params[index] != 0 ? params[index] : fallback;
}

// ESC [ < b ; x ; y M (press) or m (release). Presses of the left and right buttons, motion
// and a notch of the wheel up or down count; the middle button, the sideways wheel and the
// further buttons are not the PC mouse's.
std::optional<InputEvent> SgrMouse(std::string_view body, bool press) {
    const std::vector<int> params = ParseParams(body);
    if (params.size() < 3) {
        return std::nullopt;
    }
    const int buttons = params[0];
    const int col = params[1];
    const int row = params[2];
    if ((buttons & 128) != 0) {
        return std::nullopt;
    }
    if ((buttons & 64) != 0) {
        const int wheel = buttons & 3;  // 0 up, 1 down, 2 and 3 sideways
        return press && (buttons & 32) == 0 && wheel <= 1
                   ? std::optional(InputEvent::Wheel(row, col, wheel == 1))
                   : std::nullopt;
    }
    if ((buttons & 32) != 0) {
        return InputEvent::Move(row, col);
    }
    if (!press || (buttons & 1) != 0) {
        return std::nullopt;
    }
    return InputEvent::Click(row, col, (buttons & 2) != 0 ? 1 : 0);
}

// ESC [ code ; modifiers u: keys a terminal reports in the fixterms form.
std::optional<InputEvent> CsiU(const std::vector<int>& params) {
    const int code = params[0];
    if (code <= 0 || code >= 0x7f) {
        return code == 0x7f ? std::optional(PlainKey(0x7f)) : std::nullopt;
    }
    const auto c = static_cast<uint8_t>(code);
    const Mod mod = ModFromParam(Param(params, 1, 1));
    if (mod == Mod::Ctrl && c >= 0x40) {
        return PlainKey(static_cast<uint8_t>(c & 0x1f));
    }
    if (mod == Mod::Alt) {
        return c >= 0x20 ? std::optional(AltKey(c)) : AltControl(c);
    }
    return PlainKey(c);
}

std::optional<InputEvent> CsiEvent(std::string_view body, char final) {
    if (!body.empty() && body[0] == '<') {
        return final == 'M' || final == 'm' ? SgrMouse(body.substr(1), final == 'M') : std::nullopt;
    }
    if (!body.empty() && (body[0] < '0' || body[0] > ';')) {
        return std::nullopt;  // private replies (ESC [ ? ...) are not keys
    }
    const std::vector<int> params = ParseParams(body);
    switch (final) {
    case '~': return ExtKey(TildeToKey(params[0]), ModFromParam(Param(params, 1, 1)));
    case '$': return ExtKey(TildeToKey(params[0]), Mod::Shift);
    case '^':
    case '@': return ExtKey(TildeToKey(params[0]), Mod::Ctrl);
    case 'Z': return InputEvent::Key(0, 15);
    case 'u': return CsiU(params);
    default: break;
    }
    if (kRxvtArrows.find(final) != std::string_view::npos) {
        return ExtKey(LetterToKey(static_cast<char>(final - 'a' + 'A')), Mod::Shift);
    }
    return ExtKey(LetterToKey(final), ModFromParam(Param(params, 1, 1)));
}

// After ESC [: parameters, intermediates, a final byte. rxvt ends some keys with '$'.
Parsed ParseCsi(std::string_view s, bool atEnd) {
    if (s.size() == 2) {
        return atEnd ? Used(2, AltKey('[')) : NeedMore();
    }
    if (s[2] == '[') {  // the Linux console's F1..F5: ESC [ [ A .. E
        if (s.size() < 4) {
            return atEnd ? Used(s.size()) : NeedMore();
        }
        const int index = s[3] - 'A';
        const auto key = static_cast<Ext>(static_cast<int>(Ext::F1) + index);
        return Used(4, index >= 0 && index < 5 ? ExtKey(key, Mod::None) : std::nullopt);
    }
    size_t i = 2;
    while (i < s.size() && ((Byte(s, i) >= 0x30 && Byte(s, i) <= 0x3f) ||
                            (Byte(s, i) >= 0x20 && Byte(s, i) <= 0x2f && s[i] != '$'))) {
        ++i;
    }
    if (i == s.size()) {
        return atEnd || i > kMaxSequence ? Used(i) : NeedMore();
    }
    const uint8_t final = Byte(s, i);
    if ((final < 0x40 && final != '$') || final > 0x7e) {
        return Used(i);  // broken off: drop it and read the stray byte afresh
    }
    const std::string_view body = s.substr(2, i - 2);
    if (final == 'M' && body.empty()) {  // an X10 mouse report: three bytes follow
        if (s.size() < i + 4) {
            return atEnd ? Used(s.size()) : NeedMore();
        }
        return Used(i + 4);
    }
    return Used(i + 1, CsiEvent(body, static_cast<char>(final)));
}

std::optional<InputEvent> Ss3Event(char final, int modifier) {
    const size_t keypad = kKeypadFinals.find(final);
    if (keypad != std::string_view::npos) {
        return PlainKey(static_cast<uint8_t>(kKeypadChars[keypad]));
    }
    if (final == 'M') {
        return InputEvent::Key(13, 28);
    }
    if (kRxvtArrows.find(final) != std::string_view::npos) {
        return ExtKey(LetterToKey(static_cast<char>(final - 'a' + 'A')), Mod::Ctrl);
    }
    return ExtKey(LetterToKey(final), ModFromParam(modifier));
}

// After ESC O: a final byte, in old xterms with a modifier first (ESC O 5 D).
Parsed ParseSs3(std::string_view s, bool atEnd) {
    if (s.size() == 2) {
        return atEnd ? Used(2, AltKey('O')) : NeedMore();
    }
    size_t i = 2;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) {
        ++i;
    }
    if (i == s.size()) {
        return atEnd || i > kMaxSequence ? Used(i) : NeedMore();
    }
    if (Byte(s, i) < 0x40 || Byte(s, i) > 0x7e) {
        return Used(i);
    }
    const std::vector<int> params = ParseParams(s.substr(2, i - 2));
    return Used(i + 1, Ss3Event(s[i], params.back()));
}

Parsed ParseEscape(std::string_view s, bool atEnd) {
    if (s.size() == 1) {
        return atEnd ? Used(1, InputEvent::Key(27, 1)) : NeedMore();
    }
    const uint8_t next = Byte(s, 1);
    if (next == '[') {
        return ParseCsi(s, atEnd);
    }
    if (next == 'O') {
        return ParseSs3(s, atEnd);
    }
    if (next >= 0x20 && next < 0x7f) {
        return Used(2, AltKey(next));
    }
    const std::optional<InputEvent> alt = next < 0x80 ? AltControl(next) : std::nullopt;
    return alt ? Used(2, alt) : Used(1, InputEvent::Key(27, 1));
}

// A byte with the high bit set from a terminal that marks Alt that way.
std::optional<InputEvent> MetaKey(uint8_t b) {
    const auto c = static_cast<uint8_t>(b & 0x7f);
    return c >= 0x20 && c < 0x7f ? std::optional(AltKey(c)) : AltControl(c);
}

// A UTF-8 character becomes its code page 437 byte; a byte that does not start a well-formed
// character is taken as the 8-bit meta form of Alt.
Parsed ParseHigh(std::string_view s, bool atEnd) {
    const uint8_t lead = Byte(s, 0);
    const size_t length = lead >= 0xf5   ? 0
                          : lead >= 0xf0 ? 4
                          : lead >= 0xe0 ? 3
                          : lead >= 0xc2 ? 2
                                         : 0;
    char32_t code = length == 4 ? (lead & 0x07u) : length == 3 ? (lead & 0x0fu) : (lead & 0x1fu);
    for (size_t i = 1; i < length; ++i) {
        if (i >= s.size()) {
            return atEnd ? Used(1, MetaKey(lead)) : NeedMore();
        }
        if ((Byte(s, i) & 0xc0) != 0x80) {
            return Used(1, MetaKey(lead));
        }
        code = (code << 6) | (Byte(s, i) & 0x3fu);
    }
    if (length == 0) {
        return Used(1, MetaKey(lead));
    }
    const std::optional<uint8_t> cp437 = UnicodeToCp437(code);
    return Used(length, cp437 ? std::optional(InputEvent::Key(*cp437, 0)) : std::nullopt);
}

Parsed ParseOne(std::string_view s, bool atEnd) {
    const uint8_t b = Byte(s, 0);
    if (b == 0x1b) {
        return ParseEscape(s, atEnd);
    }
    if (b >= 0x80) {
        return ParseHigh(s, atEnd);
    }
    return Used(1, PlainKey(b));
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::deque<InputEvent>& out) {
    pending.append(bytes);
    Decode(false, out);
}

void KeyDecoder::Flush(std::deque<InputEvent>& out) {
    Decode(true, out);
}

void KeyDecoder::Decode(bool atEnd, std::deque<InputEvent>& out) {
    size_t pos = 0;
    while (pos < pending.size()) {
        const Parsed parsed = ParseOne(std::string_view(pending).substr(pos), atEnd);
        if (!parsed.complete) {
            break;
        }
        if (parsed.event) {
            out.push_back(*parsed.event);
        }
        pos += parsed.used;
    }
    pending.erase(0, pos);
}

}  // namespace tlh
