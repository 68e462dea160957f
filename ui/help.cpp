// The help viewer over the screen library "tlh.hlp", read with DOS handles at the fixed
// offsets of the library table; it keeps no state between calls.
#include "ui/help.h"

#include <cassert>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exit.h"
#include "platform/handles.h"
#include "platform/keycodes.h"
#include "platform/program_files.h"
#include "platform/services.h"
#include "ui/helplibrary.h"
#include "ui/prompts.h"
#include "ui/state.h"

namespace tlh {

namespace {

// Rows 1..24 of 80 columns, the screen a help image covers, in a 4002-byte buffer.
constexpr size_t kSavedCells = kMaxImageBytes / 2;
constexpr int16_t kWaitMode = 1;
constexpr int16_t kFailedMode = 1;
constexpr int16_t kNextTopicMode = 99;

constexpr bool EveryTopicHasItsImage() {
    for (int16_t topic = 1; topic <= kHelpTopicCount; ++topic) {
        if (LibraryImageIndex(kHelpTopics[static_cast<size_t>(topic)].image) < 0) {
            return false;
        }
    }
    return true;
}
static_assert(EveryTopicHasItsImage(), "a help topic names an image the library does not hold");

// The message box has no room for where the library was looked for; the line left at the exit
// says it.
void NoteWhereTheLibraryWasLookedFor() {
    std::string places;
    for (const std::string& place : ProgramFilePlaces(std::string(kHelpLibraryName))) {
        places += (places.empty() ? "" : ", ") + place;
    }
    NoteAtExit("tallyholm: TLH.HLP file corrupt or missing; looked for it as " + places);
}

void ReportLibraryFailure(int16_t handle, int16_t& mode) {
    mode = kFailedMode;
    NoteWhereTheLibraryWasLookedFor();
    ShowNotice("TLH.HLP file corrupt or missing - Press Any Key");
    CloseHandle(handle);
}

// Reads the image's bytes; false when the library is missing, unreadable or too short.
bool ReadImage(int16_t length, double offset, int16_t& handle, std::vector<uint8_t>& image) {
    int16_t error = 0;
    OpenProgramFile(std::string(kHelpLibraryName), handle, error);
    if (error != 0) {
        return false;
    }
    SeekHandle(handle, static_cast<int32_t>(std::nearbyint(offset + 1.0)));
    int16_t bytesRead = 0;
    ReadHandle(handle, image, 0, length, bytesRead, error);
    return error == 0 && bytesRead == length && length > kImageHeaderBytes;
}

// Copies the cells onto the rectangle that bytes 19..22 give (each plus one).
void DrawImage(const std::vector<uint8_t>& image, int16_t length) {
    std::vector<uint16_t> cells;
    for (size_t at = kImageHeaderBytes; at + 1 < static_cast<size_t>(length); at += 2) {
        cells.push_back(static_cast<uint16_t>(image[at] | image[at + 1] << 8));
    }
    const auto edge = [&](size_t byte) { return static_cast<int16_t>(image[byte] + 1); };
    RestoreScreen(cells, 0, edge(19), edge(18), edge(21), edge(20), 0, ColourDisplay);
}

// Waits for a key or button; F1 asks for the next topic.
void AwaitKey(int16_t& mode) {
    int16_t ascii = 0;
    int16_t scan = 0;
    int16_t left = 0;
    int16_t right = 0;
    WaitKeyOrMouse(MouseButtons, ascii, scan, left, right);
    if (ascii == 0 && scan == Scan::F1 && left == 0 && right == 0) {
        mode = kNextTopicMode;
    }
}

// A form's topic says that F1 opens the topic list where the others step to the next topic:
// the footer's words on the screen, whichever row of the image holds them, are the same length.
void OfferTopicList() {
    constexpr std::string_view kNext = "F1 Next Topic";
    constexpr std::string_view kList = "F1 Topic List";
    std::vector<uint16_t> cells(kSavedCells);
    SaveScreen(cells, 0, 1, 1, 24, 80, 0, ColourDisplay);
    for (int16_t row = 1; row <= 24; ++row) {
        std::string text;
        for (int16_t col = 1; col <= 80; ++col) {
            text += static_cast<char>(cells[static_cast<size_t>((row - 1) * 80 + col - 1)] & 0xFF);
        }
        const size_t at = text.find(kNext);
        if (at != std::string::npos) {
            const auto col = static_cast<int16_t>(at + 1);
            const auto attr =
                static_cast<int16_t>(cells[static_cast<size_t>((row - 1) * 80) + at] >> 8);
            PutText(std::string(kList), row, col, attr);
            return;
        }
    }
}

}  // namespace

void FormHelp() {
    if (FormHelpTopic > 0 && FormHelpHook) {
        FormHelpHook(FormHelpTopic);
    } else if (HelpTopicsHook) {
        HelpTopicsHook();
    }
}

void ShowFormHelp(int16_t topic) {
    if (topic <= 0 || topic > kHelpTopicCount) {
        topic = 1;
    }
    std::vector<uint16_t> saved(kSavedCells);
    SaveScreen(saved, 0, 1, 1, 24, 80, 0, ColourDisplay);
    const LibraryImage& image = kLibraryImages[static_cast<size_t>(
        LibraryImageIndex(kHelpTopics[static_cast<size_t>(topic)].image))];
    int16_t mode = 0;  // left on the screen, to be waited on here
    ShowScreen(std::string(image.name), image.length, image.offset, mode);
    if (mode == kFailedMode) {
        return;
    }
    OfferTopicList();
    AwaitKey(mode);
    RestoreScreen(saved, 0, 1, 1, 24, 80, 0, ColourDisplay);
    if (mode == kNextTopicMode && HelpTopicsHook) {
        HelpTopicsHook();
    }
}

FormHelpScope::FormHelpScope(int16_t topic) : previous(FormHelpTopic) {
    FormHelpTopic = topic;
}

FormHelpScope::~FormHelpScope() {
    FormHelpTopic = previous;
}

void ShowScreen(const std::string& name, int16_t length, double offset, int16_t& mode) {
    (void)name;  // the label names the image for the reader; the offset finds it
    const bool wait = mode == kWaitMode;
    if (wait) {
        mode = 0;
    }
    std::vector<uint16_t> saved(kSavedCells);
    SaveScreen(saved, 0, 1, 1, 24, 80, 0, ColourDisplay);
    std::vector<uint8_t> image(kMaxImageBytes);
    int16_t handle = 0;
    if (!ReadImage(length, offset, handle, image)) {
        ReportLibraryFailure(handle, mode);
        return;
    }
    DrawImage(image, length);
    CloseHandle(handle);
    if (wait) {
        AwaitKey(mode);
        RestoreScreen(saved, 0, 1, 1, 24, 80, 0, ColourDisplay);
    }
}

void ShowHelpTopic(int16_t topic) {
    if (topic <= 0) {
        return;
    }
    int16_t mode = kNextTopicMode;
    while (mode == kNextTopicMode) {
        if (topic > kHelpTopicCount) {
            topic = 1;
        }
        const int index = LibraryImageIndex(kHelpTopics[static_cast<size_t>(topic)].image);
        const LibraryImage& image = kLibraryImages[static_cast<size_t>(index)];
        mode = kWaitMode;
        ShowScreen(std::string(image.name), image.length, image.offset, mode);
        ++topic;
    }
}

void ShowStoredScreen(std::string_view name, int16_t& mode) {
    const int index = LibraryImageIndex(name);
    assert(index >= 0 && "an image the library holds");
    const LibraryImage& image = kLibraryImages[static_cast<size_t>(index)];
    ShowScreen(std::string(name), image.length, image.offset, mode);
}

}  // namespace tlh
