// Hostile and damaged files, each with its outcome: the program started on the sample
// database with one thing wrong in the data directory says what it found, once, in the
// message boxes expected, and either goes on to the menu bar (then quits) or, where a list
// cannot be read at all, asks again until the user leaves. What stands in the way is left as
// it is, nothing outside the data directory changes, and every file the program writes loads
// again without a word. The loaders' own cases are in tests/data/damaged_test.cpp; these are
// the whole program's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/history.h"
#include "data/records.h"
#include "data/strokeindex.h"
#include "data/textline.h"
#include "platform/claim.h"
#include "platform/cp437.h"
#include "platform/exit.h"
#include "platform/machine.h"
#include "shell/tlhs.h"
#include "stats/state.h"
#include "tests/hardening/run_place.h"
#include "tests/hardening/watched_console.h"
#include "tests/testing/headless_fixture.h"
#include "tools/sample.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;
using hardening::RunConfig;
using hardening::WatchedConsole;
using testing::TempDir;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What stands under a name: its kind, a link's target, a file's bytes.
std::string Signature(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::exists(status)) {
        return "absent";
    }
    if (fs::is_symlink(status)) {
        return "link to " + fs::read_symlink(path).string();
    }
    if (!fs::is_regular_file(status)) {
        return "kind " + std::to_string(static_cast<int>(status.type()));
    }
    const auto size = fs::file_size(path);
    return "file of " + std::to_string(size) + (size < (1U << 20) ? ": " + Read(path) : "");
}

std::map<std::string, std::string> Signatures(const fs::path& directory) {
    std::map<std::string, std::string> all;
    for (const auto& entry : fs::directory_iterator(directory)) {
        all[entry.path().filename().string()] = Signature(entry.path());
    }
    return all;
}

// Bytes from a fixed seed, the same on every run.
std::string RandomBytes(uint32_t seed, size_t count) {
    std::mt19937 random(seed);
    std::string bytes;
    for (size_t i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>(random() & 0xFFU));
    }
    return bytes;
}

std::string Times(const std::string& record, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += record;
    }
    return bytes;
}

std::string Word(int value) {
    const auto bits = static_cast<uint16_t>(value);
    return {static_cast<char>(bits & 0xFFU), static_cast<char>(bits >> 8U)};
}

// A record of the kind with every field out of range: a name with NUL bytes, par or score
// words at both ends of their range, 1000 holes, a rating that is no number, a date of any
// bytes, a nine that is no nine.
std::string WildCourse() {
    std::string bytes = std::string("ZZ\0OUT OF RANGE", 15) + std::string(5, ' ');
    for (int hole = 0; hole < 18; ++hole) {
        bytes += Word(hole % 2 == 0 ? 255 : 0);
    }
    return bytes + std::string("\xFF\xFF\xFF\x7F", 4) + Word(-32768) + Word(1000);
}

std::string WildRound(const std::string& course, const std::string& golfer) {
    std::string bytes = course + std::string("\xFF\x01zz-9\0\x7F", 8) + golfer;
    for (int hole = 0; hole < 18; ++hole) {
        bytes += Word(hole % 3 == 0 ? 32767 : hole % 3 == 1 ? -32768 : 0);
    }
    bytes += Word(77);
    for (int counter = 0; counter < 6; ++counter) {
        bytes += Word(counter % 2 == 0 ? -32768 : 32767);
    }
    return bytes + Word(7) + "X";
}

constexpr const char* kCannotRead = "Device I/O Error - Return to DOS? (Yes/no)";
constexpr const char* kDiskError = "Disk Error - Return to DOS? (Yes/no)";

std::string EmptyRecords(const char* file) {
    return std::string("Empty Records Skipped In ") + file + " - Press Any Key:";
}

// The rounds screens, the score distribution's Alt keys (all courses, the rounds chart, the
// rankings) and every report of the Print menu over the selected golfer and course, each left
// with Esc.
void TourTheStatistics(HeadlessConsole& c) {
    for (const char* keys : {"rl", "rd", "rg", "r\x07", "r\x0c", "rbe", "rbf", "rbb", "pc", "p\x03",
                             "pg", "p\x07", "pp", "p\x10", "pn", "pd"}) {
        c.Type(keys).Esc().Esc().Esc();
    }
    c.Type("rd").Alt('a').Alt('r').Type("e").Esc().Esc().Alt('g').Esc().Esc().Esc().Esc();
}

