// The start-up load: the data directory claimed for this copy of the program, the defaults,
// the title screen's place, the two lists, the last selection and the selected golfer's rounds.
#include "shell/startup.h"

#include <optional>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/list_io.h"
#include "data/rules.h"
#include "data/textline.h"
#include "platform/claim.h"
#include "platform/exit.h"
#include "platform/failure.h"
#include "platform/services.h"
#include "platform/textout.h"
#include "platform/whole_files.h"
#include "settings/defaults.h"
#include "ui/errors.h"
#include "ui/state.h"

namespace tlh {

namespace {

constexpr const char* kNewSelectionLine = "\"\",\"\",\"A\",\"Y\",\"\",\"\",\"\",\"\"\r\n";
// A Select.dft shorter than this cannot hold its eight fields and is replaced.
constexpr size_t kShortestSelectionFile = 6;

// Two copies working on the same files would overwrite each other's changes.
void ClaimDataDirectoryOrEnd() {
    if (ClaimDataDirectory(ClaimRole::Screens)) {
        return;
    }
    const std::optional<ClaimHolder> holder = DataDirectoryHolder();
    if (holder && holder->role == ClaimRole::Serve) {
        EndProgram(1,
                   "tallyholm serve has been storing a round from the web page in this directory "
                   "for longer than it should; start Tallyholm again.");
    }
    EndProgram(1,
               "Tallyholm is already running on the data files of this directory; "
               "only one copy may use them at a time.");
}

void ClearStartScreen() {
    SetTextColour(7, ColourDisplay != 0 ? int16_t{1} : int16_t{0});
    ClearScreen();
    if (MouseButtons != 0) {
        SetMousePosition(1, 1);
        SetMouseLimits(1, 1, 24, 80);
    }
}

void SetDefaultsFields() {
    const std::string backupDrive = ProgramDefaults.backupDrive;
    ProgramDefaults = DefaultProgramSettings();
    ProgramDefaults.backupDrive = backupDrive;
}

// A default.dft that cannot be read whole leaves the program on its defaults (after the
// prompt), so the lists still load and no list is ever rewritten from a table never filled.
// One that is there but is no file to read (a FIFO, a device) gets the prompt as well.
void LoadDefaults() {
    if (!FileThere(kDefaultsFile)) {
        SetDefaultsFields();
        return;
    }
    std::string bytes;
    std::vector<std::string> fields;
    if (CheckFileStep(ReadWholeFile(kDefaultsFile, bytes, kSettingsFileBytes)) &&
        CheckFileStep(ReadQuotedFields(bytes, 15, fields))) {
        TakeDefaultsFields(fields, ProgramDefaults);
        return;
    }
    SetDefaultsFields();
    FileErrorFlag = 0;
}

void ShowTitle() {
    FlushKeyboard();
    if (TitleScreenHook) {
        TitleScreenHook();
    }
}

// False when a list could not be read at all: the load then starts over. A damaged list has
// been reported and loaded as far as it holds whole records; the program goes on with it.
bool LoadLists() {
    FileFailure failure;
    if (LoadGolferListChecked(failure) == LoadOutcome::Failed ||
        LoadCourseListChecked(failure) == LoadOutcome::Failed) {
        FileErrorFlag = 0;
        return false;
    }
    FileErrorFlag = 0;
    return true;
}

void ClearSelectedNames() {
    for (size_t slot = 1; slot < RoundTable.size(); ++slot) {
        RoundTable[slot].golfer = std::string(kNameWidth, ' ');
        RoundTable[slot].course = std::string(kNameWidth, ' ');
    }
    CurrentSelection.golferName = std::string(kNameWidth, ' ');
    CurrentSelection.courseName = std::string(kNameWidth, ' ');
}

void CreateSelectionFile() {
    CheckFileStep(WriteWholeFile(kSelectionFile, kNewSelectionLine));
    ProgramDefaults.backupDrive = "A";
    CurrentSelection.selectionFlag = "Y";
}

// The backup drive is a drive letter; anything else (from a damaged or hand-edited file) would
// be written back at quit, so it is read as the default drive A. A small letter stays as it
// is: the backup takes "a" as drive A.
void CheckBackupDrive() {
    const std::string& drive = ProgramDefaults.backupDrive;
    const bool letter = drive.size() == 1 && ((drive[0] >= 'A' && drive[0] <= 'Z') ||
                                              (drive[0] >= 'a' && drive[0] <= 'z'));
    if (!letter) {
        ProgramDefaults.backupDrive = "A";
    }
}

// Takes the fields as far as the file holds them; a damaged file has raised the prompt, and the
// flag is cleared so that no later step mistakes it for its own failure.
void TakeSelection(const std::string& bytes) {
    std::vector<std::string> fields;
    CheckFileStep(ReadQuotedFields(bytes, 8, fields));
    std::string* const targets[] = {&CurrentSelection.golferName, &CurrentSelection.courseName,
                                    &ProgramDefaults.backupDrive, &CurrentSelection.selectionFlag};
    for (size_t i = 0; i < fields.size() && i < std::size(targets); ++i) {
        *targets[i] = SettingsField(fields[i]);
    }
    CheckBackupDrive();
    FileErrorFlag = 0;
}

void LoadSelection() {
    std::string bytes;
    bool readable = false;
    if (FileThere(kSelectionFile)) {
        readable = CheckFileStep(ReadWholeFile(kSelectionFile, bytes, kSettingsFileBytes));
        if (readable && bytes.size() < kShortestSelectionFile) {
            CreateSelectionFile();
            return;
        }
    } else {
        CreateSelectionFile();
        return;
    }
    if (readable) {
        TakeSelection(bytes);
    }
    FileErrorFlag = 0;
    ResolveSelection();
    const std::string& file = CurrentSelection.golferFile;
    // One that is there but cannot be read is loaded all the same: the load reports it and
    // keeps the empty table from being written over the rounds it holds.
    if (IsRoundFileName(file) && FileThere(file)) {
        LoadRoundFile(file);
    }
}

}  // namespace

void LoadStartupData() {
    ClaimDataDirectoryOrEnd();
    InstallErrorHandler(ErrorHandlerKind::File);
    ClearStartScreen();
    do {
        LoadDefaults();
        DeriveWindowSettings();
        ShowTitle();
    } while (!LoadLists());
    ClearSelectedNames();
    LoadSelection();
    FlushKeyboard();
    // A damaged round or selection file has had its prompt; a flag left set would make the
    // next writer take its own success for a failure.
    FileErrorFlag = 0;
}

}  // namespace tlh
