// Checking the rows of an import and writing what they add.
#include "shell/cli_import.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "data/dates.h"
#include "platform/dos.h"
#include "shell/cli_csv.h"
#include "shell/cli_formats.h"
#include "ui/strip.h"

namespace tlh {

namespace {

constexpr size_t kHoles = 18;
constexpr size_t kCounters = 6;
constexpr int kHighestScore = 99;     // the two-character score field of the round screen
constexpr int kHighestCounter = 999;  // the three-character counter field
constexpr int kHighestSlope = 999;
constexpr float kHighestRating = 99.9F;  // the course screen refuses more

// Past the largest list or round file (99 rounds of 101 bytes), to keep a file's old bytes.
constexpr size_t kMostDataFileBytes = 1 << 20;

// Where the stroke indexes of a courses row start, after the slope.
constexpr size_t kFirstStrokeIndexColumn = 22;
// Where the columns of a rounds row start.
constexpr size_t kFirstHoleColumn = 6;
// Place 24, after six leading columns and eighteen holes.
constexpr size_t kFirstCounterColumn = kFirstHoleColumn + kHoles;

std::string Trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(begin, text.find_last_not_of(' ') + 1 - begin));
}

// Letters a to z made capitals, as every stored name has them.
std::string Capitalised(std::string text) {
    for (char& c : text) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
    return text;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A whole number from low to high; an empty field is 0 where `emptyIsZero`.
bool Whole(std::string_view field, int low, int high, int& value, bool emptyIsZero = false) {
    // Blanks around the number are allowed, but a plus sign, a fraction or any trailing text is
    // refused, and so is a number too large for an int. `value` may be changed even on a refusal,
    // so callers use it only after true.
    const std::string text = Trimmed(field);
    if (text.empty()) {
        value = 0;
        return emptyIsZero && low <= 0;
    }
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && value >= low && value <= high;
}

// Puts the entry before the first one it comes before, as the screens store an entry; gives
// the place it took.
template <typename Record, typename Before>
size_t InsertSorted(std::vector<Record>& records, Record record, Before before) {
    const auto at = std::find_if(records.begin(), records.end(),
                                 [&](const Record& r) { return before(record, r); });
    const auto place = static_cast<size_t>(at - records.begin());
    records.insert(at, std::move(record));
    return place;
}

// Leaves out the golfer's name, as the rounds compared come from one golfer's file, and the
// `statisticsPresent` mark, which an import derives from the counters.
bool SameRound(const RoundRecord& a, const RoundRecord& b) {
    return a.course == b.course && a.date == b.date && a.holes == b.holes && a.nine == b.nine &&
           a.scores == b.scores && a.statistics == b.statistics;
}

// The golf of one import as it will be once every accepted row is in, and what was taken.
struct ImportState {
    // A working copy that grows row by row. Later rows are checked against it, so they see what
    // earlier rows added, and the caller's data stays unchanged.
    GolfData golf;
    // Held by reference, so the function has to outlive the state.
    const std::function<bool(const std::string&)>& fileThere;
    ImportPlan plan;
    std::map<std::string, int> addedAt;  // "course NAME", "golfer NAME", "file F" -> line
    std::set<std::string> newFiles;      // round-file fields of the golfers the import adds
    std::set<std::string> grownFiles;    // round-file fields that get rounds
    bool strokeIndexesChanged = false;   // golf.strokeIndexBytes is to be written
};

// A refusal is only noted. The other rows are still checked, so one run can report every row in
// trouble.
void Refuse(ImportState& state, const std::string& where, const std::string& why) {
    state.plan.refusals.push_back(where + ": " + why);
}

// Compares the stored form exactly, so `name` must already have been through NormaliseName.
int FindListed(const GolfData& golf, const std::string& name, bool course) {
    if (course) {
        const auto it = std::find_if(golf.courses.begin(), golf.courses.end(),
                                     [&](const CourseRecord& c) { return c.name == name; });
        return it == golf.courses.end() ? -1 : static_cast<int>(it - golf.courses.begin());
    }
    const auto it = std::find_if(golf.golfers.begin(), golf.golfers.end(),
                                 [&](const GolferRecord& g) { return g.name == name; });
    return it == golf.golfers.end() ? -1 : static_cast<int>(it - golf.golfers.begin());
}

// Why a name is taken already: listed before the import, or added by an earlier row.
std::string AlreadyThere(const std::map<std::string, int>& addedAt, const std::string& key,
                         const std::string& shown) {
    // The keys join the kind and the stored name, so a course and a golfer of the same name do not
    // collide. No key means the entry came from the data directory.
    const auto it = addedAt.find(key);
    return it == addedAt.end() ? shown + " is listed already"
                               : shown + " is on line " + std::to_string(it->second) + " already";
}

// The name of a new course or golfer: one the list can hold and does not hold yet.
std::string CheckNewName(const ImportState& state, const std::string& field, bool course,
                         std::string& name) {
    // This word also begins the key into `addedAt`, so it must match the prefixes that Take
    // writes.
    const std::string what = course ? "course" : "golfer";
    if (const std::string trouble = NameTrouble(field); !trouble.empty()) {
        return what + " name " + Quoted(field) + ": " + trouble;
    }
    // The answer need not be tested: NormaliseName refuses just what NameTrouble has ruled out
    // above.
    NormaliseName(field, name);
    if (FindListed(state.golf, name, course) >= 0) {
        return AlreadyThere(state.addedAt, what + " " + name, what + " " + NameText(name));
    }
    return "";
}

// Pars 3 to 5. A nine-hole course may leave holes 10 to 18 empty: they repeat holes 1 to 9,
// as the course screen stores them.
std::string CheckPars(const std::vector<std::string>& f, CourseRecord& course) {
    // The par of hole h is in column h + 1, so holes 10 to 18 are columns 11 to 19.
    const bool backEmpty = std::all_of(f.begin() + 11, f.begin() + 20,
                                       [](const auto& p) { return Trimmed(p).empty(); });
    for (size_t hole = 1; hole <= kHoles; ++hole) {
        // The holes are taken in rising order, so the par to repeat is already set: hole 10 takes
        // that of hole 1. If even one back par is given, all nine must be valid. An eighteen-hole
        // course gets no such allowance, and an empty par is refused below.
        if (course.holes == 9 && hole > 9 && backEmpty) {
            course.par[hole] = course.par[hole - 9];
            continue;
        }
        int par = 0;
        if (!Whole(f[hole + 1], 3, 5, par)) {
            return "par of hole " + std::to_string(hole) + " " + Quoted(f[hole + 1]) +
                   ": a par is 3, 4 or 5";
        }
        course.par[hole] = static_cast<int16_t>(par);
    }
    return "";
}

// A new course's stroke index: none when every column is empty (or the file has none), else
// each hole numbered 1 to 18 (1 to 9 on a nine-hole course), each number once. A nine-hole
// course may leave holes 10 to 18 empty: they repeat holes 1 to 9, as its pars do.
std::string CheckStrokeIndex(const std::vector<std::string>& f, const CourseRecord& course,
                             std::optional<StrokeIndex>& strokeIndex) {
    // Two results have to be told apart: an empty text with no value means that the course has no
    // stroke index, and an empty text with a value means a good one.
    strokeIndex.reset();
    // Rows of the shorter header end at column 21, and reading on would pass the end of the row.
    if (f.size() < kFirstStrokeIndexColumn + kHoles) {
        return "";
    }
    const auto first = f.begin() + static_cast<std::ptrdiff_t>(kFirstStrokeIndexColumn);
    const auto empty = [](const std::string& field) { return Trimmed(field).empty(); };
    if (std::all_of(first, first + kHoles, empty)) {
        return "";
    }
    const bool backEmpty = course.holes == 9 && std::all_of(first + 9, first + kHoles, empty);
    StrokeIndex numbers{};
    for (size_t hole = 1; hole <= kHoles; ++hole) {
        if (backEmpty && hole > 9) {
            numbers[hole] = numbers[hole - 9];
            continue;
        }
        const std::string& field = f[kFirstStrokeIndexColumn + hole - 1];
        int number = 0;
        // The range is the number of holes. A nine-hole course that does fill in its back nine
        // needs 1 to 9 there too.
        if (!Whole(field, 1, course.holes, number)) {
            return "stroke index of hole " + std::to_string(hole) + " " + Quoted(field) +
                   ": a number from 1 to " + std::to_string(course.holes) + " is needed";
        }
        numbers[hole] = static_cast<int16_t>(number);
    }
    // The loop has checked each number by itself; this looks at them together. On a nine-hole
    // course 3 on hole 1 needs 3 on hole 10 as well.
    if (!IsStrokeIndexFor(numbers, course.holes)) {
        return course.holes == 9 ? "stroke index: each number 1 to 9 once, holes 10 to 18 as 1 to 9"
                                 : "stroke index: each number 1 to 18 once";
    }
    strokeIndex = numbers;
    return "";
}

std::string CheckCourse(const ImportState& state, const std::vector<std::string>& f,
                        CourseRecord& course, std::optional<StrokeIndex>& strokeIndex) {
    // The checks stop at the first trouble, so a row is refused for one reason. The number of
    // holes has to be set before the pars and stroke indexes are checked, as both depend on it.
    if (std::string trouble = CheckNewName(state, f[0], true, course.name); !trouble.empty()) {
        return trouble;
    }
    int holes = 0;
    // The range alone would let 12 through, hence the second test.
    if (!Whole(f[1], 9, 18, holes) || (holes != 9 && holes != 18)) {
        return "holes " + Quoted(f[1]) + ": a course has 9 or 18 holes";
    }
    course.holes = static_cast<int16_t>(holes);
    if (std::string trouble = CheckPars(f, course); !trouble.empty()) {
        return trouble;
    }
    // An empty rating is 0. The limit is single precision like the parsed value, so "99.9"
    // compares equal to it and is accepted.
    if (!ParseRating(f[20], course.rating) || course.rating < 0.0F ||
        course.rating > kHighestRating) {
        return "rating " + Quoted(f[20]) + ": a number from 0 to 99.9 is needed";
    }
    int slope = 0;
    if (!Whole(f[21], 0, kHighestSlope, slope, true)) {
        return "slope " + Quoted(f[21]) + ": a whole number from 0 to 999 is needed";
    }
    course.slope = static_cast<int16_t>(slope);
    if (std::string trouble = CheckStrokeIndex(f, course, strokeIndex); !trouble.empty()) {
        return trouble;
    }
    // Tested against the list before this course is in it: with 63 courses one more fits, with 64
    // none does. Courses added by earlier rows count.
    return state.golf.courses.size() >= static_cast<size_t>(kMaxCourses)
               ? "the course list would pass its limit of 64 courses"
               : "";
}

// The round-file name: a base name of 1 to 8 letters, digits or blanks, ".GLF" optional.
std::string CheckGolfer(const ImportState& state, const std::vector<std::string>& f,
                        GolferRecord& golfer) {
    if (std::string trouble = CheckNewName(state, f[0], false, golfer.name); !trouble.empty()) {
        return trouble;
    }
    // "ann.glf" becomes "ANN.GLF", then "ANN", and then is filled to eight characters, giving the
    // stored field "ANN     .GLF". A field copied in its stored form comes to the same, as the
    // blanks before the extension are trimmed again.
    std::string base = Capitalised(Trimmed(f[1]));
    if (base.ends_with(".GLF")) {
        base = Trimmed(base.substr(0, base.size() - 4));
    }
    // Measured before FitText, after which the length no longer tells whether the name was too
    // long.
    const bool fits = base.size() <= static_cast<size_t>(kBaseNameWidth);
    FitText(base, kBaseNameWidth);
    golfer.fileName = base + ".GLF";
    if (!fits || !IsRoundFileName(golfer.fileName)) {
        return "round file " + Quoted(f[1]) +
               ": 1 to 8 letters, digits or blanks are needed, and .GLF";
    }
    const std::string shown = RoundFileText(golfer.fileName);
    // Names are compared as they stand on disk, since two different fields may come to one file.
    for (const GolferRecord& listed : state.golf.golfers) {
        if (RoundFileText(listed.fileName) == shown) {
            return AlreadyThere(state.addedAt, "file " + golfer.fileName, "round file " + shown);
        }
    }
    // A new golfer's round file is written whole, so taking this name would replace the rounds in
    // a file no listed golfer owns. The list is searched first because a name in use there
    // deserves the more exact message.
    if (state.fileThere(golfer.fileName)) {
        return "round file " + shown + " is in the data directory already, though no golfer has it";
    }
    return state.golf.golfers.size() >= static_cast<size_t>(kMaxGolfers)
               ? "the golfer list would pass its limit of 96 golfers"
               : "";
}

std::string CheckRoundDate(const std::vector<std::string>& f, RoundRecord& round) {
    const std::string stored = Trimmed(f[2]);
    const std::string iso = Trimmed(f[3]);
    if (stored.empty() && iso.empty()) {
        return "the round has no date";
    }
    // The conversions serve here as validity tests: an empty result means that the text is no
    // date.
    if (!stored.empty() && IsoDate(stored).empty()) {
        return "date " + Quoted(f[2]) + ": a date yy-mm-dd is needed";
    }
    if (!iso.empty() && StoredDate(iso).empty()) {
        return "iso_date " + Quoted(f[3]) + ": a date yyyy-mm-dd from 1980 to 2079 is needed";
    }
    // The two are compared in the stored form: 1999-07-04 becomes 99-07-04 and agrees with that
    // date.
    if (!stored.empty() && !iso.empty() && StoredDate(iso) != stored) {
        return "date " + Quoted(f[2]) + " and iso_date " + Quoted(f[3]) + " differ";
    }
    round.date = stored.empty() ? StoredDate(iso) : stored;
    return "";
}

// Eighteen holes are "N"; nine are "F" (holes 1 to 9) or "B" (10 to 18). A played hole holds
// 1 to 99 strokes, one not played 0 (or nothing).
std::string CheckScores(const std::vector<std::string>& f, RoundRecord& round) {
    int holes = 0;
    if (!Whole(f[4], 9, 18, holes) || (holes != 9 && holes != 18)) {
        return "holes " + Quoted(f[4]) + ": a round has 9 or 18 holes";
    }
    round.holes = static_cast<int16_t>(holes);
    std::string nine = Capitalised(Trimmed(f[5]));
    // An empty `nine` is enough for eighteen holes but not for nine, where it must say which half
    // was played. "F" with eighteen holes fails the first test and is refused by the second.
    if (holes == 18 && (nine.empty() || nine == "N")) {
        nine = "N";
    } else if (holes != 9 || (nine != "F" && nine != "B")) {
        return "nine " + Quoted(f[5]) + ": N for eighteen holes, F or B for a front or back nine";
    }
    round.nine = nine;
    for (size_t hole = 1; hole <= kHoles; ++hole) {
        // For "F" hole 3 gives true == true, played. For "B" hole 3 gives false == true, not
        // played, and hole 12 gives false == false, played.
        const bool played = nine == "N" || (nine == "F") == (hole <= 9);
        int score = 0;
        const std::string& field = f[kFirstHoleColumn + hole - 1];
        // A hole not played has the range 0 to 0, and an empty field counts as 0 only there. A
        // played hole left empty is refused.
        if (!Whole(field, played ? 1 : 0, played ? kHighestScore : 0, score, !played)) {
            return "hole " + std::to_string(hole) + " " + Quoted(field) +
                   (played ? ": a score from 1 to 99 is needed" : ": the hole is not played");
        }
        round.scores[hole] = static_cast<int16_t>(score);
    }
    return "";
}

// Golfer and course must both be in the working lists, which include those this import has added.
// `golfer` is a place in the list and holds only until another golfer is inserted; Take uses it at
// once.
std::string CheckRound(const ImportState& state, const std::vector<std::string>& f,
                       RoundRecord& round, size_t& golfer) {
    std::string name;
    if (!NormaliseName(f[0], name) || FindListed(state.golf, name, false) < 0) {
        return "no golfer " + Quoted(Trimmed(f[0])) + " is listed";
    }
    golfer = static_cast<size_t>(FindListed(state.golf, name, false));
    // Copied now, because `name` is used again for the course.
    round.golfer = name;
    if (!NormaliseName(f[1], name) || FindListed(state.golf, name, true) < 0) {
        return "no course " + Quoted(Trimmed(f[1])) + " is listed";
    }
    round.course = name;
    if (std::string trouble = CheckRoundDate(f, round); !trouble.empty()) {
        return trouble;
    }
    if (std::string trouble = CheckScores(f, round); !trouble.empty()) {
        return trouble;
    }
    // A nine-hole round may have counters up to 1998, twice the limit of 999 for eighteen holes.
    const int highest = round.holes == 9 ? 2 * kHighestCounter : kHighestCounter;
    for (size_t counter = 1; counter <= kCounters; ++counter) {
        int value = 0;
        const std::string& field = f[kFirstCounterColumn + counter - 1];
        if (!Whole(field, 0, highest, value, true)) {
            return "counter " + std::to_string(counter) + " " + Quoted(field) +
                   ": a whole number from 0 to " + std::to_string(highest) + " is needed";
        }
        round.statistics[counter] = static_cast<int16_t>(value);
        // One counter other than 0 sets the mark, and later zeros leave it set. With none, the
        // record keeps the value it started with.
        round.statisticsPresent = value != 0 ? int16_t{1} : round.statisticsPresent;
    }
    const std::vector<RoundRecord>& rounds = state.golf.rounds[golfer];
    // A shared file is written from the list of the first golfer who has it, so a round added to a
    // later golfer's list would never reach the disk.
    if (SharesRoundFile(state.golf, golfer)) {
        return "golfer " + NameText(round.golfer) + " shares a round file with another golfer";
    }
    // Rounds accepted earlier in this import are in the list too, so the second of two equal rows
    // is refused, and importing an export again adds no round twice.
    if (std::any_of(rounds.begin(), rounds.end(),
                    [&](const RoundRecord& r) { return SameRound(r, round); })) {
        return "the same round is stored already";
    }
    return rounds.size() >= static_cast<size_t>(kMaxRounds)
               ? "golfer " + NameText(round.golfer) + " would pass the limit of 99 rounds"
               : "";
}

// A new course's line of Course.hcp: its stroke index, or none, so that a line left from a
// course of that name deleted before does not pass to the new one.
void TakeStrokeIndex(ImportState& state, const std::string& name,
                     const std::optional<StrokeIndex>& strokeIndex) {
    std::string& bytes = state.golf.strokeIndexBytes;
    const std::string updated =
        strokeIndex ? StrokeIndexFileWith(bytes, CourseStrokeIndex{name, *strokeIndex})
                    : StrokeIndexFileWithout(bytes, name);
    // Without a stroke index the file is to be written only if a line was really removed. This
    // keeps an import of plain courses from touching Course.hcp.
    if (strokeIndex || updated != bytes) {
        bytes = updated;
        state.strokeIndexesChanged = true;
    }
}

void Take(ImportState& state, CsvKind kind, const std::vector<std::string>& fields, int line,
          const std::string& where) {
    std::string trouble;
    if (kind == CsvKind::Courses) {
        CourseRecord course;
        std::optional<StrokeIndex> strokeIndex;
        if (trouble = CheckCourse(state, fields, course, strokeIndex); trouble.empty()) {
            TakeStrokeIndex(state, course.name, strokeIndex);
            state.addedAt["course " + course.name] = line;
            InsertSorted(
                state.golf.courses, course,
                [](const CourseRecord& a, const CourseRecord& b) { return a.name < b.name; });
            ++state.plan.courses;
        }
    } else if (kind == CsvKind::Golfers) {
        GolferRecord golfer;
        if (trouble = CheckGolfer(state, fields, golfer); trouble.empty()) {
            state.addedAt["golfer " + golfer.name] = line;
            state.addedAt["file " + golfer.fileName] = line;
            state.newFiles.insert(golfer.fileName);
            const size_t at = InsertSorted(
                state.golf.golfers, golfer,
                [](const GolferRecord& a, const GolferRecord& b) { return a.name < b.name; });
            state.golf.rounds.insert(state.golf.rounds.begin() + static_cast<std::ptrdiff_t>(at),
                                     std::vector<RoundRecord>{});
            ++state.plan.golfers;
        }
    } else {
        RoundRecord round;
        size_t golfer = 0;
        if (trouble = CheckRound(state, fields, round, golfer); trouble.empty()) {
            state.grownFiles.insert(state.golf.golfers[golfer].fileName);
            InsertSorted(state.golf.rounds[golfer], round, PlayedBefore);
            ++state.plan.rounds;
        }
    }
    if (!trouble.empty()) {
        Refuse(state, where, trouble);
    }
}

void CheckFile(ImportState& state, const ImportFile& file, CsvKind kind,
               const std::vector<CsvRow>& rows) {
    // PlanImport passes on only files with a header row, so `front` exists. A file with nothing
    // but a header adds nothing and is no error.
    const size_t columns = rows.front().fields.size();
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        const std::string where = file.name + " line " + std::to_string(row.line);
        // The checks read fields by fixed place. Holding each row to the width of its recognised
        // header keeps those places within the row.
        if (row.fields.size() != columns) {
            Refuse(state, where,
                   std::to_string(row.fields.size()) + " fields where the header has " +
                       std::to_string(columns));
            continue;
        }
        Take(state, kind, row.fields, row.line, where);
    }
}

