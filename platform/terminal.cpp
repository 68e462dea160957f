// The terminal console: draws video memory with ncursesw, decodes the terminal's input itself,
// follows window resizes, and gives the terminal back on every way out, with the rescue's help.
// State: the curses screen, a copy of what the terminal shows, the input queue, the open console.
#include "platform/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#define NCURSES_NOMACROS
#include <ncursesw/curses.h>

#include "platform/clock.h"
#include "platform/exit.h"
#include "platform/keys.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_rescue.h"

namespace tlh {

namespace {

// ---- Escape sequences the console sends itself ----------------------------------------------

// Clicks only, in the SGR form: the program reads the pointer where a button went down and never
// follows it, so motion reports would only wake it for nothing.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1000l";
constexpr std::string_view kBlockCursor = "\x1b[2 q";
constexpr std::string_view kUnderlineCursor = "\x1b[4 q";
constexpr std::string_view kDefaultCursor = "\x1b[0 q";

// A bell rung within this long of the last tone's start would only blur into it.
constexpr int64_t kToneBellGapMs = 150;
constexpr int kLongestAnimationPauseMs = 250;

// A terminfo string without its padding marks ($<5>), which only tputs understands.
void AppendCapability(std::string& out, const char* name) {
    const char* value = ::tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) {
        return;
    }
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            while (*p != '\0' && *p != '>') {
                ++p;
            }
            if (*p == '\0') {
                break;
            }
            continue;
        }
        out.push_back(*p);
    }
}

bool StartsWithAny(std::string_view name, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](std::string_view p) { return name.substr(0, p.size()) == p; });
}

int64_t SteadyMs() {
    return SteadyClockMs();
}

// The console open now, for the exit-time restore; one at a time, as there is one terminal.
TerminalConsole* live = nullptr;
bool consoleOpen = false;

void RestoreAtExit() {
    if (live != nullptr) {
        live->Restore();
    }
}

}  // namespace

// ---- The console's state --------------------------------------------------------------------

struct TerminalConsole::Impl {
    Impl(int inputFd, std::FILE* output, const char* terminalType);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void Start(const char* terminalType);
    void ComposeRescueBytes();
    void Restore();

    void Present(VideoMemory& video);
    void DrawCell(int row, int col, Cell cell);
    void RedrawAll();
    void DrawNotice();
    void Repaint();
    void ShowCursor();
    void SetCursorShape(std::string_view shape);

    void Wait(int timeoutMs);
    void ReadBytes();
    void Accept(std::deque<InputEvent>& fresh);
    void FlushEscapeIfDue();
    int EscapeWaitMs() const;
    void HandleResize();
    void AskForFullSize();
    void EndIfQuitAsked() const;

    int inFd;
    std::FILE* out;
    int outFd;
    std::FILE* inFile = nullptr;
    SCREEN* screen = nullptr;
    bool active = false;
    bool colour = false;
    bool mouse = false;
    bool xtermCursor = false;  // the terminal takes DECSCUSR cursor shapes
    Palette palette;
    std::array<Style, 256> styles{};
    std::array<Glyph, 256> glyphs{};

    std::array<Cell, kScreenRows * kScreenCols> shown{};  // what the terminal shows
    CursorState cursor;
    bool fullRedraw = true;
    bool tooSmall = false;
    // The program has been shown at full size: from then on the too-small notice only waits,
    // for a key there must not end an entry half made.
    bool inUse = false;
    bool quitAsked = false;     // Esc, q or Ctrl-C at the too-small notice of the start
    int cursorVisibility = -1;  // last curs_set, -1 before the first
    std::string_view cursorShape;

    std::array<int, 2> wake = {-1, -1};
    KeyDecoder decoder;
    std::deque<InputEvent> queue;
    int64_t lastByteMs = 0;
    bool inputOpen = true;
    int64_t lastToneMs = -kToneBellGapMs;
};