// Enter ends the title screen.
void PastTitle(HeadlessConsole& c) {
    c.Enter();
}

// No at a prompt after the title.
void StayAfterTitle(HeadlessConsole& c) {
    c.Enter().Type("n");
}

// default.dft is read before the title is shown: No, then the title, then the tour.
void StayBeforeTitleThenTour(HeadlessConsole& c) {
    c.Type("n").Enter();
    TourTheStatistics(c);
}

// No at the prompt starts the load over, title and all; Yes at the next prompt leaves.
void AgainThenLeave(HeadlessConsole& c) {
    c.Enter().Type("n").Enter().Type("y");
}

// ALEE.GLF filled to its 99 rounds with copies of its last, so that adding a round asks
// whether the oldest moves to ALEE.GLH.
void FillRoundFile(const fs::path& data) {
    std::string rounds = Read(data / "ALEE.GLF");
    const std::string last = rounds.substr(rounds.size() - kRoundRecordSize);
    while (rounds.size() < kMaxRounds * kRoundRecordSize) {
        rounds += last;
    }
    Write(data / "ALEE.GLF", rounds);
}

// The 100th round: Yes at the question, then the round typed and stored.
void AddTheHundredthRound(HeadlessConsole& c) {
    c.Enter().Type("ra").Type("y").Enter().Type("26-12-20").Enter().Type(std::string(18, '5'));
    c.Type("f").Esc();
}

// Yes at the question, No at the prompt of a history that cannot be read.
void StayAtTheMove(HeadlessConsole& c) {
    c.Enter().Type("ra").Type("y").Type("n");
}

// After a move: ALEE.GLF a full round file, ALEE.GLH a file (never a link) of the rounds.
std::function<void(const fs::path&)> MovedInto(size_t historyRounds) {
    return [historyRounds](const fs::path& data) {
        EXPECT_EQ(fs::file_size(data / "ALEE.GLF"), kMaxRounds * kRoundRecordSize);
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(data / "ALEE.GLH")));
        EXPECT_EQ(fs::file_size(data / "ALEE.GLH"), historyRounds * kRoundRecordSize);
    };
}

struct HostileCase {
    const char* what;
    std::function<void(const fs::path& data, const fs::path& mine)> make;
    std::function<void(HeadlessConsole&)> keys;  // from the start; quitting comes after them
    std::vector<std::string> messages;           // the message boxes shown, in order
    std::vector<std::string> untouched;          // names in the data directory left as they are
    std::vector<std::string> gone;               // names the start-up removes
    int exitCode = 0;  // 1 when the user left at a prompt, with the failure's line
    std::function<void(const fs::path& data)> check = nullptr;  // what else the run leaves
};

