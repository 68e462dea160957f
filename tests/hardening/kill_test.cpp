// Kills at every write step: each command that writes runs in a child process that is killed
// at one step of one of its rewrites (before the temporary file is made, after it is made,
// written, synced and closed, after the rename, and after the directory is synced; for a
// change of several files also before its journal is put in place, before each deletion and
// before the journal goes), once per step. Every file must then be its old or its new version
// byte for byte, and the next start must be clean: the temporary files the kill left are gone,
// nothing else is, and no prompt is shown. A command that is one change of several files
// leaves, after the next start, every file old or every file new; an import that left the old
// files can be run again to its end. The 100th round, whose oldest round moves to the history
// file before the new one is stored, leaves after the next start every round of the two files
// exactly once, the new one once or not at all. A round from the web page and its id in the
// side file of ids are one change: both there after the next start, or neither.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "data/files.h"
#include "data/records.h"
#include "platform/exit.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "platform/whole_files.h"
#include "shell/startup.h"
#include "shell/tlhs.h"
#include "stats/state.h"
#include "tests/hardening/run_place.h"
#include "tests/testing/headless_fixture.h"
#include "tests/web/paired_browser.h"
#include "tools/sample.h"
#include "ui/state.h"
#include "web/round_entry.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;
using hardening::RunConfig;
using testing::TempDir;

// What stands under every name of a directory tree: a file's bytes, a link's target, or a
// directory.
using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const fs::path& root) {
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        if (entry.is_symlink()) {
            files[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            files[name] = "directory";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[name] = "file " + bytes.str();
        }
    }
    return files;
}

// The program's temporary files: ".tallyholm-" and six letters or digits, regular files.
bool IsLeftover(const std::string& name, const std::string& what) {
    const std::string base = fs::path(name).filename().string();
    return base.size() == 17 && base.starts_with(".tallyholm-") && what.starts_with("file ");
}

// The journal of a change, there only until the change is done, and the change lock, there
// from the first change on.
constexpr const char* kJournal = "data/.tallyholm.change";
constexpr const char* kChangeLock = "data/.tallyholm.lock";
// The killed run's name as the claim's holder: stale once the kill freed its claim, and taken
// over by the next start.
constexpr const char* kClaimHolder = "data/.tallyholm.claim";

Snapshot WithoutChangeLock(Snapshot files) {
    files.erase(kChangeLock);
    return files;
}

// The golfer whose round file the start fills to its 99 rounds, the third listed, so that
// adding a round there moves the oldest to the history file.
constexpr const char* kFullGolferFiles[] = {"data/CGALLAGH.GLF", "data/CGALLAGH.GLH"};

bool IsFullGolfersFile(const std::string& name) {
    return name == kFullGolferFiles[0] || name == kFullGolferFiles[1];
}

Snapshot WithoutFullGolfersFiles(Snapshot files) {
    for (const char* name : kFullGolferFiles) {
        files.erase(name);
    }
    return files;
}

// The records of the full golfer's round file and history file together. The round file
// holds no more than its 99, and both hold whole records.
std::multiset<std::string> FullGolfersRounds(const Snapshot& files, const std::string& what) {
    std::multiset<std::string> rounds;
    for (const char* name : kFullGolferFiles) {
        const auto it = files.find(name);
        if (it == files.end()) {
            continue;
        }
        EXPECT_TRUE(it->second.starts_with("file ")) << what << ": " << name;
        const std::string bytes = it->second.substr(5);
        EXPECT_EQ(bytes.size() % kRoundRecordSize, 0U) << what << ": " << name;
        if (name == kFullGolferFiles[0]) {
            EXPECT_LE(bytes.size(), kMaxRounds * kRoundRecordSize) << what << ": " << name;
        }
        for (size_t at = 0; at + kRoundRecordSize <= bytes.size(); at += kRoundRecordSize) {
            rounds.insert(bytes.substr(at, kRoundRecordSize));
        }
    }
    return rounds;
}

