// The Golfer menu's screens over GolferTable, Golfer.lst, the golfers' round files and the
// selected golfer of CurrentSelection. No state of their own between calls.
#include "entry/golfers.h"

#include <cstdint>
#include <string>

#include "data/checks.h"
#include "data/files.h"
#include "data/history.h"
#include "data/rules.h"
#include "entry/pickers.h"
#include "platform/dos.h"
#include "platform/keycodes.h"
#include "platform/strip.h"
#include "platform/whole_files.h"
#include "ui/errors.h"
#include "ui/gtnwstg.h"
#include "ui/help.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// F1 in the form's fields opens "Golfers, Adding New".
constexpr int16_t kGolfersTopic = 8;

// The dialog's two fields, held apart from the selection until the golfer is stored.
struct GolferEntry {
    std::string name = std::string(kNameWidth, ' ');
    std::string file = std::string(kBaseNameWidth, ' ');
};

enum class FieldEnd : uint8_t { Next, Back, Abandon };
enum class Answer : uint8_t { Abandon, StartAgain, Confirmed };

void DrawAddGolfer() {
    OpenWindow(12, 8, 5, 41, ColourAttribute(0, 7), 4, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Add Golfer"));
    WindowPrint(1, 1, "Enter Golfer Name:");
    WindowPrint(2, 1, std::string(39, '\xC4'));
    WindowPrint(3, 1, "  Enter File Name:");
}

FieldEnd EditGolferName(std::string& name) {
    while (true) {
        int16_t exitKey = 0;
        std::string accepted;
        EditLine(13, 28, 7, 0, name, kNameWidth, exitKey, "", accepted);
        if (exitKey == Ascii::Esc) {
            return FieldEnd::Abandon;
        }
        const std::string trouble = TypedGolferNameTrouble(name);
        if (trouble.empty()) {
            return FieldEnd::Next;
        }
        ShowNotice(trouble);
    }
}

FieldEnd EditFileName(std::string& file) {
    while (true) {
        int16_t exitKey = 0;
        std::string accepted;
        EditLine(15, 28, 7, 0, file, kBaseNameWidth, exitKey, kRoundFileCharacters, accepted);
        if (exitKey == Ascii::Esc) {
            return FieldEnd::Abandon;
        }
        if (accepted == "Bad") {
            ShowNotice("Invalid Character");
        } else if (exitKey == Scan::ShiftTab) {
            return FieldEnd::Back;
        } else if (const std::string trouble = TypedRoundFileTrouble(file); !trouble.empty()) {
            ShowNotice(trouble);
        } else {
            return FieldEnd::Next;
        }
    }
}

// The two fields in turn (Shift+Tab on the file name goes back to the name), then the
// question.
Answer HandleAddGolfer(GolferEntry& entry) {
    int16_t field = 0;
    while (field < 2) {
        const FieldEnd end = field == 0 ? EditGolferName(entry.name) : EditFileName(entry.file);
        if (end == FieldEnd::Abandon) {
            return Answer::Abandon;
        }
        field = end == FieldEnd::Back ? int16_t{0} : static_cast<int16_t>(field + 1);
    }
    const std::string answer = AskAnswer("Correct (Yes/no)?", "YN");
    if (answer == "N") {
        return Answer::StartAgain;
    }
    return answer == "Y" ? Answer::Confirmed : Answer::Abandon;
}

// The file a round-file field names on disk, as a key: the name on disk in capitals, since
// names are matched without regard to case ("ann     .glf" and "ANN.GLF" are one file).
std::string RoundFileKey(const std::string& field) {
    std::string key = DiskFileName(field);
    FitText(key, static_cast<int16_t>(key.size()));
    return key;
}

// How many listed golfers keep their rounds in that file.
int16_t GolfersUsingFile(const std::string& field) {
    const std::string key = RoundFileKey(field);
    int16_t users = 0;
    for (int16_t slot = 1; slot <= GolferCount(); ++slot) {
        if (RoundFileKey(GolferTable[static_cast<size_t>(slot)].fileName) == key) {
            ++users;
        }
    }
    return users;
}

bool NameListed(const std::string& name) {
    for (int16_t slot = 1; slot <= GolferCount(); ++slot) {
        if (GolferTable[static_cast<size_t>(slot)].name == name) {
            return true;
        }
    }
    return false;
}

// A file already on disk under the new name belongs to nobody listed (a golfer deleted while
// the disk refused to let the file go, or a stray copy): the new golfer must not take over
// its rounds, so the name counts as taken.
bool GolferOrFileExists(const GolferEntry& entry) {
    return NameListed(entry.name) || GolfersUsingFile(entry.file) > 0 ||
           FileExists(entry.file) != 0;
}

// The new golfer's round file starts empty. A failure was reported by the error handler;
// the round table is reloaded in any case, and the load creates the file when it can.
void CreateRoundFile(const std::string& field) {
    if (!IsRoundFileName(field) || FileExists(field) != 0) {
        return;
    }
    if (!CheckStep(WriteWholeFile(field, ""))) {
        FileErrorFlag = 0;
    }
}

void StoreGolfer(const GolferEntry& entry) {
    FileErrorFlag = 0;
    GolferTable[0] = {entry.name, entry.file};
    const int16_t slot = StoreNewGolfer();
    if (FileErrorFlag != 0) {
        UndoNewGolfer(slot);
        return;
    }
    CurrentSelection.golferName = entry.name;
    CurrentSelection.golferFile = entry.file;
    ShowSelectedGolfer();
    CreateRoundFile(entry.file);
    // The round table still holds the previous golfer's rounds; it must be refilled before
    // any round command, whether or not the new file could be made.
    CurrentSelection.golferChanged = true;
}

// The round file and the history beside it go with the golfer, in one change with Golfer.lst:
// files another listed golfer shares stay, as does a field that names no round file.
std::string RoundFileToDelete(const std::string& field) {
    return IsRoundFileName(field) && GolfersUsingFile(field) == 0 &&
                   (FileExists(field) != 0 || FileExists(HistoryFileOf(field)) != 0)
               ? field
               : std::string();
}

void RemovePickedGolfer(int16_t slot) {
    GolferRecord& golfer = GolferTable[static_cast<size_t>(slot)];
    const std::string roundFile = golfer.fileName;
    if (golfer.name == CurrentSelection.golferName) {
        CurrentSelection.golferName = std::string(kNameWidth, ' ');
        CurrentSelection.golferFile.clear();
        CurrentSelection.golferChanged = true;
        ShowSelectedGolfer();
    }
    golfer = {std::string(kNameWidth, ' '), std::string(kFileNameWidth, ' ')};
    RemoveGolfer(slot);
    FileErrorFlag = 0;
    WriteGolferListRemoving(RoundFileToDelete(roundFile));
    if (FileErrorFlag != 0) {
        FileErrorFlag = 0;
        return;
    }
    CurrentSelection.golferChanged = true;
}

}  // namespace

