// The PC the program runs on: video memory, the BIOS keyboard buffer, the mouse driver, the
// clock, DOS's version and drives, and the printer port, over one console. The machine
// services are free functions that act on the active machine; a test builds a fresh machine
// over a headless console and makes it active for the test's length.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/video.h"

namespace tlh {

// What the user's environment sets; read once at start (platform/config.cpp) or built by a test.
struct PlatformConfig {
    std::string dataDirectory = ".";  // where all data files live: TALLYHOLM_DATA, --data-dir
    bool makeDataDirectory = false;   // the default home of the data, made on its first use
    std::string programDirectory;     // where the running program lives
    std::string sharedDirectory;      // its installed share/tallyholm, holding "tlh.hlp"
    std::string printer;              // "" (file in the data directory), a path, or "|command"
    std::string driveA;               // directories standing in for floppy drives A and B;
    std::string driveB;               // "" means there is no such drive
    std::string home;                 // HOME, shown as "~" where a path the user is told begins so
    int dosMajor = 5;
    int dosMinor = 0;
    // How long a command-line reader waits for a change of several files to be finished.
    int changeWaitMilliseconds = 5000;
    // How long the printer may take: a command to take its report and finish (then the user
    // is asked whether to keep waiting), a device or FIFO to take more of the report.
    int printerWaitMilliseconds = 10000;
    // How long a copy that finds the web page's server holding the data directory (it stores
    // a round and lets go) waits for it before it is refused.
    int serveClaimWaitMilliseconds = 3000;
};

// The file the printer writes to when no printer is configured.
inline constexpr const char* kDefaultPrinterFile = "tallyholm.prn";

struct MouseDriver {
    int buttons = 0;  // from the last reset; 0 until the program resets the driver
    int x = 0;        // pointer position in pixels, 8 per cell
    int y = 0;
    int leftPresses = 0;  // press counts since the last query
    int rightPresses = 0;
    bool visible = false;
    int minX = 0, maxX = 79 * 8, minY = 0, maxY = 24 * 8;
    // Notches of the wheel turned and not yet taken, toward the user positive. The PC's driver
    // had no wheel: notches count only while a MouseWheelTaken lives, and never as presses.
    int wheel = 0;
};

// The printer port between jobs (platform/printer.cpp): the printer commands the user stopped
// waiting for, left to finish on their own and reaped once they have, and a FIFO held open
// from the readiness test to the job after it, so that its reader sees no end of file between.
struct PrinterPortState {
    PrinterPortState() = default;
    ~PrinterPortState();  // closes the FIFO and reaps the commands that have ended
    PrinterPortState(const PrinterPortState&) = delete;
    PrinterPortState& operator=(const PrinterPortState&) = delete;
    // Reaps the commands left that have ended, never waiting for one that runs on.
    void ReapCommandsLeft();
    void ReleaseFifo();

    std::vector<int> commandsLeft;  // process ids
    int heldFifo = -1;
    std::string heldFifoPath;
};

// DOS's open files: handles of the handle-based reads and the data-directory claim.
struct DosState {
    std::map<int16_t, int> handles;  // DOS handle -> file descriptor
    int16_t nextHandle = 5;          // 0..4 are DOS's standard devices
    int dataDirectoryLock = -1;
    // The file of the last file step and, when it failed, why; for FailureLine.
    std::string stepFile;
    std::string stepCause;
    // For tests: fails a step of a file rewrite ("create", "write", "sync", "close",
    // "rename") with the errno it returns, when it returns one that is not 0. "directory"
    // comes after the rename, before the directory is synced; what it returns is ignored.
    // A change of several files (ChangeFiles) has those steps for each new file and for its
    // journal, then "journal" (before the journal is put in place), "rename" and "remove"
    // for each file, "directory", and "end" before the journal goes; "end" is not failed.
    // "access" comes first when a file is replaced: whether the user may write it.
    std::function<int(std::string_view step)> failStep;
    // Set by the commands that only read (report, export): every step that would write,
    // replace or delete a file of a drive fails as permission denied, so no data file changes.
    bool readOnly = false;
    // Asked when a printer command has not finished within PlatformConfig::
    // printerWaitMilliseconds: true waits another period, false leaves the command to finish
    // on its own. Unset (the command line), the job fails at the first period's end.
    std::function<bool()> keepWaitingForPrinter;
    PrinterPortState printer;
};

class Machine {
public:
    // Also sets SIGXFSZ to be ignored, for the life of the process: a write past the file-size
    // limit then fails (EFBIG) instead of ending the program.
    Machine(Console& console, PlatformConfig config);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Console& console;
    PlatformConfig config;
    VideoMemory video;
    std::deque<InputEvent> keyBuffer;  // keys waiting, as in the BIOS buffer
    MouseDriver mouse;
    uint8_t textAttribute = 7;  // the colour of ordinary console output
    DosState dos;
    std::vector<std::string> exitNotes;  // printed once the terminal is given back

    // Brings the display up to date; every wait starts with it.
    void Present();
    // Shows what a loop that draws and polls has drawn, at most every few milliseconds.
    void PresentIfStale();
    // Takes the next input event into the key buffer or the mouse counts, waiting until the
    // deadline at most. Returns false when the deadline passed with nothing.
    bool Pump(std::optional<int64_t> deadlineMs, std::string_view what);
    // Whether a key, or (withMouse) a button press, waits to be read. Input is taken from the
    // console one event at a time, only when nothing waits, so it is reported in the order
    // the user gave it.
    bool Pending(bool withMouse) const;

    // Poll loops with nothing to show: an empty poll that follows another empty poll with no
    // drawing in between waits on the input for a short while, so the loop sleeps instead of
    // spinning.
    void NoteEmptyPoll();

    // Clock ticks since the console's clock started, 18.2 per second.
    int64_t Ticks();
    int64_t TickStartMs(int64_t tick) const;

    // Puts a key in the buffer, or moves the pointer and counts a press or a notch.
    void Apply(const InputEvent& event);

    bool wheelTaken = false;  // a MouseWheelTaken lives

private:
    int64_t lastPresentMs = 0;
    int64_t lastEmptyPollMs = -1;
    uint64_t lastEmptyPollGeneration = 0;
};

// The machine the services act on. Exactly one is active while the program or a test runs.
Machine& ActiveMachine();

// Makes a machine active for the life of this object, restoring the previous one after.
class MachineScope {
public:
    explicit MachineScope(Machine& machine);
    ~MachineScope();
    MachineScope(const MachineScope&) = delete;
    MachineScope& operator=(const MachineScope&) = delete;

private:
    Machine* previous;
};

// The mouse wheel, the platform's own, for a screen that moves through a list: while one of
// these lives, a notch of the wheel is input that ends a wait for a key or a button (with no
// key and no press reported), to be taken with TakeWheelNotch. A screen holds one only around
// its list's wait, so everywhere else a turn of the wheel does nothing; a notch not taken by
// the end is dropped.
class MouseWheelTaken {
public:
    MouseWheelTaken();
    ~MouseWheelTaken();
    MouseWheelTaken(const MouseWheelTaken&) = delete;
    MouseWheelTaken& operator=(const MouseWheelTaken&) = delete;

private:
    bool previous;
};

// One notch of the wheel turned and not yet taken: 1 toward the user, -1 away, 0 when none.
int TakeWheelNotch();

// How a poll loop with nothing to do waits between empty polls, in milliseconds.
inline constexpr int kIdlePollMs = 50;

}  // namespace tlh