// The names whose entries differ, for a message that stays readable.
std::string Differing(const Snapshot& a, const Snapshot& b) {
    std::string names;
    for (const Snapshot* s : {&a, &b}) {
        for (const auto& [name, what] : *s) {
            const Snapshot& other = s == &a ? b : a;
            const auto it = other.find(name);
            if ((it == other.end() || it->second != what) &&
                names.find(name) == std::string::npos) {
                names += " " + name;
            }
        }
    }
    return names;
}

// The import's files, outside the data directory: a course with its stroke index, a golfer
// with a new round file, and rounds for the new golfer and for one of the sample's.
void WriteImportFiles(const fs::path& root) {
    fs::create_directories(root / "csv");
    std::string courses = "course,holes";
    for (const char* column : {"par", "si"}) {
        for (int h = 1; h <= 18; ++h) {
            courses += std::string(",") + column + std::to_string(h);
        }
        if (std::string(column) == "par") {
            courses += ",rating,slope";
        }
    }
    courses += "\nZED LINKS,18,4,4,3,4,5,4,3,4,5,4,4,3,4,5,4,3,4,5,71.5,125";
    for (int h = 1; h <= 18; ++h) {
        courses += "," + std::to_string(h);
    }
    std::ofstream(root / "csv" / "courses.csv") << courses << "\n";
    std::ofstream(root / "csv" / "golfers.csv") << "golfer,round_file\nZED ZULU,ZED\n";
    std::string rounds =
        "golfer,course,date,iso_date,holes,nine,hole1,hole2,hole3,hole4,hole5,hole6,hole7,hole8,"
        "hole9,hole10,hole11,hole12,hole13,hole14,hole15,hole16,hole17,hole18,Fairways,Proximity,"
        "Putts,Trouble,BadChips,Penalties\n";
    for (const char* golfer : {"ZED ZULU", "ANN LEE"}) {
        rounds += std::string(golfer) + ",ZED LINKS,26-12-20,,18,N";
        for (int h = 1; h <= 18; ++h) {
            rounds += ",5";
        }
        rounds += ",0,0,0,0,0,0\n";
    }
    std::ofstream(root / "csv" / "rounds.csv") << rounds;
}

// The golfer's 40 rounds and copies of them with another score at the first hole, each record
// unlike every other, up to the 99.
void FillRoundFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string rounds = read.str();
    std::string full = rounds;
    for (size_t k = 0; full.size() < kMaxRounds * kRoundRecordSize; ++k) {
        std::string copy = rounds.substr((k * kRoundRecordSize) % rounds.size(), kRoundRecordSize);
        copy[48] = static_cast<char>(20 + k);  // the first hole's score, after names and date
        full += copy;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << full;
}

// A run's directories: data (the small sample, one golfer's round file full, and files of the
// user's own among it), the backup drive, and a directory of the user's that the program never
// touches.
void MakeStart(const fs::path& root) {
    fs::create_directories(root / "data");
    fs::create_directories(root / "driveA");
    fs::create_directories(root / "mine");
    std::ofstream(root / "mine" / "notes.txt") << "the user's own\n";
    HeadlessConsole console;
    Machine machine(console, RunConfig(root));
    MachineScope scope(machine);
    ResetProgramState();
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    FillRoundFile(root / kFullGolferFiles[0]);
    // Names like the program's temporary files that are none of its own: kept by every start.
    std::ofstream(root / "data" / ".tallyholm-notes") << "not a temporary file\n";
    std::ofstream(root / "data" / "notes.txt") << "the user's own\n";
    fs::create_symlink("../mine/notes.txt", root / "data" / ".tallyholm-link01");
    fs::create_directory(root / "data" / ".tallyholm-dir001");
    WriteImportFiles(root);
}

