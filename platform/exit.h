// Ending the program from anywhere: the way out unwinds to the entry point, which gives the
// terminal back, prints the console line if there is one and returns the exit code.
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

// Ends the program: files are closed on the way out; a console line is printed after the
// terminal is restored.
[[noreturn]] inline void EndProgram(int exitCode, std::string consoleLine = {}) {
    throw ProgramEnd(exitCode, std::move(consoleLine));
}

}  // namespace tlh
