// The fresh-machine fixture of the tests.
#include "tests/testing/headless_fixture.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/cp437.h"
#include "stats/state.h"

namespace tlh::testing {

namespace {

// Gives each test a machine of its own over a headless console, with a new temporary directory as
// its data and program directory. The members are built in declaration order, directory, console,
// machine, scope, because the machine needs the console and a configuration naming the directory;
// they go in reverse, so the directory outlives the machine. Program-wide state is reset once the
// members stand and again before they are destroyed. The screen readers take their answers from
// the machine's video memory.
std::filesystem::path NewTempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("tallyholm-test-" + std::to_string(random()));
        // create_directory returns false when the directory is already there, so a name in use
        // only costs an attempt; other failures throw at once.
        if (std::filesystem::create_directory(candidate)) {
            return candidate;
        }
    }
    throw std::runtime_error("cannot make a temporary directory");
}

PlatformConfig ConfigFor(const TempDir& dir) {
    PlatformConfig config;
    config.dataDirectory = dir.Path().string();
    config.programDirectory = dir.Path().string();
    config.printer = dir.File("printer.txt");
    return config;
}

}  // namespace

std::string ReadUntilQuiet(int fd, int quietMs) {
    std::string out;
    std::array<char, 4096> buffer{};
    pollfd ready{fd, POLLIN, 0};
    // The wait starts anew after each chunk, so quietMs limits the silence and not the whole time.
    // End of file and a read error end the loop too.
    while (::poll(&ready, 1, quietMs) > 0) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n <= 0) {
            break;
        }
        out.append(buffer.data(), static_cast<size_t>(n));
    }
    return out;
}

TempDir::TempDir() : path(NewTempDir()) {}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have taken rights off the directory, and without them its entries could not be
    // removed. The error code keeps the destructor from throwing.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path, ignored);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TempDir::Has(const std::string& name) const {
    return std::filesystem::exists(path / name);
}

HeadlessTest::HeadlessTest() : HeadlessTest(HeadlessConsole::Options{}) {}

HeadlessTest::HeadlessTest(HeadlessConsole::Options options)
    : console(options), machine(console, ConfigFor(data)), scope(machine) {
    ResetProgramState();
}

HeadlessTest::~HeadlessTest() {
    ResetProgramState();
}

std::string HeadlessTest::ScreenText(int firstRow, int lastRow) const {
    return machine.video.Text(firstRow, lastRow);
}

std::string HeadlessTest::ScreenAt(int row, int col, int count) const {
    return Cp437ToUtf8(machine.video.Bytes(row, col, count));
}

std::string HeadlessTest::ScreenAttrs(int row, int col, int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", machine.video.At(row, col + i).attr);
        if (i > 0) {
            out.push_back(' ');
        }
        out += hex;
    }
    return out;
}

uint8_t HeadlessTest::AttrAt(int row, int col) const {
    return machine.video.At(row, col).attr;
}

}  // namespace tlh::testing