// A round from the web page for the first golfer on the first course, as the page sends it
// to a paired browser's server; its status.
int SendWebRound() {
    std::string courses;
    EXPECT_EQ(ReadWholeFile(kCourseListFile, courses, 1 << 16), 0);
    const std::string course = DecodeCourseRecords(courses, 1).at(0).name;
    Site site(testing::ServedSettings(),
              WithRoundEntry([](const HttpRequest&) { return std::optional<HttpResponse>(); }));
    testing::PairedBrowser browser(site, "/round");
    std::string scores = "5";
    for (int hole = 2; hole <= 18; ++hole) {
        scores += ",4";
    }
    return browser
        .Post("/api/rounds",
              "{\"id\":\"web-1\",\"golfer\":\"Ann Lee\",\"course\":\"" +
                  course.substr(0, course.find_last_not_of(' ') + 1) +
                  "\",\"date\":\"26-12-20\",\"holes\":18,\"nine\":\"N\",\"scores\":[" + scores +
                  "],\"counters\":[1,2,3,4,5,6],\"move_oldest\":false}")
        .status;
}

// Runs the program on the keys over the directories, or the command line's import when there
// are no keys, or a round from the web page; `atStep` sees every step of every rewrite,
// `atBar` every visit of the menu bar. The import's status, or 0.
int RunProgram(
    const fs::path& root, const std::function<void(HeadlessConsole&)>& keys,
    const std::function<void(std::string_view)>& atStep, const std::function<void()>& atBar = [] {},
    bool fromWebPage = false) {
    HeadlessConsole console;
    Machine machine(console, RunConfig(root));
    MachineScope scope(machine);
    ResetProgramState();
    machine.dos.failStep = [&](std::string_view step) {
        atStep(step);
        return 0;
    };
    if (fromWebPage) {
        machine.dos.readOnly = true;  // as serve runs
        EXPECT_EQ(SendWebRound(), 201);
        return 0;
    }
    if (!keys) {
        CommandOutput output;
        std::vector<std::string> args = {"import"};
        for (const char* file : {"courses.csv", "golfers.csv", "rounds.csv"}) {
            args.push_back((root / "csv" / file).string());
        }
        const int status = RunCommand(args, output);
        EXPECT_EQ(output.err, "");
        return status;
    }
    MenuBarHook = atBar;
    console.Enter();  // past the title
    keys(console);
    try {
        RunTallyholm();
    } catch (const ProgramEnd&) {
    } catch (const HeadlessInputExhausted&) {
    }
    MenuBarHook = nullptr;
    return 0;
}

struct Command {
    const char* name;
    std::function<void(HeadlessConsole&)> keys;  // none: the command line's import
    bool oneChange = false;                      // all of its files are one change
    // The move of the full golfer's oldest round to the history is one change of the round
    // file and the history file, the new round's store a rewrite of the round file after it:
    // those two files are checked by their rounds, every one of them there exactly once.
    bool movesOldestRound = false;
    bool fromWebPage = false;  // a round sent by the web page (no keys)
};