void AddGolfer() {
    const FormHelpScope help(kGolfersTopic);
    if (GolferCount() >= kMaxGolfers) {
        ShowNotice("Too Many Golfers");
        return;
    }
    InstallErrorHandler(ErrorHandlerKind::File);
    GolferEntry entry;
    Answer answer = Answer::StartAgain;
    while (answer == Answer::StartAgain) {
        entry = GolferEntry{};
        DrawAddGolfer();
        answer = HandleAddGolfer(entry);
        if (answer != Answer::Confirmed) {
            CloseWindow();
        }
    }
    if (answer == Answer::Abandon) {
        return;
    }
    FitText(entry.name, kNameWidth);
    FitText(entry.file, kBaseNameWidth);
    entry.file += ".GLF";
    if (GolferOrFileExists(entry)) {
        ShowNotice("That Golfer/File Already Exists - Press Any Key: ");
    } else {
        StoreGolfer(entry);
    }
    CloseWindow();
}

void SelectGolfer() {
    const int16_t slot = PickGolfer(FrameTitle("Golfer Selection"));
    CloseWindow();
    if (slot <= 0) {
        return;
    }
    const GolferRecord& golfer = GolferTable[static_cast<size_t>(slot)];
    CurrentSelection.golferName = golfer.name;
    CurrentSelection.golferFile = golfer.fileName;
    ShowSelectedGolfer();
    CurrentSelection.golferChanged = true;
}

void DeleteGolfer() {
    if (IsBlankText(GolferTable[1].name)) {
        return;
    }
    const int16_t slot = PickGolfer(FrameTitle("Delete Golfer"));
    if (slot > 0 && AskAnswer("Are You Sure? (Yes/no):", "YN") == "Y") {
        InstallErrorHandler(ErrorHandlerKind::File);
        RemovePickedGolfer(slot);
    }
    CloseWindow();
}

}  // namespace tlh
