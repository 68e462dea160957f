// The active machine and the input plumbing between its console and the BIOS buffers.
#include "platform/machine.h"

#include <algorithm>
#include <cassert>
#include <csignal>
#include <utility>

#include <unistd.h>

#include "platform/claim.h"
#include "platform/exit.h"
#include "platform/handles.h"

namespace tlh {

namespace {

Machine* active = nullptr;

// How often a drawing loop that only polls gets its screen shown.
constexpr int64_t kPollPresentMs = 10;

}  // namespace

Machine::Machine(Console& consoleIn, PlatformConfig configIn)
    : console(consoleIn), config(std::move(configIn)) {
    // A write past the user's file-size limit must fail like a full disk (EFBIG), with the
    // old file kept and the prompt shown, instead of ending the program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
}

Machine::~Machine() {
    CloseAllFiles(*this);
    ReleaseDataDirectory(*this);
}

void Machine::Present() {
    console.Present(video);
    video.ClearDirty();
    lastPresentMs = console.NowMs();
}

void Machine::PresentIfStale() {
    if (video.DirtyRows() != 0 && console.NowMs() - lastPresentMs >= kPollPresentMs) {
        Present();
    }
}

bool Machine::Pending(bool withMouse) const {
    return !keyBuffer.empty() ||
           (withMouse && mouse.buttons > 0 &&
            (mouse.leftPresses > 0 || mouse.rightPresses > 0 || mouse.wheel != 0));
}

bool Machine::Pump(std::optional<int64_t> deadlineMs, std::string_view what) {
    dos.printer.ReapCommandsLeft();
    std::optional<InputEvent> event = console.ReadInput(deadlineMs, what);
    if (!event) {
        return false;
    }
    Apply(*event);
    return true;
}

void Machine::Apply(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Key) {
        keyBuffer.push_back(event);
        return;
    }
    if (mouse.buttons == 0) {
        return;  // no driver was reset: the mouse is not in use
    }
    mouse.x = std::clamp((event.col - 1) * 8, mouse.minX, mouse.maxX);
    mouse.y = std::clamp((event.row - 1) * 8, mouse.minY, mouse.maxY);
    if (event.kind == InputEvent::Kind::MouseButton) {
        (event.button == 0 ? mouse.leftPresses : mouse.rightPresses) += 1;
    }
    if (event.kind == InputEvent::Kind::Wheel && wheelTaken) {
        mouse.wheel += event.notch;
    }
}

void Machine::NoteEmptyPoll() {
    const int64_t now = console.NowMs();
    const bool idle = lastEmptyPollMs >= 0 && video.Generation() == lastEmptyPollGeneration &&
                      now - lastEmptyPollMs < kIdlePollMs;
    if (idle) {
        // Nothing was drawn since the last empty poll: the caller is only waiting, so wait
        // on the input instead of returning at once.
        Present();
        Pump(lastEmptyPollMs + kIdlePollMs, "PollKeyOrMouse");
    }
    lastEmptyPollMs = console.NowMs();
    lastEmptyPollGeneration = video.Generation();
}

int64_t Machine::Ticks() {
    return console.NowMs() * 182 / 10000;
}

int64_t Machine::TickStartMs(int64_t tick) const {
    return (tick * 10000 + 181) / 182;
}

void NoteAtExit(std::string line) {
    std::vector<std::string>& notes = ActiveMachine().exitNotes;
    if (std::find(notes.begin(), notes.end(), line) == notes.end()) {
        notes.push_back(std::move(line));
    }
}

MouseWheelTaken::MouseWheelTaken() : previous(ActiveMachine().wheelTaken) {
    ActiveMachine().wheelTaken = true;
}

MouseWheelTaken::~MouseWheelTaken() {
    Machine& m = ActiveMachine();
    m.wheelTaken = previous;
    if (!previous) {
        m.mouse.wheel = 0;
    }
}

int TakeWheelNotch() {
    int& wheel = ActiveMachine().mouse.wheel;
    const int notch = wheel > 0 ? 1 : wheel < 0 ? -1 : 0;
    wheel -= notch;
    return notch;
}

Machine& ActiveMachine() {
    assert(active != nullptr && "no machine is active");
    return *active;
}

MachineScope::MachineScope(Machine& machine) : previous(active) {
    active = &machine;
}

MachineScope::~MachineScope() {
    active = previous;
}

}  // namespace tlh