TerminalConsole::Impl::Impl(int inputFd, std::FILE* output, const char* terminalType)
    : inFd(inputFd), out(output), outFd(::fileno(output)) {
    if (consoleOpen) {
        throw std::logic_error("only one terminal console at a time");
    }
    std::setlocale(LC_ALL, "");
    if (::pipe2(wake.data(), O_NONBLOCK | O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create the resize pipe");
    }
    SaveTerminalModes(inFd, outFd);
    SetRescueWakeFd(wake[1]);
    InstallRescueHandlers();
    InstallSuspendHandler();
    try {
        Start(terminalType);
    } catch (...) {
        RemoveRescueHandlers();
        RemoveSuspendHandler();
        ::close(wake[0]);
        ::close(wake[1]);
        SetRescueWakeFd(-1);
        throw;
    }
    consoleOpen = true;
}

void TerminalConsole::Impl::Start(const char* terminalType) {
    inFile = ::fdopen(::dup(inFd), "r");
    screen = inFile != nullptr ? ::newterm(terminalType, out, inFile) : nullptr;
    if (screen == nullptr) {
        if (inFile != nullptr) {
            std::fclose(inFile);
        }
        throw std::runtime_error("this terminal type is unknown to curses; set TERM");
    }
    ::raw();
    ::noecho();
    ::nonl();
    RawInput(inFd);
    ::typeahead(-1);  // curses must not read the input: the decoder does
    ::keypad(stdscr, FALSE);
    ::intrflush(stdscr, FALSE);
    ::scrollok(stdscr, FALSE);
    const bool utf8 = std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
    glyphs = BuildGlyphs(utf8, TerminalHasAltChar);
    colour = StartColours(palette);
    for (size_t a = 0; a < styles.size(); ++a) {
        const auto attribute = static_cast<uint8_t>(a);
        styles[a] = colour ? palette.ColourStyle(attribute) : MonoStyle(attribute);
    }
    const std::string_view name = ::termname();
    const char* kmous = ::tigetstr("kmous");
    const bool hasKmous = kmous != nullptr && kmous != reinterpret_cast<char*>(-1) && *kmous;
    mouse = (hasKmous && !StartsWithAny(name, {"linux"})) ||
            StartsWithAny(name, {"xterm", "screen", "tmux", "rxvt"});
    xtermCursor = StartsWithAny(name, {"xterm", "screen", "tmux", "rxvt", "alacritty", "foot",
                                       "kitty", "st-", "vte", "gnome", "konsole", "wezterm"});
    if (mouse) {
        WriteAll(outFd, kMouseOn);
    }
    ComposeRescueBytes();
    tooSmall = ::getmaxy(stdscr) < kScreenRows || ::getmaxx(stdscr) < kScreenCols;
    inUse = !tooSmall;
    active = true;
    ArmRescue();
    if (tooSmall) {
        AskForFullSize();
        DrawNotice();
        ShowCursor();
    }
}

// An xterm-like terminal may grow its window when asked; many ignore the request, so the
// notice is up whether it works or not, and a resize report ends it as any other would.
void TerminalConsole::Impl::AskForFullSize() {
    if (!xtermCursor) {
        return;
    }
    const int rows = std::max(::getmaxy(stdscr), kScreenRows);
    const int cols = std::max(::getmaxx(stdscr), kScreenCols);
    WriteAll(outFd, "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t");
}

// What the rescue sends: on the way out or before a stop, and after a stop.
void TerminalConsole::Impl::ComposeRescueBytes() {
    std::string bytes(mouse ? kMouseOff : "");
    AppendCapability(bytes, "sgr0");
    AppendCapability(bytes, "cnorm");
    if (xtermCursor) {
        bytes += kDefaultCursor;
    }
    AppendCapability(bytes, "rmcup");

    std::string resume;
    AppendCapability(resume, "smcup");
    if (mouse) {
        resume += kMouseOn;
    }
    PrepareRescue(outFd, bytes, resume);
}

void TerminalConsole::Impl::Restore() {
    if (!active) {
        return;
    }
    active = false;
    DisarmRescue();
    ::fflush(out);
    if (mouse) {
        WriteAll(outFd, kMouseOff);
    }
    if (!cursorShape.empty()) {
        WriteAll(outFd, kDefaultCursor);
    }
    ::curs_set(1);
    ::endwin();
    RestoreTerminalModes();
    RemoveRescueHandlers();
    RemoveSuspendHandler();
}

TerminalConsole::Impl::~Impl() {
    Restore();
    if (screen != nullptr) {
        ::delscreen(screen);
    }
    if (inFile != nullptr) {
        std::fclose(inFile);
    }
    SetRescueWakeFd(-1);
    ::close(wake[0]);
    ::close(wake[1]);
    consoleOpen = false;
}

// ---- Output -----------------------------------------------------------------------------------

void TerminalConsole::Impl::DrawCell(int row, int col, Cell cell) {
    const Style& style = styles[cell.attr];
    const Glyph& glyph = style.blank ? glyphs[' '] : glyphs[cell.ch];
    const std::array<wchar_t, 2> text = {glyph.ch, L'\0'};
    cchar_t c;
    ::setcchar(&c, text.data(), style.attrs | glyph.attrs, style.pair, nullptr);
    ::mvwadd_wch(stdscr, row - 1, col - 1, &c);
}

void TerminalConsole::Impl::Present(VideoMemory& video) {
    if (!active) {
        video.ClearDirty();
        return;
    }
    bool changed = fullRedraw || video.cursor != cursor;
    const uint32_t dirty = fullRedraw ? ~0u : video.DirtyRows();
    for (int row = 1; row <= kScreenRows; ++row) {
        if ((dirty & (1u << (row - 1))) == 0) {
            continue;
        }
        for (int col = 1; col <= kScreenCols; ++col) {
            Cell& was = shown[static_cast<size_t>((row - 1) * kScreenCols + col - 1)];
            const Cell& now = video.At(row, col);
            if (fullRedraw || now != was) {
                was = now;
                changed = true;
                if (!tooSmall) {
                    DrawCell(row, col, now);
                }
            }
        }
    }
    fullRedraw = false;
    cursor = video.cursor;
    // A waiting program presents on every turn of its loop: with nothing new, curses is not
    // even asked, so an idle wait costs next to nothing.
    if (changed && !tooSmall) {
        ShowCursor();
    }
    video.ClearDirty();
}

void TerminalConsole::Impl::RedrawAll() {
    ::werase(stdscr);
    for (int row = 1; row <= kScreenRows; ++row) {
        for (int col = 1; col <= kScreenCols; ++col) {
            DrawCell(row, col, shown[static_cast<size_t>((row - 1) * kScreenCols + col - 1)]);
        }
    }
}

// The cursor goes where video memory has it, after the cells, then the screen is sent.
void TerminalConsole::Impl::ShowCursor() {
    const int wanted = !cursor.visible || tooSmall              ? 0
                       : xtermCursor                            ? 1
                       : cursor.endLine - cursor.startLine >= 2 ? 2
                                                                : 1;
    if (wanted == 0 && cursorVisibility != 0) {
        ::curs_set(0);
        cursorVisibility = 0;
    }
    ::wmove(stdscr, std::clamp(cursor.row, 1, kScreenRows) - 1,
            std::clamp(cursor.col, 1, kScreenCols) - 1);
    ::wnoutrefresh(stdscr);
    ::doupdate();
    if (wanted != 0 && cursorVisibility != wanted) {
        ::curs_set(wanted);
        cursorVisibility = wanted;
    }
    if (wanted != 0 && xtermCursor) {
        SetCursorShape(cursor.endLine - cursor.startLine >= 2 ? kBlockCursor : kUnderlineCursor);
    }
}

void TerminalConsole::Impl::SetCursorShape(std::string_view shape) {
    if (shape != cursorShape) {
        ::fflush(out);
        WriteAll(outFd, shape);
        cursorShape = shape;
    }
}

void TerminalConsole::Impl::DrawNotice() {
    const int rows = ::getmaxy(stdscr);
    const int cols = ::getmaxx(stdscr);
    const std::string size = std::to_string(cols) + " x " + std::to_string(rows);
    std::vector<std::string> text = {
        "Tallyholm needs a terminal of at least 80 x 25", "- now " + size + ".",
        inUse ? "Make the window larger to go on." : "Make the window larger to go on. Esc quits."};
    if (static_cast<int>(text[0].size() + text[1].size()) + 1 <= cols) {
        text = {text[0] + " " + text[1], text[2]};
    }
    ::werase(stdscr);
    ::wattr_set(stdscr, A_BOLD, 0, nullptr);
    const int top = std::max(0, (rows - static_cast<int>(text.size())) / 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const int width = static_cast<int>(text[i].size());
        ::mvwaddnstr(stdscr, top + static_cast<int>(i), std::max(0, (cols - width) / 2),
                     text[i].c_str(), std::min(width, cols));
    }
    ::wattr_set(stdscr, A_NORMAL, 0, nullptr);
}

void TerminalConsole::Impl::HandleResize() {
    std::array<char, 64> drain{};
    ssize_t n = 0;
    while ((n = ::read(wake[0], drain.data(), drain.size())) > 0) {
        if (std::find(drain.begin(), drain.begin() + n, 'c') != drain.begin() + n) {
            // Back from a stop: the terminal has forgotten the cursor we gave it.
            cursorVisibility = -1;
            cursorShape = {};
        }
    }
    winsize size{};
    if (::ioctl(outFd, TIOCGWINSZ, &size) != 0 && ::ioctl(inFd, TIOCGWINSZ, &size) != 0) {
        return;
    }
    ::resize_term(size.ws_row, size.ws_col);
    tooSmall = size.ws_row < kScreenRows || size.ws_col < kScreenCols;
    inUse = inUse || !tooSmall;
    Repaint();
}

// The whole terminal drawn afresh, whatever it shows now: the notice, or the screen as the
// program last presented it (Present keeps that copy up to date while the notice is up).
void TerminalConsole::Impl::Repaint() {
    ::clearok(curscr, TRUE);
    if (tooSmall) {
        DrawNotice();
    } else {
        RedrawAll();
    }
    ShowCursor();
}

// ---- Input ------------------------------------------------------------------------------------

namespace {

constexpr uint8_t kCtrlL = 12;
constexpr uint8_t kCtrlZ = 26;

// The keys that quit at the too-small notice of the start, where nothing of the program has
// been seen yet.
bool QuitsAtNotice(const InputEvent& event) {
    constexpr uint8_t kCtrlC = 3;
    return event.kind == InputEvent::Kind::Key &&
           (event.ascii == 27 || event.ascii == 'q' || event.ascii == 'Q' || event.ascii == kCtrlC);
}

bool IsKey(const InputEvent& event, uint8_t ascii) {
    return event.kind == InputEvent::Kind::Key && event.ascii == ascii;
}

}  // namespace

void TerminalConsole::Impl::Accept(std::deque<InputEvent>& fresh) {
    for (InputEvent& event : fresh) {
        if (IsKey(event, kCtrlZ)) {
            // No screen takes Ctrl-Z: it suspends, as in any terminal program.
            ::raise(SIGTSTP);
            continue;
        }
        if (IsKey(event, kCtrlL) && active) {
            // Ctrl-L draws the terminal afresh, as in any terminal program, when something
            // else has written over it. The key still reaches the screens, which take it as
            // the DOS program did (the Rounds menu's List Stats).
            Repaint();
        }
        if (tooSmall) {
            // The screen is not shown: typing at it would act blind. Once the program has
            // been in use every key is dropped, Esc and Ctrl-C too, so that an entry goes on
            // as it was when the window is large again; only at the start, before anything
            // was entered, may the notice end the program.
            quitAsked = quitAsked || (!inUse && QuitsAtNotice(event));
            continue;
        }
        if (event.kind != InputEvent::Kind::Key) {
            event.row = std::clamp(event.row, 1, kScreenRows);
            event.col = std::clamp(event.col, 1, kScreenCols);
        }
        const bool moveAgain = event.kind == InputEvent::Kind::MouseMove && !queue.empty() &&
                               queue.back().kind == InputEvent::Kind::MouseMove;
        if (moveAgain) {
            queue.back() = event;
        } else {
            queue.push_back(event);
        }
    }
    fresh.clear();
}

void TerminalConsole::Impl::ReadBytes() {
    std::array<char, 1024> buffer{};
    const ssize_t n = ::read(inFd, buffer.data(), buffer.size());
    if (n > 0) {
        std::deque<InputEvent> fresh;
        decoder.Feed(std::string_view(buffer.data(), static_cast<size_t>(n)), fresh);
        Accept(fresh);
        lastByteMs = SteadyMs();
        return;
    }
    if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        // The terminal has gone: end as a hang-up would. Where hang-ups are ignored the
        // program goes on without input.
        inputOpen = false;
        ::raise(SIGHUP);
    }
}