template <typename Record, typename Encode>
std::string Encoded(const std::vector<Record>& records, Encode encode) {
    std::string bytes;
    for (const Record& record : records) {
        bytes += encode(record);
    }
    return bytes;
}

// The order of the list is the order of writing: courses, stroke indexes, round files, and the
// golfer list last. A golfer is thus listed on disk only once the round file is there.
void PlanWrites(ImportState& state) {
    if (state.plan.courses > 0) {
        state.plan.writes.push_back(
            {kCourseListFile, Encoded(state.golf.courses, EncodeCourseRecord)});
    }
    if (state.strokeIndexesChanged) {
        state.plan.writes.push_back({kStrokeIndexFile, state.golf.strokeIndexBytes});
    }
    // The first pass takes the files of new golfers, even without rounds, which gives an empty
    // file. The second takes older files that got rounds. A new file with rounds is written once,
    // in the first pass, because the second wants files that are not new.
    for (bool wantNew : {true, false}) {
        for (size_t g = 0; g < state.golf.golfers.size(); ++g) {
            const std::string& file = state.golf.golfers[g].fileName;
            if (state.newFiles.contains(file) == wantNew &&
                (wantNew || state.grownFiles.contains(file)) && !SharesRoundFile(state.golf, g)) {
                state.plan.writes.push_back(
                    {file, Encoded(state.golf.rounds[g], EncodeRoundRecord)});
            }
        }
    }
    if (state.plan.golfers > 0) {
        state.plan.writes.push_back(
            {kGolferListFile, Encoded(state.golf.golfers, EncodeGolferRecord)});
    }
}