const std::vector<HostileCase>& Cases() {
    static const std::vector<HostileCase> cases = {
        // A list that cannot be read at all: asked again after N, left after Y.
        {"Golfer.lst is a directory",
         [](const fs::path& data, const fs::path&) {
             fs::remove(data / "Golfer.lst");
             fs::create_directory(data / "Golfer.lst");
         },
         AgainThenLeave,
         {kCannotRead, kCannotRead},
         {"Golfer.lst"},
         {},
         1},
        {"Course.lst is a FIFO, never opened",
         [](const fs::path& data, const fs::path&) {
             fs::remove(data / "Course.lst");
             ASSERT_EQ(::mkfifo((data / "Course.lst").c_str(), 0644), 0);
         },
         AgainThenLeave,
         {kCannotRead, kCannotRead},
         {"Course.lst"},
         {},
         1},
        {"Golfer.lst is a link to a device",
         [](const fs::path& data, const fs::path&) {
             fs::remove(data / "Golfer.lst");
             fs::create_symlink("/dev/zero", data / "Golfer.lst");
         },
         AgainThenLeave,
         {kCannotRead, kCannotRead},
         {"Golfer.lst"},
         {},
         1},
        // The selected golfer's round file.
        {"the round file is a FIFO",
         [](const fs::path& data, const fs::path&) {
             fs::remove(data / "ALEE.GLF");
             ASSERT_EQ(::mkfifo((data / "ALEE.GLF").c_str(), 0644), 0);
         },
         StayAfterTitle,
         {kCannotRead},
         {"ALEE.GLF"},
         {}},
        {"the round file is a link outside the data directory; a round is added",
         [](const fs::path& data, const fs::path& mine) {
             fs::rename(data / "ALEE.GLF", mine / "rounds.GLF");
             fs::create_symlink(mine / "rounds.GLF", data / "ALEE.GLF");
         },
         [](HeadlessConsole& c) {
             c.Enter().Type("ra").Enter().Type("26-12-20").Enter().Type(std::string(18, '5'));
             c.Type("f").Esc();
         },
         {},
         {},
         {}},
        // The selected golfer's history file, met by the move of the oldest round at the 99th.
        {"the history file is a link outside the data directory; the 100th round is added",
         [](const fs::path& data, const fs::path& mine) {
             FillRoundFile(data);
             Write(mine / "old.GLH", Read(data / "ALEE.GLF").substr(0, kRoundRecordSize));
             fs::create_symlink(mine / "old.GLH", data / "ALEE.GLH");
         },
         AddTheHundredthRound,
         {},
         {},
         {},
         0,
         MovedInto(2)},
        {"the history file is a FIFO, never opened",
         [](const fs::path& data, const fs::path&) {
             FillRoundFile(data);
             ASSERT_EQ(::mkfifo((data / "ALEE.GLH").c_str(), 0644), 0);
         },
         StayAtTheMove,
         {kCannotRead},
         {"ALEE.GLF", "ALEE.GLH"},
         {}},
        {"the history file is a directory",
         [](const fs::path& data, const fs::path&) {
             FillRoundFile(data);
             fs::create_directory(data / "ALEE.GLH");
         },
         StayAtTheMove,
         {kCannotRead},
         {"ALEE.GLF", "ALEE.GLH"},
         {}},
        {"the history file ends in part of a record",
         [](const fs::path& data, const fs::path&) {
             FillRoundFile(data);
             Write(data / "ALEE.GLH", Read(data / "ALEE.GLF").substr(0, kRoundRecordSize + 40));
         },
         StayAtTheMove,
         {kDiskError},
         {"ALEE.GLF", "ALEE.GLH"},
         {}},
        {"the history holds records with every field out of range; the 100th round is added",
         [](const fs::path& data, const fs::path&) {
             FillRoundFile(data);
             const std::string rounds = Read(data / "ALEE.GLF");
             const std::string ann = rounds.substr(28, 20);
             Write(data / "ALEE.GLH",
                   WildRound(rounds.substr(0, 20), ann) + WildRound("NO SUCH COURSE      ", ann));
         },
         AddTheHundredthRound,
         {},
         {},
         {},
         0,
         MovedInto(3)},
        {"the history holds a round of another golfer; the 100th round is added",
         [](const fs::path& data, const fs::path&) {
             FillRoundFile(data);
             std::string round = Read(data / "ALEE.GLF").substr(0, kRoundRecordSize);
             round.replace(28, 20, "SOMEONE ELSE        ");
             Write(data / "ALEE.GLH", round);
         },
         AddTheHundredthRound,
         {},
         {},
         {},
         0,
         MovedInto(2)},
        // Files far larger than their tables.
        {"Golfer.lst of 200 golfers",
         [](const fs::path& data, const fs::path&) {
             Write(data / "Golfer.lst", Times(Read(data / "Golfer.lst").substr(0, 32), 200));
         },
         PastTitle,
         {kDiskError},
         {"Golfer.lst"},
         {}},
        {"Course.lst of 64 MiB of zeros",
         [](const fs::path& data, const fs::path&) {
             Write(data / "Course.lst", "");
             fs::resize_file(data / "Course.lst", 64ULL << 20);
         },
         PastTitle,
         {EmptyRecords("Course.lst"), kDiskError},
         {"Course.lst"},
         {}},
        {"a round file of 5000 rounds",
         [](const fs::path& data, const fs::path&) {
             Write(data / "ALEE.GLF", Times(Read(data / "ALEE.GLF").substr(0, 101), 5000));
         },
         StayAfterTitle,
         {kDiskError},
         {"ALEE.GLF"},
         {}},
        // A report that reads every golfer's rounds reads the damaged file again, and says so.
        {"a round file of 5000 rounds, then the database summaries",
         [](const fs::path& data, const fs::path&) {
             Write(data / "ALEE.GLF", Times(Read(data / "ALEE.GLF").substr(0, 101), 5000));
         },
         [](HeadlessConsole& c) { c.Enter().Type("n").Type("pd").Type("n"); },
         {kDiskError, kDiskError},
         {"ALEE.GLF"},
         {}},
        // Records with every field out of range, shown on every statistics screen.
        {"records with every field out of range",
         [](const fs::path& data, const fs::path&) {
             const std::string courses = Read(data / "Course.lst");
             const std::string golfers = Read(data / "Golfer.lst");
             const std::string rounds = Read(data / "ALEE.GLF");
             const std::string ashford = courses.substr(0, 20);
             const std::string ann = rounds.substr(28, 20);
             Write(data / "Course.lst", courses + WildCourse());
             Write(data / "Golfer.lst",
                   golfers + std::string("AN\0N", 4) + std::string(16, ' ') + "../../etc/pw");
             Write(data / "ALEE.GLF",
                   WildRound(ashford, ann) + rounds + WildRound("NO SUCH COURSE      ", ann));
         },
         [](HeadlessConsole& c) {
             c.Enter();
             TourTheStatistics(c);
         },
         {},
         {},
         {}},
        // Settings files of random bytes.
        {"Select.dft of random bytes",
         [](const fs::path& data, const fs::path&) {
             Write(data / "Select.dft", RandomBytes(7, 300));
         },
         PastTitle,
         {kDiskError},
         {},
         {}},
        {"default.dft of random bytes",
         [](const fs::path& data, const fs::path&) {
             Write(data / "default.dft", RandomBytes(8, 300));
         },
         StayBeforeTitleThenTour,
         {kDiskError},
         {"default.dft"},
         {}},
        // The data-safety cases, kept as regression cases.
        {"blank records in Golfer.lst",
         [](const fs::path& data, const fs::path&) {
             const std::string golfers = Read(data / "Golfer.lst");
             Write(data / "Golfer.lst",
                   golfers.substr(0, 64) + std::string(32, ' ') + golfers.substr(64));
         },
         PastTitle,
         {EmptyRecords("Golfer.lst")},
         {"Golfer.lst"},
         {}},
        {"a read-only Golfer.lst when a golfer is added",
         [](const fs::path& data, const fs::path&) {
             fs::permissions(data / "Golfer.lst", fs::perms::owner_read | fs::perms::group_read);
         },
         [](HeadlessConsole& c) {
             c.Enter()
                 .Type("ga")
                 .Type("Zed Zulu")
                 .Enter()
                 .Type("zed")
                 .Enter()
                 .Type("y")
                 .Type("n")
                 .Esc();
         },
         {kDiskError},
         {"Golfer.lst"},
         {}},
        {"a leftover temporary file beside look-alikes of the user's",
         [](const fs::path& data, const fs::path& mine) {
             Write(data / ".tallyholm-a1B2c3", "half a golfer list");
             Write(data / ".tallyholm-notes", "the user's own");
             fs::create_symlink(mine / "notes.txt", data / ".tallyholm-link01");
         },
         PastTitle,
         {},
         {".tallyholm-notes", ".tallyholm-link01"},
         {".tallyholm-a1B2c3"}},
    };
    return cases;
}