int TerminalConsole::Impl::EscapeWaitMs() const {
    if (!decoder.Pending()) {
        return -1;
    }
    return static_cast<int>(std::max<int64_t>(0, lastByteMs + kEscapeDelayMs - SteadyMs()));
}

void TerminalConsole::Impl::FlushEscapeIfDue() {
    if (decoder.Pending() && EscapeWaitMs() == 0) {
        std::deque<InputEvent> fresh;
        decoder.Flush(fresh);
        Accept(fresh);
    }
}

// Waits for input or a resize, up to timeoutMs (-1: as long as it takes), and takes it in.
void TerminalConsole::Impl::Wait(int timeoutMs) {
    const int escape = EscapeWaitMs();
    if (escape >= 0 && (timeoutMs < 0 || escape < timeoutMs)) {
        timeoutMs = escape;
    }
    std::array<pollfd, 2> fds = {{{wake[0], POLLIN, 0}, {inFd, POLLIN, 0}}};
    const nfds_t count = inputOpen ? 2 : 1;
    if (::poll(fds.data(), count, timeoutMs) <= 0) {
        FlushEscapeIfDue();
        return;
    }
    if ((fds[0].revents & POLLIN) != 0) {
        HandleResize();
    }
    if (inputOpen && fds[1].revents != 0) {
        ReadBytes();
    }
    FlushEscapeIfDue();
}

