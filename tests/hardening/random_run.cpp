// The random runs: the input stream, the console that plays it, the checks at the menu bar
// and the shrinking of a failed stream.
#include "tests/hardening/random_run.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "data/files.h"
#include "data/history.h"
#include "data/strokeindex.h"
#include "data/textline.h"
#include "platform/claim.h"
#include "platform/dos.h"
#include "platform/exit.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "shell/tlhs.h"
#include "stats/state.h"
#include "tests/hardening/run_place.h"
#include "tests/hardening/watched_console.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::hardening {

namespace {

namespace fs = std::filesystem;

// A check that failed, or input asked for while a check had the program stopped.
class CheckFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stream has given all its steps.
class RunOver : public std::exception {};

// A file that is missing or cannot be opened gives an empty string, so CheckAtBar takes an absent
// list file as equal to an empty table.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// ---- The input stream -------------------------------------------------------------------------

// What a terminal sends for each kind of key; the terminal's own decoder turns them into keys.
constexpr std::array<std::string_view, 20> kNamedKeys = {
    "\r",      "\x1b",   "\t",      "\x1b[Z",  "\x7f",   "\x1b[A", "\x1b[B",
    "\x1b[C",  "\x1b[D", "\x1b[5~", "\x1b[6~", "\x1b[H", "\x1b[F", "\x1b[2~",
    "\x1b[3~", " ",      "-",       ".",       "/",      ","};
// F1 to F10 as xterm-style terminals send them: four in the short form, then the numbered form
// from 15 to 21, where 16 is not used.
constexpr std::array<std::string_view, 10> kFunctionKeys = {
    "\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~",
    "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"};

// A new decoder for each key, so that no half-read sequence carries over to the next one. Flush
// ends the input: a lone "\x1b" is also how the longer sequences begin, and nothing more will
// follow to tell them apart. One key may come back as several events.
std::vector<InputEvent> DecodeKey(std::string_view bytes) {
    KeyDecoder decoder;
    std::deque<InputEvent> out;
    decoder.Feed(bytes, out);
    decoder.Flush(out);
    return {out.begin(), out.end()};
}

// Keys and clicks of every kind the program reads. At the menu bar it mostly keeps away from
// the ways to the Quit answer (Esc, Q, End, a right click), so that runs reach deep screens;
// after each burst it steers back to the bar with Esc and the odd "N" or Enter.
class RandomInput {
public:
    RandomInput(uint64_t seed, int64_t keys, int burstKeys)
        : random(seed), keysLeft(keys), burst(burstKeys), burstLeft(burstKeys) {}

    // Gives one event, drawing a new key or click only when the last one is used up. The limit is
    // looked at only then, so the events of one key are never cut apart, even if that takes
    // keysLeft below zero. Events are counted, not keys.
    bool Next(Step& step) {
        if (pending.empty()) {
            if (keysLeft <= 0) {
                return false;
            }
            Refill();
        }
        step = pending.front();
        pending.pop_front();
        --keysLeft;
        --burstLeft;
        // The step may take the program away from the bar, so the bar's special odds end here
        // until AtBar reports the next visit.
        atBar = false;
        if (homing) {
            ++homingSteps;
        }
        return true;
    }

    // The main loop is back at the bar. True when a burst has ended there: time for the full
    // check, after which the next burst starts.
    bool AtBar() {
        atBar = true;
        // A visit in the middle of a burst only turns on the bar's odds in Refill. The burst goes
        // on and no full check is due.
        if (!homing) {
            return false;
        }
        homing = false;
        homingSteps = 0;
        burstLeft = burst;
        return true;
    }

    bool Homing() const { return homing; }
    int64_t HomingSteps() const { return homingSteps; }

private:
    // A number from 0 to n - 1; n must not be 0. The plain remainder is used because the results
    // of the standard distributions may differ from one library to another for the same engine
    // output.
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(random() % n); }

    // Milliseconds to wait before a key: 85 times in 100 from 0 to 29, 10 times from 30 to 1029,
    // and 5 times from 1000 to 11999, so that a run has both quick typing and long idle waits.
    int64_t Delay() {
        const uint32_t r = Below(100);
        if (r < 85) {
            return Below(30);
        }
        return r < 95 ? 30 + Below(1000) : 1000 + Below(11000);
    }

