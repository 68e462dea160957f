// The terminal's colours and glyphs: the PC's attribute bytes as curses colour pairs or
// monochrome styles, CP437 bytes as Unicode, the alternate character set or ASCII. No state.
#include "platform/terminal_colours.h"

#include <string_view>

#include "platform/config.h"
#include "platform/cp437.h"

namespace tlh {

namespace {

// BIOS colour order (blue, green, red bits) to curses order (red, green, blue bits).
constexpr std::array<short, 8> kBiosToCurses = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

// Light grey on black, the attribute of an empty screen: drawn with curses' pair 0.
constexpr int kPlainAttribute = 0x07;

// Without a UTF-8 locale: the line-drawing set where curses has it, else an ASCII likeness.
constexpr std::string_view kAsciiLow = " oo****.#o#mfdd*><|!PS_|^v><L-^v";
// Indexed by byte minus 0x7f: the rows start at 0x7f, 0xb0 and 0xe0, and the last entry is for
// 0xff.
constexpr std::string_view kAsciiHigh =
    "^CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--24!<>"
    "###|++++++|+++++++++-++++++++=+++++++++++++#####"
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";
struct AcsGlyph {
    uint8_t byte;
    char acs;
};
// Bytes not listed keep their ASCII likeness. Several share a letter: 0xb3 and 0xba both become
// 'x', so single and double lines look alike.
constexpr AcsGlyph kAcsGlyphs[] = {
    {0x04, '`'}, {0x07, '~'}, {0x10, '+'}, {0x11, ','}, {0x18, '-'}, {0x19, '.'}, {0x1a, '+'},
    {0x1b, ','}, {0x9c, '}'}, {0xb0, 'a'}, {0xb1, 'a'}, {0xb2, 'h'}, {0xb3, 'x'}, {0xb4, 'u'},
    {0xb5, 'u'}, {0xb6, 'u'}, {0xb7, 'k'}, {0xb8, 'k'}, {0xb9, 'u'}, {0xba, 'x'}, {0xbb, 'k'},
    {0xbc, 'j'}, {0xbd, 'j'}, {0xbe, 'j'}, {0xbf, 'k'}, {0xc0, 'm'}, {0xc1, 'v'}, {0xc2, 'w'},
    {0xc3, 't'}, {0xc4, 'q'}, {0xc5, 'n'}, {0xc6, 't'}, {0xc7, 't'}, {0xc8, 'm'}, {0xc9, 'l'},
    {0xca, 'v'}, {0xcb, 'w'}, {0xcc, 't'}, {0xcd, 'q'}, {0xce, 'n'}, {0xcf, 'v'}, {0xd0, 'v'},
    {0xd1, 'w'}, {0xd2, 'w'}, {0xd3, 'm'}, {0xd4, 'm'}, {0xd5, 'l'}, {0xd6, 'l'}, {0xd7, 'n'},
    {0xd8, 'n'}, {0xd9, 'j'}, {0xda, 'l'}, {0xdb, '0'}, {0xe3, '{'}, {0xf1, 'g'}, {0xf2, 'z'},
    {0xf3, 'y'}, {0xf8, 'f'}, {0xf9, '~'}, {0xfa, '~'},
};

}  // namespace

Style MonoStyle(uint8_t attribute) {
    const int fg = attribute & 0x0f;
    const int bg = (attribute >> 4) & 0x07;
    Style style;
    style.attrs = (attribute & 0x80) != 0 ? A_BLINK : A_NORMAL;
    // The mask drops the bright bit, so 0x08 is as blank as 0x00. DrawCell then puts a space in
    // place of the character.
    if ((fg & 7) == 0 && bg == 0) {
        style.blank = true;
        return style;
    }
    // Reached only with a background set: 0x70 is reversed. Under any other foreground the
    // background is dropped, so 0x17 looks like 0x07.
    if ((fg & 7) == 0) {
        style.attrs |= A_REVERSE;
    } else if ((fg & 7) == 1) {
        style.attrs |= A_UNDERLINE;
    }
    if ((fg & 8) != 0) {
        style.attrs |= A_BOLD;
    }
    return style;
}

// Numbers the combinations background by background. With 8 foregrounds the bright ones fold onto
// the dark: 12 on black gives 4, as red does.
int Palette::Combination(int fg, int bg) const {
    return bg * foregrounds + (fg % foregrounds);
}

// Light grey on black is combination 7 and takes pair 0; 0 to 6 move up to 1 to 7, and 8 onwards
// keep their number. No two share a pair, and the highest is 63 or 127.
short Palette::PairOf(int combination) const {
    const int plain = Combination(kPlainAttribute & 0x0f, 0);
    const int pair = combination == plain ? 0 : combination < plain ? combination + 1 : combination;
    return static_cast<short>(pair);
}

Style Palette::ColourStyle(uint8_t attribute) const {
    const int fg = attribute & 0x0f;
    Style style;
    style.pair = PairOf(Combination(fg, (attribute >> 4) & 0x07));
    style.attrs = (attribute & 0x80) != 0 ? A_BLINK : A_NORMAL;
    // The fold in Combination lost the brightness, so bold carries it: 0x0c is pair 5 with bold.
    if (foregrounds == 8 && fg >= 8) {
        style.attrs |= A_BOLD;
    }
    return style;
}

short CursesColour(int bios, int colours) {
    const short base = kBiosToCurses[static_cast<size_t>(bios & 7)];
    return static_cast<short>(bios >= 8 && colours >= 16 ? base + 8 : base);
}

bool StartColours(Palette& palette) {
    // The order matters: COLORS and COLOR_PAIRS hold nothing useful until start_color has
    // succeeded.
    if (NoColourRequested() || !::has_colors() || ::start_color() != OK || COLORS < 8) {
        return false;
    }
    // 16 foregrounds on 8 backgrounds need 128 pairs; with fewer, 8 foregrounds need 64. This must
    // be set before PairOf is called, as the numbering depends on it.
    palette.foregrounds = COLORS >= 16 && COLOR_PAIRS >= 128 ? 16 : 8;
    if (COLOR_PAIRS < 64) {
        return false;
    }
    ::assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int bg = 0; bg < 8; ++bg) {
        for (int fg = 0; fg < palette.foregrounds; ++fg) {
            const short pair = palette.PairOf(palette.Combination(fg, bg));
            // init_pair cannot be relied on for pair 0, whose colours come from
            // assume_default_colors above.
            if (pair != 0) {
                ::init_pair(pair, CursesColour(fg, palette.foregrounds), CursesColour(bg, 8));
            }
        }
    }
    return true;
}

