// The terminal input decoder: bytes a terminal sends in, BIOS key codes and mouse events out.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace tlh {

namespace {

// Events as text, so a failure shows which keys came out.
std::string Show(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::Key:
        return "Key(" + std::to_string(e.ascii) + "," + std::to_string(e.scan) + ")";
    case InputEvent::Kind::MouseButton:
        return "Click(" + std::to_string(e.row) + "," + std::to_string(e.col) + "," +
               std::to_string(e.button) + ")";
    case InputEvent::Kind::MouseMove:
        return "Move(" + std::to_string(e.row) + "," + std::to_string(e.col) + ")";
    case InputEvent::Kind::Wheel:
        return "Wheel(" + std::to_string(e.row) + "," + std::to_string(e.col) + "," +
               std::to_string(e.notch) + ")";
    }
    return "?";
}

// A template because the decoder fills a deque while the tables hold vectors; both end as lists of
// text that can be compared.
template <typename Events>
std::vector<std::string> Shown(const Events& events) {
    std::vector<std::string> out;
    for (const InputEvent& e : events) {
        out.push_back(Show(e));
    }
    return out;
}

InputEvent K(int ascii, int scan) {
    return InputEvent::Key(static_cast<uint8_t>(ascii), static_cast<uint8_t>(scan));
}
// A key with no character, such as an arrow or an Alt combination, has ascii 0 and is known by its
// scan code alone.
InputEvent X(int scan) {
    return K(0, scan);
}

// Decodes the bytes, then lets the escape delay pass.
std::vector<std::string> DecodeAll(std::string_view bytes) {
    KeyDecoder decoder;
    std::deque<InputEvent> out;
    decoder.Feed(bytes, out);
    // Flush stands for the delay running out: a lone Esc becomes a key and an unfinished sequence
    // is settled. After it nothing may be held back.
    decoder.Flush(out);
    EXPECT_FALSE(decoder.Pending());
    return Shown(out);
}

struct Case {
    const char* name;
    // A std::string and not a C string, because the Ctrl-Space case is a single zero byte, which
    // would end a C string before it began.
    std::string bytes;
    std::vector<InputEvent> events;
};

// GoogleTest finds this by its name and argument types and shows the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class DecodeTest : public testing::TestWithParam<Case> {};

TEST_P(DecodeTest, GivesTheBiosCodes) {
    EXPECT_EQ(DecodeAll(GetParam().bytes), Shown(GetParam().events));
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p) {
        // GoogleTest allows only letters, digits and underscores here, so "F1-F4 SS3" becomes
        // F1_F4_SS3. Two names in one table must still differ after this change. The cast is
        // needed because isalnum is undefined for negative values.
        name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
    }
    return name;
}

// The scan code belongs to the physical key, so Shift changes only the character: '1' and '!' both
// have scan 2.
const Case kPrintable[] = {
    {"letters",
     "aAsSzZqQ",
     {K('a', 30), K('A', 30), K('s', 31), K('S', 31), K('z', 44), K('Z', 44), K('q', 16),
      K('Q', 16)}},
    {"top row",
     "1!0)-_=+",
     {K('1', 2), K('!', 2), K('0', 11), K(')', 11), K('-', 12), K('_', 12), K('=', 13),
      K('+', 13)}},
    {"punctuation",
     "[;'`\\,./",
     {K('[', 26), K(';', 39), K('\'', 40), K('`', 41), K('\\', 43), K(',', 51), K('.', 52),
      K('/', 53)}},
    {"space", " ", {K(' ', 57)}},
};
INSTANTIATE_TEST_SUITE_P(Printable, DecodeTest, testing::ValuesIn(kPrintable), CaseName);

// Different bytes may mean one key: CR and LF both give Enter as 13, and DEL and BS both give
// Backspace as 8.
const Case kControl[] = {
    {"enter as CR and as LF", "\r\n", {K(13, 28), K(13, 28)}},
    {"tab", "\t", {K(9, 15)}},
    {"shift tab", "\x1b[Z", {X(15)}},
    {"backspace as DEL and as BS", "\x7f\x08", {K(8, 14), K(8, 14)}},
    {"ctrl letters", "\x01\x11\x1a", {K(1, 30), K(17, 16), K(26, 44)}},
    {"ctrl-space", std::string(1, '\0'), {X(3)}},
    {"ctrl punctuation", "\x1c\x1d", {K(28, 43), K(29, 27)}},
};
INSTANTIATE_TEST_SUITE_P(Control, DecodeTest, testing::ValuesIn(kControl), CaseName);

