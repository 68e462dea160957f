// A fresh machine over a headless console for each test, and readers of its screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless.h"
#include "platform/machine.h"

namespace tlh::testing {

// A temporary directory removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path; }
    std::string File(const std::string& name) const { return (path / name).string(); }
    // Writes and reads files of the directory, bytes as they are.
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    bool Has(const std::string& name) const;

private:
    std::filesystem::path path;
};

// Everything that can be read from the descriptor until it has been quiet for quietMs, as a
// terminal or a printer port received it.
std::string ReadUntilQuiet(int fd, int quietMs);

// Every test of a screen or a service starts on a new machine whose data directory is a new
// temporary directory, and starts and ends with every program-wide table and setting at its
// start value.
class HeadlessTest : public ::testing::Test {
protected:
    HeadlessTest();
    explicit HeadlessTest(HeadlessConsole::Options options);
    ~HeadlessTest() override;

    // The screen rows first..last as UTF-8 text, one line per row.
    std::string ScreenText(int firstRow, int lastRow) const;
    // One row segment as UTF-8.
    std::string ScreenAt(int row, int col, int count) const;
    // The attribute bytes of a row segment, as two hex digits each separated by blanks.
    std::string ScreenAttrs(int row, int col, int count) const;
    uint8_t AttrAt(int row, int col) const;

    TempDir data;
    HeadlessConsole console;
    Machine machine;

private:
    MachineScope scope;
};

}  // namespace tlh::testing
