// The scripted console of the tests and its virtual clock.
#include "platform/headless.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/cp437.h"
#include "platform/keycodes.h"

namespace tlh {

namespace {

// BIOS scan codes of the letter keys a..z.
constexpr uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
// Scan codes of the digit keys 0..9.
constexpr uint8_t kDigitScan[10] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Upper and lower case give the same code because they share a key: 'a' and 'A' both yield 30. A
// character outside the tables and the switch yields 0.
uint8_t ScanOf(uint8_t ascii) {
    if (ascii >= 'a' && ascii <= 'z') {
        return kLetterScan[ascii - 'a'];
    }
    if (ascii >= 'A' && ascii <= 'Z') {
        return kLetterScan[ascii - 'A'];
    }
    if (ascii >= '0' && ascii <= '9') {
        return kDigitScan[ascii - '0'];
    }
    switch (ascii) {
    case ' ': return 57;
    case 13: return 28;
    case 27: return 1;
    case 8: return 14;
    case 9: return 15;
    case '-': return 12;
    case '.': return 52;
    default: return 0;
    }
}

using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::sys_days;

// Counts the local fields as if they had no time zone, so neither this nor its inverse FromEpochMs
// meets a daylight-saving jump.
milliseconds ToEpochMs(const LocalDateTime& t) {
    const sys_days day = std::chrono::year{t.year} /
                         std::chrono::month{static_cast<unsigned>(t.month)} /
                         std::chrono::day{static_cast<unsigned>(t.day)};
    return std::chrono::duration_cast<milliseconds>(day.time_since_epoch()) +
           std::chrono::hours{t.hour} + std::chrono::minutes{t.minute} +
           std::chrono::seconds{t.second} + milliseconds{t.millisecond};
}

LocalDateTime FromEpochMs(milliseconds ms) {
    // Rounding down, not toward zero, keeps the time of day non-negative before 1970: -1 ms
    // becomes 23:59:59.999 on the previous day.
    const auto day = std::chrono::floor<days>(ms);
    const std::chrono::year_month_day ymd{sys_days{day}};
    const std::chrono::hh_mm_ss<milliseconds> time{ms - day};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(unsigned(ymd.month())),
            static_cast<int>(unsigned(ymd.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

}  // namespace

HeadlessConsole::HeadlessConsole() : HeadlessConsole(Options{}) {}

HeadlessConsole::HeadlessConsole(Options optionsIn) : options(optionsIn), base(optionsIn.start) {}

HeadlessConsole& HeadlessConsole::Key(uint8_t ascii, uint8_t scan) {
    // A scan code of 0 asks for the one ScanOf derives from the character; any other value is
    // queued as given.
    script.push_back({false, 0, InputEvent::Key(ascii, scan == 0 ? ScanOf(ascii) : scan)});
    return *this;
}

HeadlessConsole& HeadlessConsole::Type(std::string_view utf8) {
    // Converting first makes each character one byte, so an accented letter becomes one key press,
    // not one for each UTF-8 byte.
    for (char c : Utf8ToCp437(utf8)) {
        Key(static_cast<uint8_t>(c));
    }
    return *this;
}

HeadlessConsole& HeadlessConsole::Enter() {
    return Key(13, 28);
}
HeadlessConsole& HeadlessConsole::Esc() {
    return Key(27, 1);
}
HeadlessConsole& HeadlessConsole::Tab() {
    return Key(9, 15);
}
HeadlessConsole& HeadlessConsole::ShiftTab() {
    return Key(0, 15);
}
HeadlessConsole& HeadlessConsole::Backspace() {
    return Key(8, 14);
}

HeadlessConsole& HeadlessConsole::Extended(uint8_t scan) {
    script.push_back({false, 0, InputEvent::Key(0, scan)});
    return *this;
}

HeadlessConsole& HeadlessConsole::Alt(char letterOrDigit) {
    const auto c = static_cast<uint8_t>(letterOrDigit);
    if (c >= '1' && c <= '9') {
        return Extended(static_cast<uint8_t>(Scan::Alt1 + (c - '1')));
    }
    if (c == '0') {
        // '0' sorts before '1' in ASCII but follows '9' on the key row, so the offset from Alt1
        // can't reach it.
        return Extended(129);
    }
    return Extended(ScanOf(c));
}

HeadlessConsole& HeadlessConsole::Ctrl(char letter) {
    // Setting bit 0x20 folds the letter to lower case, so 'C' and 'c' both give 99 - 97 + 1 = 3.
    // Only letters are valid here.
    const auto c = static_cast<uint8_t>(letter | 0x20);
    return Key(static_cast<uint8_t>(c - 'a' + 1), ScanOf(c));
}

HeadlessConsole& HeadlessConsole::LeftClick(int row, int col) {
    script.push_back({false, 0, InputEvent::Click(row, col, 0)});
    return *this;
}

HeadlessConsole& HeadlessConsole::RightClick(int row, int col) {
    script.push_back({false, 0, InputEvent::Click(row, col, 1)});
    return *this;
}

HeadlessConsole& HeadlessConsole::Wheel(int row, int col, int notches) {
    for (int n = 0; n < std::abs(notches); ++n) {
        script.push_back({false, 0, InputEvent::Wheel(row, col, notches > 0)});
    }
    return *this;
}

HeadlessConsole& HeadlessConsole::Pause(int64_t milliseconds) {
    script.push_back({true, milliseconds, {}});
    return *this;
}

void HeadlessConsole::SetDateTime(LocalDateTime when) {
    base = when;
    // Re-anchors the date without touching nowMs, so deadlines already computed from the clock
    // still hold.
    dateBaseMs = nowMs;
}

void HeadlessConsole::Present(VideoMemory& video) {
    ++presents;
    video.ClearDirty();
}

// Plays the script against the virtual clock: pauses at its head are used up first, then one event
// is returned. No real time passes; the clock jumps to the end of a pause or to the deadline.
std::optional<InputEvent> HeadlessConsole::ReadInput(std::optional<int64_t> deadlineMs,
                                                     std::string_view what) {
    while (!script.empty() && script.front().isPause) {
        // A negative pauseEndsMs means the pause at the head hasn't begun. The end is kept between
        // calls, so short polls add up: a 500 ms pause begun at 1000 ends at 1500, even if a poll
        // with deadline 1200 returns in between.
        if (pauseEndsMs < 0) {
            pauseEndsMs = nowMs + script.front().pauseMs;
        }
        // A deadline that equals the end of the pause lets the pause finish, and the event behind
        // it can still be returned.
        if (deadlineMs && *deadlineMs < pauseEndsMs) {
            nowMs = std::max(nowMs, *deadlineMs);
            return std::nullopt;
        }
        // SleepUntil may already have carried the clock past the end of the pause, and the clock
        // must not run backward.
        nowMs = std::max(nowMs, pauseEndsMs);
        pauseEndsMs = -1;
        script.pop_front();
    }
    if (!script.empty()) {
        const InputEvent event = script.front().event;
        script.pop_front();
        lastInputMs = nowMs;
        return event;
    }
    // With no deadline and no script left the wait could never end, so it throws, naming the place
    // that waits.
    if (!deadlineMs) {
        throw HeadlessInputExhausted("the program waits for input in " + std::string(what) +
                                     " but the script is used up");
    }
    nowMs = std::max(nowMs, *deadlineMs);
    // Stops a polling loop that would otherwise spin forever on an empty script. Pauses don't
    // reset lastInputMs, so a long one at the end of the script counts toward the limit; idling
    // for exactly the limit is still allowed.
    if (nowMs - lastInputMs > options.idleLimitMs) {
        throw HeadlessInputExhausted("the program has polled for input in " + std::string(what) +
                                     " for " + std::to_string(options.idleLimitMs / 1000) +
                                     " seconds with the script used up");
    }
    return std::nullopt;
}

// Leaves the event untouched: scripted input is delivered through ReadInput alone.
bool HeadlessConsole::TakeTypeAhead(InputEvent&) {
    return false;
}

void HeadlessConsole::SleepUntil(int64_t deadlineMs) {
    // A deadline already past leaves the clock alone. The script isn't consumed, so a pause in
    // progress runs on during the sleep.
    nowMs = std::max(nowMs, deadlineMs);
}

void HeadlessConsole::AnimationPause(int) {}

LocalDateTime HeadlessConsole::LocalNow() {
    // Adds the virtual time since the date was set: a base of 23:59:59.500 read 700 ms later gives
    // 00:00:00.200 on the next day.
    return FromEpochMs(ToEpochMs(base) + milliseconds{nowMs - dateBaseMs});
}

void HeadlessConsole::SpeakerClick() {
    sounds.emplace_back("click");
}

void HeadlessConsole::SpeakerBeep() {
    sounds.emplace_back("beep");
}

void HeadlessConsole::SpeakerTone(int frequency, int durationMs) {
    // Logged as text in call order with the other sounds, such as "tone 440 100"; the duration
    // doesn't advance the clock.
    sounds.push_back("tone " + std::to_string(frequency) + " " + std::to_string(durationMs));
}

}  // namespace tlh