void Enters(HeadlessConsole& console, int count) {
    for (int i = 0; i < count; ++i) {
        console.Enter();
    }
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"add a golfer",
         [](HeadlessConsole& c) {
             c.Type("ga").Type("Zed Zulu").Enter().Type("zed").Enter().Type("y").Esc();
         }},
        {"delete a golfer",
         [](HeadlessConsole& c) { c.Type("gd").Extended(80).Enter().Type("y").Esc(); }, true},
        {"add a course",
         [](HeadlessConsole& c) {
             c.Type("ca").Enter().Type("Zed Links").Enter().Type("71.5").Enter();
             c.Type("125").Enter().Type(std::string(18, '4')).Type("y").Esc();
         }},
        {"modify a course",
         [](HeadlessConsole& c) {
             c.Type("cm").Extended(80).Enter().Extended(71).Type("72").Enter();
             c.Type("120").Enter();
             Enters(c, 18);
             c.Type("y").Esc();
         }},
        {"delete a course",
         [](HeadlessConsole& c) { c.Type("cd").Extended(80).Enter().Type("y").Esc(); }, true},
        {"add a round",
         [](HeadlessConsole& c) {
             c.Type("ra").Enter().Type("26-12-20").Enter().Type(std::string(18, '5'));
             c.Type("f").Esc();
         }},
        {"add the 100th round, moved to history",
         [](HeadlessConsole& c) {
             // Two golfers on with N, to the full one; Yes at the question.
             c.Type("ra").Type("n").Enter().Type("n").Enter().Type("2").Enter().Type("y");
             c.Type("26-12-20").Enter().Type(std::string(18, '4')).Type("f").Esc();
         },
         false, true},
        {"modify a round",
         [](HeadlessConsole& c) {
             c.Type("rm").Extended(80).Enter();
             Enters(c, 19);
             c.Extended(71).Type("9").Enter();
             Enters(c, 5);
             c.Type("y").Esc().Esc();
         }},
        {"delete a round",
         [](HeadlessConsole& c) {
             c.Type("r").Ctrl('d').Extended(80).Enter().Type("y").Esc().Esc();
         }},
        {"change the defaults",
         [](HeadlessConsole& c) {
             c.Type("do");
             for (const char* field : {"n", "n", "p", "85-01-01", "98-12-31", "3", "n", "n", "b"}) {
                 c.Type(field).Enter();
             }
             c.Esc();
         }},
        {"change the names",
         [](HeadlessConsole& c) {
             c.Type("dn").Type("Greens").Enter();
             Enters(c, 5);
             c.Type("y").Esc();
         }},
        {"back up", [](HeadlessConsole& c) { c.Type("db").Esc(); }},
        {"quit with another golfer",
         [](HeadlessConsole& c) { c.Type("gc").Extended(80).Enter().Esc().Esc().Type("y"); }},
        {"import", nullptr, true},
        {"a round from the web page", nullptr, true, false, true},
    };
    return commands;
}