bool TerminalHasAltChar(char acs) {
    return ::acs_map[static_cast<uint8_t>(acs)] != 0;
}

std::array<Glyph, 256> BuildGlyphs(bool utf8, bool (*hasAltChar)(char acs)) {
    static_assert(kAsciiLow.size() == 32 && kAsciiHigh.size() == 129);
    std::array<Glyph, 256> glyphs{};
    for (size_t b = 0; b < glyphs.size(); ++b) {
        // For example, 0xc4 reads kAsciiHigh[69], a '-'.
        const char ascii = b < 0x20   ? kAsciiLow[b]
                           : b < 0x7f ? static_cast<char>(b)
                                      : kAsciiHigh[b - 0x7f];
        glyphs[b].ch = utf8 ? static_cast<wchar_t>(kCp437ToUnicode[b]) : ascii;
    }
    // DrawCell passes the character in a null-ended string, where a zero would leave nothing to
    // draw.
    glyphs[0].ch = L' ';
    if (!utf8) {
        for (const AcsGlyph& g : kAcsGlyphs) {
            if (hasAltChar(g.acs)) {
                // The letter draws as a line or block only with A_ALTCHARSET, which DrawCell
                // merges with the cell's style.
                glyphs[g.byte] = {static_cast<wchar_t>(g.acs), A_ALTCHARSET};
            }
        }
    }
    return glyphs;
}

}  // namespace tlh