// What was written so far, with the bytes each file held before (none: it was new).
struct Written {
    std::string file;
    std::optional<std::string> old;
};

std::string Shown(const std::string& file) {
    // Planned writes carry the padded round-file field, which is turned into its disk name for
    // messages. The other files are named as they are.
    return file.ends_with(".GLF") ? RoundFileText(file) : file;
}

// Gives each written file its old bytes back, newest first; false when one could not be.
bool PutBack(const std::vector<Written>& written, std::string& error) {
    // One failure does not end the loop: the remaining files still get their old bytes back, and
    // `error` gains a note for each that did not.
    bool whole = true;
    for (auto it = written.rbegin(); it != written.rend(); ++it) {
        // A file that was not there before is deleted, not emptied, so that the directory is again
        // as it was.
        const int16_t code = it->old ? WriteWholeFile(it->file, *it->old) : DeleteFile(it->file);
        if (code != 0) {
            error +=
                "; " + Shown(it->file) + " keeps the imported data (" + ErrorCodeText(code) + ")";
            whole = false;
        }
    }
    return whole;
}

}  // namespace

ImportPlan PlanImport(const GolfData& data, const std::vector<ImportFile>& files,
                      const std::function<bool(const std::string&)>& fileThere) {
    // `golf` is copied from `data` here. The last member is not listed and keeps its own false.
    ImportState state{data, fileThere, {}, {}, {}, {}};
    std::vector<std::pair<CsvKind, size_t>> order;
    std::vector<std::vector<CsvRow>> parsed(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        std::string error;
        std::optional<CsvKind> kind;
        if (!ParseCsv(files[i].bytes, parsed[i], error)) {
            // `kind` is set inside the condition, and only for a file with at least one row. A
            // refused file is left out of `order`, and the others are still checked.
            Refuse(state, files[i].name, error);
        } else if (parsed[i].empty() || !(kind = KindOfHeader(parsed[i].front().fields))) {
            Refuse(state, files[i].name,
                   "the first line is no header of courses.csv, golfers.csv or rounds.csv");
        } else {
            order.emplace_back(*kind, i);
        }
    }
    // The order of CsvKind puts courses and golfers before rounds, so a round may name a course or
    // golfer of the same import whichever file was given first. The sort is stable: files of one
    // kind keep the order they were given in.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [kind, i] : order) {
        CheckFile(state, files[i], kind, parsed[i]);
    }
    // The writes are planned even when rows were refused. The plan then holds both, with only the
    // accepted rows in the writes.
    PlanWrites(state);
    return state.plan;
}