    void Push(const std::vector<InputEvent>& events) {
        // The wait stands before the first event only; the others of the same key follow at once,
        // as the bytes of one key press would.
        int64_t delay = Delay();
        for (const InputEvent& event : events) {
            pending.push_back({delay, event});
            delay = 0;
        }
    }

    // Compares the whole byte string, so "\x1b" means Esc alone and not the arrows or Alt keys
    // that start with the same byte. Right clicks have no bytes and are held back in Refill
    // itself.
    bool QuitsFromBar(std::string_view key) const {
        return key == "\x1b" || key == "q" || key == "Q" || key == "\x1b[F";
    }

    void Refill() {
        if (burstLeft <= 0) {
            homing = true;
        }
        if (homing) {
            // Mostly Esc; now and then No, Enter, or Yes, which leaves a card with scores on it.
            const uint32_t r = Below(20);
            Push(DecodeKey(r < 16 ? "\x1b" : r < 17 ? "n" : r < 18 ? "y" : "\r"));
            return;
        }
        for (int attempt = 0; attempt < 10; ++attempt) {
            const uint32_t r = Below(100);
            std::string key;
            if (r < 5) {
                const int row = 1 + static_cast<int>(Below(25));
                const int col = 1 + static_cast<int>(Below(80));
                const bool right = Below(10) < 3;
                if (right && atBar && Below(10) != 0) {
                    continue;
                }
                Push({InputEvent::Click(row, col, right ? 1 : 0)});
                return;
            }
            if (r < 35) {
                key = std::string(1, static_cast<char>((Below(10) == 0 ? 'A' : 'a') + Below(26)));
            } else if (r < 45) {
                key = std::string(1, static_cast<char>('0' + Below(10)));
            } else if (r < 53) {
                key = "\r";
            } else if (r < 59) {
                key = "\x1b";
            } else if (r < 89) {
                key = kNamedKeys[2 + Below(kNamedKeys.size() - 2)];
            } else if (r < 93) {
                key = kFunctionKeys[Below(kFunctionKeys.size())];
            } else if (r < 97) {
                key = "\x1b" + std::string(1, static_cast<char>('a' + Below(26)));
            } else {
                key = std::string(1, static_cast<char>(1 + Below(26)));
            }
            if (atBar && QuitsFromBar(key) && Below(10) != 0) {
                continue;
            }
            Push(DecodeKey(key));
            return;
        }
        Push(DecodeKey("\r"));
    }

    std::mt19937_64 random;
    int64_t keysLeft;
    int burst;
    int burstLeft;
    bool atBar = false;
    bool homing = false;
    int64_t homingSteps = 0;
    std::deque<Step> pending;
};

// ---- The console ----------------------------------------------------------------------------

// The input of a run, fed one step at a time from a source as the program asks for it, with
// what the run reached noted at each wait.
struct StepFeed {
    // The hook keeps a pointer to this object, so a StepFeed must stay where it was made and not
    // be copied or moved.
    explicit StepFeed(std::function<bool(Step&)> from) : source(std::move(from)) {
        console.beforeInput = [this](bool, std::string_view what) { BeforeInput(what); };
    }

    WatchedConsole console;
    std::vector<Step> given;
    bool checking = false;  // a check has the program stopped: no input may be asked for
    int16_t deepest = 0;
    std::set<std::tuple<int16_t, int16_t, int16_t, int16_t>> dialogs;
    int64_t clicks = 0;

private:
    void BeforeInput(std::string_view what) {
        // CheckFiles runs the program's loaders with this flag set. A loader that stops to ask
        // something ends up here, and the question becomes a failure instead of using up a step of
        // the stream.
        if (checking) {
            throw CheckFailed("the program asked for input while a check had it stopped (" +
                              std::string(what) + ")");
        }
        // A new step is taken only when the script is empty, so the stream moves at the program's
        // own pace. Each step is noted in given before it is queued; that list is what Replay and
        // Shrink work from.
        if (console.script.ScriptLeft() == 0) {
            Step step;
            if (!source(step)) {
                throw RunOver();
            }
            given.push_back(step);
            Queue(step);
        }
        // Noted before the program reads the queued input, so this is the screen it was waiting
        // on. Windows are told apart by place and size alone: two dialogs with the same box count
        // as one.
        deepest = std::max(deepest, WindowCount);
        if (WindowCount > 0) {
            const WindowRecord& w = TopWindow();
            dialogs.insert({w.top, w.left, w.height, w.width});
        }
    }

