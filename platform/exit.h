// Ending the program from anywhere: the way out unwinds to the entry point, which gives the
// terminal back, prints the lines kept for the exit and the console line, and returns the exit
// code.
#pragma once

#include <stdexcept>
#include <string>

namespace tlh {

class ProgramEnd : public std::exception {
public:
    ProgramEnd(int code, std::string line) : exitCode(code), consoleLine(std::move(line)) {}
    const char* what() const noexcept override { return "the program ended"; }
    int exitCode;
    std::string consoleLine;  // printed on the restored terminal, in code page 437
};

// Ends the program: files are closed on the way out; a console line is printed on standard
// error after the terminal is restored.
[[noreturn]] inline void EndProgram(int exitCode, std::string consoleLine = {}) {
    throw ProgramEnd(exitCode, std::move(consoleLine));
}

// Keeps a line for the user, in code page 437, to be printed on standard error once the
// terminal is given back: what a message on the screen had no room to say (where a missing
// file was looked for). The same line is kept once. The active machine holds them.
void NoteAtExit(std::string line);

}  // namespace tlh
