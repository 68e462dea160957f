// DOS's version, its drives and the names of files on them: where a DOS name lies on the disk.
#include "platform/dos.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos_files.h"
#include "platform/error_codes.h"
#include "platform/machine.h"

namespace tlh {

namespace dosfiles {

PlatformConfig& Config() {
    return ActiveMachine().config;
}

std::string DriveDirectory(char letter) {
    switch (letter) {
    case 'A': return Config().driveA;
    case 'B': return Config().driveB;
    case 'C': return Config().dataDirectory;
    default: return {};
    }
}

// Only a plain file name in a drive's directory is reachable: no separators, no parent.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 79) {
        return false;
    }
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') {
            return false;
        }
    }
    return true;
}

// The file a step works on, as the user knows it: its name in the data directory, its path on
// a backup drive.
void NoteStep(const Located& where) {
    DosState& dos = ActiveMachine().dos;
    dos.stepFile = where.directory == Config().dataDirectory || where.directory.empty()
                       ? where.name
                       : where.directory + "/" + where.name;
    dos.stepCause.clear();
}

Located Locate(std::string_view dosName) {
    Located where;
    std::string_view rest = dosName;
    char drive = 'C';
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = static_cast<char>(rest[0] & ~0x20);
        rest.remove_prefix(2);
        if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) {
            rest.remove_prefix(1);
        }
    }
    where.directory = DriveDirectory(drive);
    where.name = DiskFileName(rest);
    where.valid = !where.directory.empty() && IsPlainName(where.name);
    NoteStep(where);
    return where;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(x) != lower(y)) {
            return false;
        }
    }
    return true;
}

// The spelling on disk of a name in a directory: the exact one if it exists, else the first
// entry that matches without regard to case, else the name as given.
std::string FindEntry(const std::string& directory, const std::string& name) {
    struct stat info {};
    if (::lstat((directory + "/" + name).c_str(), &info) == 0) {
        return name;
    }
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return name;
    }
    std::string found = name;
    while (dirent* entry = ::readdir(dir)) {
        if (SameIgnoringCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Why a name could not be located: its drive stands for no directory, or it is no plain name.
int16_t LocateError(const Located& where) {
    return where.directory.empty() ? ErrorCode::PathNotFound : ErrorCode::BadFileName;
}

std::string PathOf(const Located& where) {
    return where.directory + "/" + FindEntry(where.directory, where.name);
}

}  // namespace dosfiles

using namespace dosfiles;

std::string DiskFileName(std::string_view name) {
    std::string text(name);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    size_t start = text.find_first_not_of(' ');
    text = start == std::string::npos ? std::string() : text.substr(start);
    const size_t dot = text.rfind('.');
    if (dot != std::string::npos) {
        size_t baseEnd = dot;
        while (baseEnd > 0 && text[baseEnd - 1] == ' ') {
            --baseEnd;
        }
        text.erase(baseEnd, dot - baseEnd);
    }
    return text;
}

// ---- Version and drives ------------------------------------------------------------------------

void DosVersion(int16_t& major, int16_t& minor) {
    major = static_cast<int16_t>(Config().dosMajor == 0 ? 1 : Config().dosMajor);
    minor = static_cast<int16_t>(Config().dosMinor);
}

void CurrentDrive(std::string& text) {
    if (!text.empty()) {
        text[0] = 'C';
    }
}

int16_t DriveReady(const std::string& drive) {
    if (drive.empty()) {
        return 3;
    }
    const int number = (static_cast<unsigned char>(drive[0]) & 0x1F) - 1;
    if (number < 0 || number > 1) {
        return 3;  // only the floppy drives A and B are tested
    }
    const std::string directory = number == 0 ? Config().driveA : Config().driveB;
    if (directory.empty()) {
        return 3;
    }
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return 2;
    }
    return ::access(directory.c_str(), W_OK) == 0 ? int16_t{0} : int16_t{1};
}

std::string DiskPath(std::string_view name) {
    const Located where = Locate(name);
    return where.valid ? PathOf(where) : std::string();
}

}  // namespace tlh
