// The files the program ships, such as its screen library, and the places of its installation
// they are looked for in.
#include "platform/program_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos_files.h"
#include "platform/handles.h"
#include "platform/machine.h"

namespace tlh {

using namespace dosfiles;

namespace {

// The directories the program's own files are looked for in after the data directory: the
// installed share directory, then the program's own directory (a build tree).
std::vector<std::string> ProgramFileDirectories() {
    std::vector<std::string> directories;
    for (const std::string* directory : {&Config().sharedDirectory, &Config().programDirectory}) {
        if (!directory->empty()) {
            directories.push_back(*directory);
        }
    }
    return directories;
}

}  // namespace

std::vector<std::string> ProgramFilePlaces(const std::string& name) {
    std::vector<std::string> places = {Config().dataDirectory};
    for (const std::string& directory : ProgramFileDirectories()) {
        places.push_back(directory);
    }
    for (std::string& place : places) {
        std::error_code ignored;
        const std::filesystem::path full = std::filesystem::absolute(place, ignored) / name;
        place = full.lexically_normal().string();
    }
    return places;
}

void OpenProgramFile(const std::string& name, int16_t& handle, int16_t& error) {
    OpenHandle(name, 0, 0, handle, error);
    if (error == 0 || !IsPlainName(DiskFileName(name))) {
        return;
    }
    for (const std::string& directory : ProgramFileDirectories()) {
        const std::string path = directory + "/" + FindEntry(directory, DiskFileName(name));
        int16_t code = 0;
        const int fd = OpenForReading(path, code);
        if (fd >= 0) {
            handle = AddHandle(fd);
            error = 0;
            return;
        }
    }
    // The data directory's error stands.
}

}  // namespace tlh