// Writes all the files or tries to undo those already written. Old contents are held in memory, so
// the way back lasts only as long as this call.
bool ApplyImport(const std::vector<PlannedWrite>& writes, std::string& error) {
    error.clear();
    std::vector<Written> written;
    for (const PlannedWrite& write : writes) {
        std::string old;
        const int16_t readCode = ReadWholeFile(write.file, old, kMostDataFileBytes);
        // A missing file is no failure, as new round files are expected to be missing. Any other
        // read error stops this file from being written, because its old bytes could not be given
        // back.
        int16_t code = readCode == ErrorCode::FileNotFound ? int16_t{0} : readCode;
        if (code == 0) {
            code = WriteWholeFile(write.file, write.bytes);
        }
        if (code != 0) {
            std::string failed = Shown(write.file) + ": " + ErrorCodeText(code);
            // PutBack runs before either text is built, so the notes it adds to `failed` are part
            // of the message. Which opening is used depends on whether every earlier file was
            // restored.
            error = PutBack(written, failed) ? "nothing was imported: " + failed
                                             : "the import stopped part way: " + failed;
            return false;
        }
        // Noted only after the write succeeded. An empty `old` marks a file that was new, which
        // PutBack deletes; a file that was there but held nothing keeps an empty text instead.
        written.push_back({write.file, readCode == 0 ? std::optional(old) : std::nullopt});
    }
    return true;
}

}  // namespace tlh