    void Queue(const Step& step) {
        HeadlessConsole& script = console.script;
        // The pause goes in ahead of the event, so that the time passes before the key or click
        // arrives. Script writes its calls in the same order and with the same cases; keep the two
        // alike.
        if (step.delayMs > 0) {
            script.Pause(step.delayMs);
        }
        const InputEvent& e = step.event;
        if (e.kind == InputEvent::Kind::MouseButton) {
            ++clicks;
            if (e.button == 0) {
                script.LeftClick(e.row, e.col);
            } else {
                script.RightClick(e.row, e.col);
            }
        } else if (e.ascii == 0) {
            script.Extended(e.scan);
        } else {
            script.Key(e.ascii, e.scan);
        }
    }

    std::function<bool(Step&)> source;
};

// ---- The directories ------------------------------------------------------------------------

// A fresh root: the data directory, a backup drive, the printer's file and a directory of the
// user's own that the program must never touch.
struct Place {
    fs::path root;
    fs::path dataDir;
    std::map<std::string, std::string> outside;  // every file outside the program's reach

    Place() {
        std::string pattern = (fs::temp_directory_path() / "tallyholm-random-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's, which is why the string must be
        // writable and root is set only afterwards. If it fails, the constructor throws and the
        // destructor does not run, so nothing is removed.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory");
        }
        root = pattern;
        dataDir = root / "data";
        fs::create_directories(dataDir);
        fs::create_directories(root / "driveA");
        fs::create_directories(root / "mine");
        std::ofstream(root / "mine" / "notes.txt") << "the user's own file\n";
        std::ofstream(root / "mine" / "Course.lst") << "not the program's\n";
        fs::create_symlink(root / "mine" / "notes.txt", root / "link-to-notes");
    }
    ~Place() {
        // The form with an error code is used because a destructor must not throw. Links are
        // removed as links; their targets are not followed.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // A copy would remove the same directory a second time, while the other object still uses it.
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    PlatformConfig Config() const { return RunConfig(root); }

    // Everything outside the data directory, the backup drive and the printer's file.
    std::map<std::string, std::string> Outside() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const fs::path relative = fs::relative(entry.path(), root);
            // The first part of the relative path decides: "mine/notes.txt" gives "mine" and is
            // kept, "data/Course.lst" gives "data" and is passed over. Directories get entries
            // too, so a new empty one also shows up as a change.
            const std::string top = relative.begin()->string();
            if (top == "data" || top == "driveA" || top == "printer.txt") {
                continue;
            }
            // The link test comes first because is_regular_file follows links: a link swapped for
            // a copy of its target would otherwise look the same.
            files[relative.string()] = entry.is_symlink()
                                           ? "-> " + fs::read_symlink(entry.path()).string()
                                       : entry.is_regular_file() ? ReadBytes(entry.path())
                                                                 : "directory";
        }
        return files;
    }
};