// Ends the program as cleanly as any end does, from the wait that took the key; nothing of the
// program's is written on the way out.
void TerminalConsole::Impl::EndIfQuitAsked() const {
    if (quitAsked) {
        EndProgram(0);
    }
}

// ---- The console -----------------------------------------------------------------------------

TerminalConsole::TerminalConsole() : impl(std::make_unique<Impl>(STDIN_FILENO, stdout, nullptr)) {
    live = this;
    static const bool registered = std::atexit(RestoreAtExit) == 0;
    (void)registered;
}

TerminalConsole::TerminalConsole(int inputFd, std::FILE* output, const std::string& terminalType)
    : impl(std::make_unique<Impl>(inputFd, output, terminalType.c_str())) {
    live = this;
}

TerminalConsole::~TerminalConsole() {
    live = nullptr;
}

int TerminalConsole::VideoMode() const {
    return impl->colour ? 3 : 7;
}

int TerminalConsole::MouseButtonCount() const {
    return impl->mouse ? 2 : 0;
}

void TerminalConsole::Present(VideoMemory& video) {
    impl->Present(video);
}

std::optional<InputEvent> TerminalConsole::ReadInput(std::optional<int64_t> deadlineMs,
                                                     std::string_view) {
    for (;;) {
        if (!impl->queue.empty()) {
            const InputEvent event = impl->queue.front();
            impl->queue.pop_front();
            return event;
        }
        const int64_t now = NowMs();
        if (deadlineMs && now >= *deadlineMs) {
            return std::nullopt;
        }
        const int64_t left = deadlineMs ? std::min<int64_t>(*deadlineMs - now, 1 << 30) : -1;
        impl->Wait(static_cast<int>(left));
        impl->EndIfQuitAsked();
    }
}

