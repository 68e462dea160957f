// Output the user names by its path on the command line (-o PATH), and standard input kept so
// that it can be read more than once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlh {

// What stands where the user asks a command's output to go (-o PATH), followed through links.
enum class OutputKind : uint8_t {
    File,          // a regular file, or nothing yet: replaced whole at the link's target
    Stream,        // a character device, a FIFO, a socket: opened and written as it is
    Directory,     // refused where a file is asked for
    ProgramFile,   // a file of the data directory that the program owns: never written over
    EndlessLinks,  // a chain of links that never ends (a loop): refused, the last link kept
};
// Why EndlessLinks is refused, as the system says it.
inline constexpr const char* kEndlessLinksText = "Too many levels of symbolic links";
struct OutputPlace {
    OutputKind kind = OutputKind::File;
    std::string path;  // where the bytes go: the end of the chain of links
};
OutputPlace LookAtOutput(const std::string& path);
// Writes the bytes to the place: a file replaced whole as WritePathFile replaces one (a link
// stays a link), a stream opened and written as a shell redirection would (a FIFO waits for
// its reader). A directory or a chain of links without end is refused (75), a program file
// too (70). 0 or an error code, its
// reason noted for FailureLine.
int16_t WriteOutput(const OutputPlace& place, std::string_view bytes);

// Keeps what standard input holds, up to maxBytes (and one byte more, to tell a longer input),
// in an unnamed temporary file, so that it can be read more than once like a file the user
// names: 0 with `path` a name of that file for as long as the program runs, or an error code.
int16_t KeepStandardInput(size_t maxBytes, std::string& path);

}  // namespace tlh