// Some literals are split because a hex escape takes in every hex digit after it: "\x1ba" would be
// read as one escape, not Esc and 'a'. In the 8-bit case the top bit stands for Alt: 0xe1 is 'a'
// plus 0x80, giving scan 30.
const Case kEscape[] = {
    {"lone esc after the delay", "\x1b", {K(27, 1)}},
    {"esc twice", "\x1b\x1b", {K(27, 1), K(27, 1)}},
    {"esc then an arrow", "\x1b\x1b[A", {K(27, 1), X(72)}},
    {"alt letters",
     "\x1bq\x1b"
     "a\x1bM\x1bm",
     {X(16), X(30), X(50), X(50)}},
    {"alt top row",
     "\x1b"
     "1\x1b"
     "9\x1b"
     "0\x1b-\x1b=",
     {X(120), X(128), X(129), X(130), X(131)}},
    {"alt-O alone", "\x1bO", {X(24)}},
    {"alt-[ alone", "\x1b[", {X(26)}},
    {"alt backspace, enter, tab", "\x1b\x7f\x1b\r\x1b\t", {X(14), X(28), X(165)}},
    {"esc then ctrl-letter", "\x1b\x01", {K(27, 1), K(1, 30)}},
    {"8-bit meta", "\xe1\xf8", {X(30), X(45)}},
};
INSTANTIATE_TEST_SUITE_P(Escape, DecodeTest, testing::ValuesIn(kEscape), CaseName);