class KillTest : public ::testing::Test {
protected:
    // The old files, and the steps and files of the command run to its end.
    void Prepare(const Command& command) {
        MakeStart(start.Path());
        old = Take(start.Path());
        TempDir done;
        fs::copy(start.Path(), done.Path(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        steps.clear();
        const auto atStep = [&](std::string_view s) { steps.emplace_back(s); };
        ASSERT_EQ(RunProgram(
                      done.Path(), command.keys, atStep, [] {}, command.fromWebPage),
                  0);
        finished = Take(done.Path());
    }

    // Runs the command in a child that is killed at the step'th step of its rewrites, or at
    // the first visit of the bar after the last one when step is one past them.
    bool KilledAt(const fs::path& root, const Command& command, size_t step) {
        const pid_t child = ::fork();
        if (child == 0) {
            size_t seen = 0;
            const auto atStep = [&](std::string_view) {
                if (++seen == step) {
                    ::kill(::getpid(), SIGKILL);
                }
            };
            RunProgram(
                root, command.keys, atStep,
                [&] {
                    if (seen + 1 == step) {
                        ::kill(::getpid(), SIGKILL);
                    }
                },
                command.fromWebPage);
            if (seen + 1 == step) {
                ::kill(::getpid(), SIGKILL);  // the command ended the program: the end is now
            }
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    TempDir start;
    Snapshot old;
    Snapshot finished;
    std::vector<std::string> steps;
};

TEST_F(KillTest, ShouldLeaveEveryFileOldOrNewAndStartCleanAfterAKillAtAnyStep) {
    std::set<std::string> kinds;
    size_t kills = 0;
    for (const Command& command : Commands()) {
        fs::remove_all(start.Path());
        fs::create_directories(start.Path());
        Prepare(command);
        ASSERT_NE(finished, old) << command.name << ": the command wrote nothing";
        if (command.movesOldestRound) {
            // Run to its end: the oldest round in the history, the new one stored.
            const auto before = FullGolfersRounds(old, command.name);
            auto after = FullGolfersRounds(finished, command.name);
            ASSERT_EQ(after.size(), before.size() + 1) << command.name;
            ASSERT_EQ(finished.count(kFullGolferFiles[1]), 1U) << command.name;
            for (const std::string& round : before) {
                ASSERT_NE(after.find(round), after.end()) << command.name << ": a round lost";
                after.erase(after.find(round));
            }
        }
        kinds.insert(steps.begin(), steps.end());
        for (size_t step = 1; step <= steps.size() + 1; ++step) {
            const std::string what = std::string(command.name) + ", killed at step " +
                                     std::to_string(step) + " (" +
                                     (step <= steps.size() ? steps[step - 1] : "at the end") + ")";
            TempDir killed;
            fs::copy(start.Path(), killed.Path(),
                     fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            ASSERT_TRUE(KilledAt(killed.Path(), command, step)) << what;
            ++kills;
            const Snapshot after = Take(killed.Path());
            std::set<std::string> names;
            for (const Snapshot* s : {&std::as_const(old), &std::as_const(finished), &after}) {
                for (const auto& [name, bytes] : *s) {
                    names.insert(name);
                }
            }
            Snapshot kept;  // what the next start must leave: all but the leftovers in data
            for (const std::string& name : names) {
                const auto find = [&](const Snapshot& s) {
                    const auto it = s.find(name);
                    return it == s.end() ? std::string("absent") : it->second;
                };
                const std::string now = find(after);
                if (name == kJournal || name == kChangeLock || name == kClaimHolder) {
                    continue;  // the next start finishes the change, the lock stays, and the
                               // next start names itself the holder
                }
                if (command.movesOldestRound && IsFullGolfersFile(name)) {
                    continue;  // checked by their rounds after the next start
                }
                if (IsLeftover(name, now)) {
                    if (!name.starts_with("data/")) {
                        kept[name] = now;
                    }
                    continue;
                }
                EXPECT_TRUE(now == find(old) || now == find(finished))
                    << what << ": " << name << " is neither its old nor its new version";
                if (now != "absent") {
                    kept[name] = now;
                }
            }

            // The next start: no prompt, the leftovers in the data directory gone, the rest
            // as the kill left it.
            {
                HeadlessConsole console;
                Machine machine(console, RunConfig(killed.Path()));
                MachineScope scope(machine);
                ResetProgramState();
                EXPECT_NO_THROW(LoadStartupData()) << what << ": the next start asked something";
            }
            const Snapshot started = WithoutChangeLock(Take(killed.Path()));
            if (command.movesOldestRound) {
                // The rest as the kill left it; every round of the start once, and the new
                // one once or not at all.
                EXPECT_EQ(WithoutFullGolfersFiles(started), WithoutChangeLock(kept))
                    << what << ": the next start changed" << Differing(started, kept);
                const auto rounds = FullGolfersRounds(started, what);
                EXPECT_TRUE(rounds == FullGolfersRounds(old, what) ||
                            rounds == FullGolfersRounds(finished, what))
                    << what << ": " << rounds.size() << " rounds, not each round once";
                continue;
            }
            if (!command.oneChange) {
                EXPECT_EQ(started, WithoutChangeLock(kept))
                    << what << ": the next start changed" << Differing(started, kept);
                continue;
            }
            // One change: every file old, or every file new.
            const bool isOld = started == WithoutChangeLock(old);
            EXPECT_TRUE(isOld || started == WithoutChangeLock(finished))
                << what << ": after the next start, old:" << Differing(started, old)
                << "; new:" << Differing(started, finished);
            if (isOld && !command.keys && !command.fromWebPage) {
                ASSERT_EQ(RunProgram(killed.Path(), nullptr, [](std::string_view) {}), 0) << what;
                EXPECT_EQ(WithoutChangeLock(Take(killed.Path())), WithoutChangeLock(finished))
                    << what << ": the import run again";
            }
        }
    }
    RecordProperty("kills", static_cast<int>(kills));
    EXPECT_EQ(kinds, (std::set<std::string>{"access", "create", "write", "sync", "close", "rename",
                                            "directory", "journal", "remove", "end"}));
}

}  // namespace
}  // namespace tlh
