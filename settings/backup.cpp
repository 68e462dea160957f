// The backup to a floppy drive: the golfer list, the course list with its stroke indexes and the
// round file of every listed golfer with its history file, each copied whole onto the drive of
// backupDrive. Reads the tables only.
#include "settings/backup.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "data/files.h"
#include "data/history.h"
#include "data/strokeindex.h"
#include "platform/config.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/handles.h"
#include "platform/machine.h"
#include "platform/whole_files.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

constexpr int16_t kInsideWidth = 22;
// The widest message the message box shows on the 80 columns, its frame beside it.
constexpr size_t kNoticeWidth = 78;

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// The directory that stands in for drive A or B; empty for any other letter.
std::string DriveDirectory(char drive) {
    const PlatformConfig& config = ActiveMachine().config;
    return drive == 'A' ? config.driveA : (drive == 'B' ? config.driveB : std::string());
}

// Drives A and B are directories on this machine; one that is the data directory itself is
// the current disk under another letter, and a backup there would copy every file onto
// itself.
bool IsDataDirectory(char drive) {
    const std::string directory = DriveDirectory(drive);
    if (directory.empty()) {
        return false;
    }
    std::error_code error;
    return std::filesystem::equivalent(directory, ActiveMachine().config.dataDirectory, error);
}

// A drive letter read from Select.dft is used as it stands, so "a" is drive A as well.
bool IsCurrentDisk(const std::string& backupDrive) {
    std::string current = " ";
    CurrentDrive(current);
    const char drive = backupDrive.empty() ? ' ' : UpperLetter(backupDrive[0]);
    return drive == current[0] || IsDataDirectory(drive);
}

// Shows what is being copied and copies it onto the drive under the same name; CopyFile
// writes the copy beside its place and renames it there only when it is whole, so a failed
// copy never leaves half a file under the real name. False when the copy failed.
bool CopyOne(const std::string& name, const std::string& shown, const std::string& drive,
             int& copied) {
    std::string line = "Copying: " + shown;
    line.resize(kInsideWidth, ' ');  // over whatever the previous, longer name left
    WindowPrint(1, 1, line);
    if (CopyFile(name, drive + ":" + name) != 0) {
        return false;
    }
    ++copied;
    return true;
}

// A missing file is passed over: Course.hcp, the courses' stroke indexes, is there only once
// one has been entered, and a golfer's history file only once a round has moved there. A
// round-file field that names no round file of this program (from a damaged golfer list) is
// passed over too, with its history: it could name any file.
bool CopyAllFiles(const std::string& drive, int& copied) {
    for (const char* list : {"Golfer.lst", "Course.lst", kStrokeIndexFile}) {
        if (FileExists(list) != 0 && !CopyOne(list, list, drive, copied)) {
            return false;
        }
    }
    for (int16_t slot = 1; slot <= GolferCount(); ++slot) {
        const std::string& file = GolferTable[static_cast<size_t>(slot)].fileName;
        if (!IsRoundFileName(file)) {
            continue;
        }
        for (const std::string& name : {file, HistoryFileOf(file)}) {
            if (FileExists(name) != 0 && !CopyOne(name, name, drive, copied)) {
                return false;
            }
        }
    }
    return true;
}

// A drive without its directory is no drive of this machine: the message names the setting
// that makes one.
std::string InvalidDriveText(const std::string& drive) {
    const char letter = drive.empty() ? ' ' : UpperLetter(drive[0]);
    if ((letter == 'A' || letter == 'B') && DriveDirectory(letter).empty()) {
        return std::string("Invalid Drive - Set TALLYHOLM_DRIVE_") + letter + " to a Directory";
    }
    return "Invalid Drive";
}

// "5 Files Copied to A: ~/backup", the directory cut to its end to fit the message box.
std::string CopiedText(const std::string& drive, int copied) {
    const char letter = UpperLetter(drive[0]);
    const std::string what =
        std::to_string(copied) + (copied == 1 ? " File" : " Files") + " Copied to " + letter + ": ";
    std::string where = Utf8ToCp437(PathShown(DriveDirectory(letter), ActiveMachine().config.home));
    if (what.size() + where.size() > kNoticeWidth) {
        where = "..." + where.substr(where.size() - (kNoticeWidth - what.size() - 3));
    }
    return what + where;
}

}  // namespace

void BackupFiles() {
    const std::string drive = ProgramDefaults.backupDrive.substr(0, 1);
    if (IsCurrentDisk(drive)) {
        ShowNotice("You must backup to a different disk.");
        CloseAllFiles();
        return;
    }
    const int16_t ready = DriveReady(drive);
    if (ready == 1 || ready == 2) {
        ShowNotice("Drive Not Ready");
        return;
    }
    if (ready != 0) {
        ShowNotice(InvalidDriveText(drive));
        return;
    }
    OpenWindow(12, 30, 3, 24, ColourAttribute(0, 7), 1, 1, ExplodeWindows);
    int copied = 0;
    const bool whole = CopyAllFiles(drive, copied);
    if (!whole) {
        ShowNotice("Can't Copy File(s).");
    }
    CloseWindow();
    if (whole) {
        ShowNotice(CopiedText(drive, copied));  // where the backup went
    }
}

}  // namespace tlh