// The number after the semicolon is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl. So ;2 with F1 is
// Shift-F1, scan 84, ;5 with F5 is Ctrl-F5, scan 98, and ;3 with F12 is Alt-F12, scan 140.
const Case kFunction[] = {
    {"F1-F4 SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {X(59), X(60), X(61), X(62)}},
    {"F1-F4 vt220", "\x1b[11~\x1b[14~", {X(59), X(62)}},
    {"F5-F12", "\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~", {X(63), X(64), X(68), X(133), X(134)}},
    {"linux console F1, F5", "\x1b[[A\x1b[[E", {X(59), X(63)}},
    {"modified F keys", "\x1b[1;2P\x1b[15;5~\x1b[24;3~\x1b[1;5R", {X(84), X(98), X(140), X(96)}},
};
INSTANTIATE_TEST_SUITE_P(Function, DecodeTest, testing::ValuesIn(kFunction), CaseName);

// Terminals differ in how they send one key, and each form must give the same code. rxvt marks
// Ctrl by a final ^ or a lower-case letter after Esc O, and Shift by $ or a lower-case letter
// after Esc [.
const Case kCursor[] = {
    {"arrows CSI", "\x1b[A\x1b[B\x1b[D\x1b[C", {X(72), X(80), X(75), X(77)}},
    {"arrows SS3", "\x1bOA\x1bOB\x1bOD\x1bOC", {X(72), X(80), X(75), X(77)}},
    {"home end", "\x1b[H\x1b[F\x1bOH\x1bOF", {X(71), X(79), X(71), X(79)}},
    {"home end tilde", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {X(71), X(79), X(71), X(79)}},
    {"ins del pages", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {X(82), X(83), X(73), X(81)}},
    {"ctrl arrows", "\x1b[1;5D\x1b[1;5C\x1b[1;5A", {X(115), X(116), X(141)}},
    {"ctrl home end", "\x1b[1;5H\x1b[1;5F", {X(119), X(117)}},
    {"ctrl pages", "\x1b[5;5~\x1b[6;5~", {X(132), X(118)}},
    {"alt arrows", "\x1b[1;3D\x1b[1;3B", {X(155), X(160)}},
    {"shift arrows are arrows", "\x1b[1;2A", {X(72)}},
    {"old xterm SS3 modifier", "\x1bO5D", {X(115)}},
    {"rxvt ctrl arrows and pages", "\x1bOd\x1bOc\x1b[5^\x1b[7^", {X(115), X(116), X(132), X(119)}},
    {"rxvt shift keys", "\x1b[a\x1b[2$", {X(72), X(82)}},
};
INSTANTIATE_TEST_SUITE_P(Cursor, DecodeTest, testing::ValuesIn(kCursor), CaseName);

// Characters that come as UTF-8 get their code page byte and scan 0. One with no such byte, like
// the euro sign, is dropped whole, and the letter after it must still arrive.
const Case kText[] = {
    {"utf-8 letters", "\xc3\xa9\xc3\x9c", {K(0x82, 0), K(0x9a, 0)}},
    {"utf-8 box and symbol", "\xe2\x95\x94\xe2\x96\xba", {K(0xc9, 0), K(0x10, 0)}},
    {"utf-8 with no code page byte",
     "\xe2\x82\xac"
     "a",
     {K('a', 30)}},
    {"four-byte utf-8 dropped",
     "\xf0\x9f\x98\x80"
     "b",
     {K('b', 48)}},
    {"fixterms ctrl and alt", "\x1b[97;5u\x1b[120;3u", {K(1, 30), X(45)}},
};
INSTANTIATE_TEST_SUITE_P(Text, DecodeTest, testing::ValuesIn(kText), CaseName);

const Case kMouse[] = {
    {"left press", "\x1b[<0;10;5M", {InputEvent::Click(5, 10, 0)}},
    {"right press", "\x1b[<2;80;25M", {InputEvent::Click(25, 80, 1)}},
    {"press with modifier keys", "\x1b[<16;3;4M", {InputEvent::Click(4, 3, 0)}},
    {"releases and middle ignored", "\x1b[<0;1;1m\x1b[<1;2;2M", {}},
    {"wheel up and down, with a modifier key too",
     "\x1b[<64;3;4M\x1b[<65;5;6M\x1b[<81;7;8M",
     {InputEvent::Wheel(4, 3, false), InputEvent::Wheel(6, 5, true),
      InputEvent::Wheel(8, 7, true)}},
    {"sideways wheel, further buttons and wheel releases ignored",
     "\x1b[<66;1;1M\x1b[<67;1;1M\x1b[<128;1;1M\x1b[<129;1;1M\x1b[<64;1;1m",
     {}},
    {"motion", "\x1b[<35;7;8M\x1b[<32;9;9M", {InputEvent::Move(8, 7), InputEvent::Move(9, 9)}},
    {"x10 report swallowed", "\x1b[M !!a", {K('a', 30)}},
};
INSTANTIATE_TEST_SUITE_P(Mouse, DecodeTest, testing::ValuesIn(kMouse), CaseName);

// What cannot be understood must vanish without taking real keys along. A carriage return inside a
// sequence ends it and still counts as Enter.
const Case kGarbage[] = {
    {"unknown CSI",
     "\x1b[99~\x1b[1;5X\x1b[?1;2c"
     "a",
     {K('a', 30)}},
    {"unknown SS3", "\x1bO~b", {K('b', 48)}},
    {"focus reports", "\x1b[I\x1b[O", {}},
    {"broken CSI keeps the stray byte", "\x1b[1;\r", {K(13, 28)}},
    {"unfinished CSI dropped at the delay", "\x1b[1;5", {}},
    {"overlong CSI", "\x1b[" + std::string(100, '1') + "~c", {K('c', 46)}},
};
INSTANTIATE_TEST_SUITE_P(Garbage, DecodeTest, testing::ValuesIn(kGarbage), CaseName);

// A sequence split over reads waits for its rest rather than leaking as keys.
TEST(KeyDecoderSplit, SequenceAcrossReadsWaitsForItsRest) {
    const std::string whole = "\x1b[1;5D\x1b[<0;10;5M\xe2\x95\x94\x1bOP";
    // Each cut leaves at least one byte on both sides, and the cuts fall after an Esc, inside the
    // numbers and inside the UTF-8 character. Flush is not called, so the second Feed alone has to
    // complete the events.
    for (size_t cut = 1; cut < whole.size(); ++cut) {
        KeyDecoder decoder;
        std::deque<InputEvent> out;
        decoder.Feed(std::string_view(whole).substr(0, cut), out);
        decoder.Feed(std::string_view(whole).substr(cut), out);
        EXPECT_FALSE(decoder.Pending()) << "cut at " << cut;
        const std::vector<InputEvent> want = {X(115), InputEvent::Click(5, 10, 0), K(0xc9, 0),
                                              X(59)};
        EXPECT_EQ(Shown(out), Shown(want)) << "cut at " << cut;
    }
}

TEST(KeyDecoderSplit, LoneEscWaitsForTheDelay) {
    KeyDecoder decoder;
    std::deque<InputEvent> out;
    decoder.Feed("x\x1b", out);
    EXPECT_EQ(out.size(), 1u);
    // The Esc may be the start of a sequence, so only the x has come out so far.
    EXPECT_TRUE(decoder.Pending());
    // Without this call the bytes that follow would join the Esc and give the Up arrow, scan 72.
    decoder.Flush(out);
    decoder.Feed("[A", out);  // what follows the delay is ordinary typing
    EXPECT_EQ(Shown(out), Shown(std::vector{K('x', 45), K(27, 1), K('[', 26), K('A', 30)}));
}

// A sequence that never ends is given up on rather than held, so typing goes on.
TEST(KeyDecoderSplit, RunOnSequenceIsNotHeldForever) {
    KeyDecoder decoder;
    std::deque<InputEvent> out;
    decoder.Feed("\x1b[" + std::string(100, '1'), out);
    // A hundred digits with no final byte are past what the decoder holds, so it has let go of
    // them before the k arrives, without a Flush.
    EXPECT_FALSE(decoder.Pending());
    decoder.Feed("k", out);
    EXPECT_EQ(Shown(out), std::vector<std::string>{"Key(107,37)"});
}

}  // namespace
}  // namespace tlh