// The database of the size, written once per size and copied into each run's directory.
void CopyDatabase(const SampleSize& size, const fs::path& into) {
    static std::map<std::tuple<int16_t, int16_t, int16_t, bool>, std::unique_ptr<Place>> made;
    auto& place = made[{size.golfers, size.courses, size.roundsPerGolfer, size.carriedOver}];
    if (!place) {
        place = std::make_unique<Place>();
        HeadlessConsole console;
        Machine machine(console, place->Config());
        MachineScope scope(machine);
        ResetProgramState();
        if (!WriteSampleDatabase(size)) {
            throw std::runtime_error("cannot write the sample database");
        }
    }
    for (const auto& entry : fs::directory_iterator(place->dataDir)) {
        fs::copy_file(entry.path(), into / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
}

// ---- The checks -----------------------------------------------------------------------------

void Check(bool holds, const std::string& what) {
    if (!holds) {
        throw CheckFailed(what);
    }
}

// Walks a table whose records start at slot 1 and must stand without gaps, and returns their
// encoded bytes in order, which is what the list file should hold. With three records the first
// loop stops at slot 4, so the count is 4 - 1 = 3. The last slot has to stay free, and a used slot
// after the first free one fails the check.
template <typename Table, typename IsFree, typename Encode>
std::string UsedBytes(const Table& table, int16_t limit, IsFree isFree, Encode encode,
                      const std::string& name) {
    std::string bytes;
    size_t slot = 1;
    for (; slot < table.size() && !isFree(table[slot]); ++slot) {
        bytes += encode(table[slot]);
    }
    Check(slot - 1 <= static_cast<size_t>(limit), name + " holds more than its limit");
    Check(isFree(table.back()), name + ": the last slot is not free");
    for (; slot < table.size(); ++slot) {
        Check(isFree(table[slot]), name + ": a used slot after a free one");
    }
    return bytes;
}

// A blank name marks a free slot; for a round it is the golfer's name that counts.
bool FreeCourse(const CourseRecord& r) {
    return IsBlankText(r.name);
}
bool FreeGolfer(const GolferRecord& r) {
    return IsBlankText(r.name);
}
bool FreeRound(const RoundRecord& r) {
    return IsBlankText(r.golfer);
}

// At every visit of the bar: every window closed, every table within its limit and each list
// file holding exactly its table; the round table its golfer's file whenever it is in step.
void CheckAtBar(const fs::path& dataDir) {
    Check(WindowCount == 0,
          "the menu bar waits with " + std::to_string(WindowCount) + " windows still open");
    const std::string courses =
        UsedBytes(CourseTable, kMaxCourses, FreeCourse, EncodeCourseRecord, "the course table");
    const std::string golfers =
        UsedBytes(GolferTable, kMaxGolfers, FreeGolfer, EncodeGolferRecord, "the golfer table");
    const std::string rounds =
        UsedBytes(RoundTable, kMaxRounds, FreeRound, EncodeRoundRecord, "the round table");
    Check(ReadBytes(dataDir / "Course.lst") == courses, "Course.lst is not the course table");
    Check(ReadBytes(dataDir / "Golfer.lst") == golfers, "Golfer.lst is not the golfer table");
    const SelectionState& s = CurrentSelection;
    // The round file is compared only when no change of golfer or course is pending, a golfer with
    // a proper round file name is chosen, and there is either a course or at least one round in
    // the table. Otherwise the table need not match a file.
    const bool inStep = !s.golferChanged && !s.courseChanged && !IsBlankText(s.golferName) &&
                        IsRoundFileName(s.golferFile) &&
                        (!IsBlankText(s.courseName) || !rounds.empty());
    if (inStep) {
        const std::string path = DiskPath(s.golferFile);
        Check(ReadBytes(path) == rounds,
              "the round file " + s.golferFile + " is not the round table");
    }
}

std::string Lower(std::string text) {
    for (char& c : text) {
        // The cast matters: tolower is undefined for a negative value, which a plain char above
        // 127 may be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

bool IsRoundFile(const std::string& name) {
    // The length test keeps out a file named just ".glf", with no name before the ending.
    return name.size() > 4 && Lower(name).ends_with(".glf");
}

// A golfer's history file, made when the 100th round moves the oldest there.
bool IsHistoryFile(const std::string& name) {
    return name.size() > 4 && Lower(name).ends_with(".glh");
}

bool IsDataFileName(const std::string& name) {
    const std::string lower = Lower(name);
    return lower == "course.lst" || lower == "golfer.lst" || lower == "default.dft" ||
           lower == "select.dft" || lower == "course.hcp" || IsRoundFile(name) ||
           IsHistoryFile(name) ||
           name == ".tallyholm.lock" ||  // the change lock, made by the first change of files
           name == kClaimHolderName;     // the name of the run that holds the directory
}

// After a burst: only the program's own files in the data directory, each of them loading
// without a word by the program's own loaders, the settings files whole, and nothing outside
// changed.
void CheckFiles(const Place& place, const std::map<std::string, std::string>& outside,
                StepFeed& feed) {
    const auto courses = CourseTable;
    const auto golfers = GolferTable;
    const auto rounds = RoundTable;
    const SelectionState selection = CurrentSelection;
    const int16_t flag = FileErrorFlag;
    feed.checking = true;
    for (const auto& entry : fs::directory_iterator(place.dataDir)) {
        const std::string name = entry.path().filename().string();
        Check(entry.is_regular_file() && IsDataFileName(name), "the data directory holds " + name);
        if (IsRoundFile(name)) {
            LoadRoundFile(name);
        }
        if (IsHistoryFile(name)) {
            std::vector<RoundRecord> history;
            Check(ReadHistory(name.substr(0, name.size() - 3) + "GLF", history) == 0,
                  name + " does not load");
        }
        if (name == "default.dft" || name == "Select.dft") {
            std::vector<std::string> fields;
            Check(ReadQuotedFields(ReadBytes(entry.path()), name == "Select.dft" ? 8 : 15,
                                   fields) == 0,
                  name + " does not hold its fields");
        }
    }
    LoadCourseList();
    LoadGolferList();
    LoadStrokeIndexes();
    Check(FileErrorFlag == 0, "a data file did not load");
    feed.checking = false;
    CourseTable = courses;
    GolferTable = golfers;
    RoundTable = rounds;
    CurrentSelection = selection;
    FileErrorFlag = flag;
    Check(place.Outside() == outside, "a file outside the data directory changed");
}

// ---- One run --------------------------------------------------------------------------------

RunResult Run(const std::function<bool(Step&)>& source, RandomInput* random,
              const SampleSize& database) {
    Place place;
    CopyDatabase(database, place.dataDir);
    const auto outside = place.Outside();
    StepFeed feed(source);
    RunResult result;
    // Runs inside RunTallyholm through the menu bar hook, so a failed check is thrown up through
    // the program to the handlers below. A replay has no RandomInput to say where bursts end, so
    // it does the full check at every visit and may fail earlier than the random run did.
    const auto atBar = [&] {
        ++result.barVisits;
        CheckAtBar(place.dataDir);
        const bool burstOver = random == nullptr || random->AtBar();
        if (burstOver) {
            ++result.fullChecks;
            CheckFiles(place, outside, feed);
        }
    };
    bool over = false;
    // Each pass is one start of the program, with a new machine and reset state but the same
    // directories and the same feed. The stream therefore runs on across starts, and a later start
    // reads the files an earlier one wrote.
    while (!over) {
        Machine machine(feed.console, place.Config());
        MachineScope scope(machine);
        ResetProgramState();
        MenuBarHook = atBar;
        ++result.sessions;
        try {
            RunTallyholm();
        } catch (const ProgramEnd&) {
            // Quit, or "Yes" to "Return to DOS?": the user starts the program again.
        } catch (const RunOver&) {
            // RunOver is an std::exception as well, so it must be caught before the general
            // handler, which would report the normal end of the stream as a failure.
            over = true;
        } catch (const std::exception& e) {
            result.failure = e.what();
            over = true;
        }
        // AtBar sets the count back to 0, so a count above 400 means that no bar visit came during
        // all those homing steps.
        if (random != nullptr && random->HomingSteps() > 400) {
            result.failure = "the program did not come back to the menu bar after 400 keys";
            over = true;
        }
    }
    // The hook refers to locals of this function and must not outlive them.
    MenuBarHook = nullptr;
    result.steps = feed.given;
    result.keys = static_cast<int64_t>(feed.given.size());
    result.clicks = feed.clicks;
    result.deepestWindow = feed.deepest;
    result.dialogs = feed.dialogs.size();
    // Done only when nothing has failed yet, so the first failure is the one reported. CheckAtBar
    // is left out here, since the stream may have stopped inside a dialog with windows open.
    if (result.failure.empty()) {
        // The last burst ends where it stands: the files as the program left them must hold.
        try {
            Machine machine(feed.console, place.Config());
            MachineScope scope(machine);
            feed.checking = false;
            CheckFiles(place, outside, feed);
        } catch (const std::exception& e) {
            result.failure = e.what();
        }
    }
    return result;
}

}  // namespace

// One RandomInput serves both ways: the feed draws steps from it, and Run tells it of each visit
// to the bar.
RunResult RandomRun(const RunOptions& options) {
    RandomInput random(options.seed, options.keys, options.burst);
    RunResult result = Run(
        [&](Step& step) {
            // Ends the stream when homing gets nowhere. The 401st homing step is still given; the
            // request after it is refused, which ends the run through RunOver.
            if (random.Homing() && random.HomingSteps() > 400) {
                return false;
            }
            return random.Next(step);
        },
        &random, options.database);
    if (result.failure.empty() && random.HomingSteps() > 400) {
        result.failure = "the program did not come back to the menu bar after 400 keys";
    }
    return result;
}

// Plays the steps from a fresh directory and database, so one replay does not depend on another.
// The limit on homing steps does not apply here, as there is no RandomInput.
RunResult Replay(const std::vector<Step>& steps, const SampleSize& database) {
    size_t next = 0;
    return Run(
        [&](Step& step) {
            if (next >= steps.size()) {
                return false;
            }
            step = steps[next++];
            return true;
        },
        nullptr, database);
}

// Cuts pieces out of the stream and keeps each cut that still fails in the same way. The failure
// must not be empty, or every replay that passes would count as a match. A stream that failed by
// not coming back to the bar comes back whole, because Replay does not report that failure.
std::vector<Step> Shrink(const RunResult& failed, const SampleSize& database, int replays) {
    // Only the first 40 characters are compared, so details further on may differ, such as what
    // was asked for at the end of the message about input during a check.
    const std::string kind = failed.failure.substr(0, 40);
    const auto fails = [&](const std::vector<Step>& steps) {
        --replays;
        return Replay(steps, database).failure.substr(0, 40) == kind;
    };
    std::vector<Step> steps = failed.steps;
    if (!fails(steps)) {
        return steps;  // it does not fail again alone: keep the whole stream
    }
    // The pieces halve each round: 8 steps are tried in pieces of 4, 2 and 1. If only the sixth
    // step matters, this leaves that one step after 7 replays, counting the first one above. When
    // the replays run out, the shortest stream found so far is returned.
    for (size_t chunk = steps.size() / 2; chunk > 0 && replays > 0; chunk /= 2) {
        for (size_t at = 0; at < steps.size() && replays > 0;) {
            std::vector<Step> fewer = steps;
            fewer.erase(
                fewer.begin() + static_cast<std::ptrdiff_t>(at),
                fewer.begin() + static_cast<std::ptrdiff_t>(std::min(at + chunk, steps.size())));
            // After a successful cut the position stays, because the steps behind the gap have
            // moved up into it; only a cut that is not kept moves on.
            if (fails(fewer)) {
                steps = std::move(fewer);
            } else {
                at += chunk;
            }
        }
    }
    return steps;
}

// Writes the steps as C++ statements that can be pasted into a test with a console object. A step
// with a delay of 20, ascii 13 and scan 28 becomes "console.Pause(20).Key(13, 28);".
std::string Script(const std::vector<Step>& steps) {
    std::ostringstream out;
    for (const Step& step : steps) {
        out << "console";
        if (step.delayMs > 0) {
            out << ".Pause(" << step.delayMs << ")";
        }
        const InputEvent& e = step.event;
        if (e.kind == InputEvent::Kind::MouseButton) {
            out << (e.button == 0 ? ".LeftClick(" : ".RightClick(") << e.row << ", " << e.col
                << ")";
        } else if (e.ascii == 0) {
            out << ".Extended(" << static_cast<int>(e.scan) << ")";
        } else {
            // The casts print the codes as numbers; a char-sized value would go out as a
            // character.
            out << ".Key(" << static_cast<int>(e.ascii) << ", " << static_cast<int>(e.scan) << ")";
        }
        out << ";\n";
    }
    return out.str();
}

}  // namespace tlh::hardening