// The program's word about a file in the top window, if that is a message box saying one:
// the window's place, "|" and the text; else empty.
std::string FileMessage() {
    const WindowRecord& box = TopWindow();
    if (WindowCount == 0 || box.height != 3) {
        return {};
    }
    std::string text =
        Cp437ToUtf8(ActiveMachine().video.Bytes(box.top + 1, box.left + 1, box.width - 2));
    text.erase(text.find_last_not_of(' ') + 1);
    const bool aboutFiles =
        text.find(" - Return to DOS?") != std::string::npos || text.starts_with("Empty Records");
    return aboutFiles ? std::to_string(WindowCount) + "|" + text : std::string();
}

// Whether a file the program wrote loads again by the program's own readers without a word.
bool LoadsAgain(const fs::path& root, const std::string& name) {
    HeadlessConsole console;
    Machine machine(console, RunConfig(root));
    MachineScope scope(machine);
    ResetProgramState();
    const fs::path path = root / "data" / name;
    try {
        if (name == "Course.lst") {
            LoadCourseList();
        } else if (name == "Golfer.lst") {
            LoadGolferList();
        } else if (name.ends_with(".GLF")) {
            LoadRoundFile(name);
        } else if (name.ends_with(".GLH")) {
            std::vector<RoundRecord> rounds;
            return ReadHistory(name.substr(0, name.size() - 3) + "GLF", rounds) == 0;
        } else if (name == kStrokeIndexFile) {
            LoadStrokeIndexes();
        } else {
            std::vector<std::string> fields;
            return ReadQuotedFields(Read(path), name == "Select.dft" ? 8 : 15, fields) == 0;
        }
    } catch (const HeadlessInputExhausted&) {
        return false;  // it asked
    }
    return FileErrorFlag == 0;
}

