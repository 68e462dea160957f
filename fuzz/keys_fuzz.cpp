// The terminal input decoder from raw bytes. What must hold for any bytes: nothing is held for
// ever (after the escape delay nothing waits); the events do not depend on how the bytes were
// split into reads, whether at every byte, at one place or not at all; and a key sequence cut
// short yields no key until its rest comes, whatever came before it, and then exactly its own.
// A sequence that runs on past the decoder's bound is noise given up where the reads had got
// to, so only there may the split change what comes out.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "fuzz/harness.h"
#include "platform/keys.h"

namespace tlh::fuzz {

namespace {

// Whole sequences of each form the decoder reads: CSI and SS3 keys with and without
// modifiers, the Linux console's function keys, fixterms, SGR mouse reports and UTF-8.
constexpr std::array<std::string_view, 14> kWhole = {
    "\x1b[1;5D", "\x1b[15;2~",   "\x1b[24~",      "\x1bOP",         "\x1bO5D",
    "\x1b[[C",   "\x1b[97;5u",   "\x1b[<0;10;5M", "\x1b[<2;80;25M", "\x1b[<35;7;8M",
    "\x1b[Z",    "\xe2\x95\x94", "\xc3\xa9",      "\x1b[2$",
};

using Events = std::deque<InputEvent>;

bool Same(const Events& a, const Events& b) {
    const auto same = [](const InputEvent& x, const InputEvent& y) {
        return x.kind == y.kind && x.ascii == y.ascii && x.scan == y.scan && x.button == y.button &&
               x.row == y.row && x.col == y.col && x.notch == y.notch;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

// Whether an escape sequence runs on towards the decoder's bound of 64 bytes.
bool RunsOn(std::string_view bytes) {
    for (size_t at = 0; at + 1 < bytes.size(); ++at) {
        if (bytes[at] != '\x1b' || (bytes[at + 1] != '[' && bytes[at + 1] != 'O')) {
            continue;
        }
        size_t end = at + 2;
        while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] <= 0x3f) {
            ++end;
        }
        if (end - at >= 60) {
            return true;
        }
    }
    return false;
}

Events Decoded(std::string_view bytes, size_t piece) {
    KeyDecoder decoder;
    Events out;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        decoder.Feed(bytes.substr(at, piece), out);
    }
    decoder.Flush(out);
    Require(!decoder.Pending(), "nothing waits after the escape delay");
    return out;
}

}  // namespace

}  // namespace tlh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tlh;
    using namespace tlh::fuzz;
    if (size == 0) {
        return 0;
    }
    const std::string_view input = Bytes(data + 1, size - 1);
    const Events whole = Decoded(input, input.size() + 1);
    const Events bytewise = Decoded(input, 1);
    const Events pieces = Decoded(input, 1 + data[0] % 16);
    if (!RunsOn(input)) {
        Require(Same(bytewise, whole), "split at every byte, the same events");
        Require(Same(pieces, whole), "split into pieces, the same events");
    }

    // A sequence cut short after whatever came before it.
    const std::string_view sequence = kWhole[data[0] % kWhole.size()];
    const size_t cut = 1 + (data[0] / kWhole.size()) % (sequence.size() - 1);
    KeyDecoder decoder;
    Events out;
    decoder.Feed(input, out);
    decoder.Flush(out);
    out.clear();
    decoder.Feed(sequence.substr(0, cut), out);
    Require(out.empty() && decoder.Pending(), "a sequence cut short yields no key and waits");
    decoder.Feed(sequence.substr(cut), out);
    Require(!decoder.Pending(), "the rest completes it");
    Require(Same(out, Decoded(sequence, sequence.size())), "then it is its own key");
    // Past the escape delay, a cut CSI or SS3 sequence of three or more bytes is dropped: only
    // ESC alone, ESC [ and ESC O stand for keys (Esc, Alt+[, Alt+O).
    if (sequence[0] == '\x1b' && cut >= 3) {
        KeyDecoder late;
        Events lateOut;
        late.Feed(sequence.substr(0, cut), lateOut);
        late.Flush(lateOut);
        Require(lateOut.empty(), "a cut sequence gives no key after the escape delay");
    }
    return 0;
}
