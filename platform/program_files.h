// The files the program ships, such as its screen library, and where its installation keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tlh {

// Opens a file the program ships, such as its screen library: the one in the data directory
// if there is one, else the one in the installed share directory, else the one beside the
// program. Errors as OpenHandle's.
void OpenProgramFile(const std::string& name, int16_t& handle, int16_t& error);
// The paths OpenProgramFile tries for the name, in its order, for telling the user.
std::vector<std::string> ProgramFilePlaces(const std::string& name);

}  // namespace tlh