TEST(HostileFiles, ShouldEachGetItsOutcome) {
    for (const HostileCase& c : Cases()) {
        TempDir root;
        const fs::path data = root.Path() / "data";
        const fs::path mine = root.Path() / "mine";
        for (const fs::path& dir : {data, mine, root.Path() / "driveA"}) {
            fs::create_directories(dir);
        }
        Write(mine / "notes.txt", "the user's own\n");
        WatchedConsole console;
        {
            Machine machine(console.script, RunConfig(root.Path()));
            MachineScope scope(machine);
            ResetProgramState();
            ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
        }
        c.make(data, mine);
        const auto before = Signatures(data);
        const auto outsideBefore = Signatures(mine);

        // Each message box that waits is noted; once the keys are used up, Esc leads back to
        // the bar and Esc, Y quits there.
        std::vector<std::string> shown;
        std::string onTop;  // the message box noted last, while it stays open
        bool atBar = false;
        int steered = 0;
        console.beforeInput = [&](bool waits, std::string_view) {
            const std::string box = FileMessage();
            if (waits && !box.empty() && box != onTop) {
                shown.push_back(box.substr(box.find('|') + 1));
            }
            onTop = box;
            if (waits && console.script.ScriptLeft() == 0 && ++steered < 60) {
                console.script.Esc();
                if (atBar) {
                    console.script.Type("y");
                }
            }
            atBar = false;
        };
        Machine machine(console, RunConfig(root.Path()));
        MachineScope scope(machine);
        ResetProgramState();
        int barVisits = 0;
        MenuBarHook = [&] {
            atBar = true;
            ++barVisits;
        };
        c.keys(console.script);
        int exitCode = -1;
        std::string lastLine;
        try {
            RunTallyholm();
        } catch (const ProgramEnd& end) {
            exitCode = end.exitCode;
            lastLine = end.consoleLine;
        } catch (const HeadlessInputExhausted& e) {
            ADD_FAILURE() << c.what << ": " << e.what();
        }
        MenuBarHook = nullptr;
        EXPECT_EQ(exitCode, c.exitCode) << c.what << ": " << lastLine;
        EXPECT_LT(steered, 60) << c.what << ": the program did not come back to the bar";
        EXPECT_EQ(barVisits > 0, c.exitCode == 0) << c.what << ": the bar was reached or not";
        EXPECT_EQ(shown, c.messages) << c.what;

        const auto after = Signatures(data);
        for (const std::string& name : c.untouched) {
            EXPECT_EQ(after.at(name), before.at(name)) << c.what << ": " << name << " changed";
        }
        for (const std::string& name : c.gone) {
            EXPECT_EQ(after.count(name), 0U) << c.what << ": " << name << " is still there";
        }
        EXPECT_EQ(Signatures(mine), outsideBefore) << c.what << ": a file outside changed";
        if (c.check) {
            SCOPED_TRACE(c.what);
            c.check(data);
        }
        for (const auto& [name, signature] : after) {
            const auto old = before.find(name);
            const bool written = old == before.end() || old->second != signature;
            // The change lock a change of several files leaves is no data file to load, nor is
            // the name of the run that holds the directory.
            if (signature.starts_with("file") && written && name != ".tallyholm.lock" &&
                name != kClaimHolderName) {
                EXPECT_TRUE(LoadsAgain(root.Path(), name))
                    << c.what << ": " << name << " as written does not load";
            }
        }
    }
}

}  // namespace
}  // namespace tlh
