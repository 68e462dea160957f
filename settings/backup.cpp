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
#include "platform/dos.h"
#include "platform/machine.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

constexpr int16_t kInsideWidth = 22;

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// Drives A and B are directories on this machine; one that is the data directory itself is
// the current disk under another letter, and a backup there would copy every file onto
// itself.
bool IsDataDirectory(char drive) {
    if (drive != 'A' && drive != 'B') {
        return false;
    }
    const PlatformConfig& config = ActiveMachine().config;
    const std::string& directory = drive == 'A' ? config.driveA : config.driveB;
    if (directory.empty()) {
        return false;
    }
    std::error_code error;
    return std::filesystem::equivalent(directory, config.dataDirectory, error);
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
bool CopyOne(const std::string& name, const std::string& shown, const std::string& drive) {
    std::string line = "Copying: " + shown;
    line.resize(kInsideWidth, ' ');  // over whatever the previous, longer name left
    WindowPrint(1, 1, line);
    return CopyFile(name, drive + ":" + name) == 0;
}

// A missing file is passed over: Course.hcp, the courses' stroke indexes, is there only once
// one has been entered, and a golfer's history file only once a round has moved there. A
// round-file field that names no round file of this program (from a damaged golfer list) is
// passed over too, with its history: it could name any file.
bool CopyAllFiles(const std::string& drive) {
    for (const char* list : {"Golfer.lst", "Course.lst", kStrokeIndexFile}) {
        if (FileExists(list) != 0 && !CopyOne(list, list, drive)) {
            return false;
        }
    }
    for (int16_t slot = 1; slot <= GolferCount(); ++slot) {
        const std::string& file = GolferTable[static_cast<size_t>(slot)].fileName;
        if (!IsRoundFileName(file)) {
            continue;
        }
        for (const std::string& name : {file, HistoryFileOf(file)}) {
            if (FileExists(name) != 0 && !CopyOne(name, name, drive)) {
                return false;
            }
        }
    }
    return true;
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
        ShowNotice("Invalid Drive");
        return;
    }
    OpenWindow(12, 30, 3, 24, ColourAttribute(0, 7), 1, 1, ExplodeWindows);
    if (!CopyAllFiles(drive)) {
        ShowNotice("Can't Copy File(s).");
    }
    CloseWindow();
}

}  // namespace tlh