bool TerminalConsole::TakeTypeAhead(InputEvent& event) {
    if (impl->queue.empty()) {
        impl->Wait(0);
        impl->EndIfQuitAsked();
    }
    if (impl->queue.empty()) {
        return false;
    }
    event = impl->queue.front();
    impl->queue.pop_front();
    return true;
}

void TerminalConsole::SleepUntil(int64_t deadlineMs) {
    for (int64_t now = NowMs(); now < deadlineMs; now = NowMs()) {
        impl->Wait(static_cast<int>(std::min<int64_t>(deadlineMs - now, 1 << 30)));
        impl->EndIfQuitAsked();
    }
}

void TerminalConsole::AnimationPause(int milliseconds) {
    if (impl->active) {
        ::doupdate();
    }
    SleepUntil(NowMs() + std::clamp(milliseconds, 0, kLongestAnimationPauseMs));
}

int64_t TerminalConsole::NowMs() {
    return SteadyMs();
}

LocalDateTime TerminalConsole::LocalNow() {
    return SystemLocalTime();
}

// A terminal cannot click.
void TerminalConsole::SpeakerClick() {}

void TerminalConsole::SpeakerBeep() {
    if (impl->active) {
        ::beep();
    }
    impl->lastToneMs = NowMs();
}

// The terminal has one sound, the bell: a run of tones close together (a glissando, a tune)
// rings it once, at its start.
void TerminalConsole::SpeakerTone(int frequency, int) {
    if (frequency <= 0) {
        return;
    }
    const int64_t now = NowMs();
    if (now - impl->lastToneMs >= kToneBellGapMs && impl->active) {
        ::beep();
    }
    impl->lastToneMs = now;
}

void TerminalConsole::Restore() {
    impl->Restore();
}

}  // namespace tlh
