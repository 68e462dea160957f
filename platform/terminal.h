// The console on a real terminal through ncursesw: video memory drawn as the PC showed it, keys
// and mouse reports decoded into BIOS codes, the bell for the speaker. Owns the terminal's modes
// while it lives and gives them back on every way out, crashes included.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/console.h"

namespace tlh {

// Why the screens cannot run on the program's own terminal, as one line that says what to do;
// empty when they can. Standard input and output must be a terminal whose type (TERM) is known
// and can place the cursor. Looks without changing anything on the terminal.
std::string TerminalProblem();

class TerminalConsole final : public Console {
public:
    // The program's own terminal: standard input and output, the terminal type from TERM.
    TerminalConsole();
    // A terminal on other descriptors (a pseudo-terminal, a pipe), of the named type. The
    // console does not close them.
    TerminalConsole(int inputFd, std::FILE* output, const std::string& terminalType);
    ~TerminalConsole() override;

    int VideoMode() const override;
    int MouseButtonCount() const override;
    void Present(VideoMemory& video) override;
    std::optional<InputEvent> ReadInput(std::optional<int64_t> deadlineMs,
                                        std::string_view what) override;
    bool TakeTypeAhead(InputEvent& event) override;
    void SleepUntil(int64_t deadlineMs) override;
    void AnimationPause(int milliseconds) override;
    int64_t NowMs() override;
    LocalDateTime LocalNow() override;
    void SpeakerClick() override;
    void SpeakerBeep() override;
    void SpeakerTone(int frequency, int durationMs) override;
    void Restore() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace tlh
