// Checking the rows of an import and writing what they add.
#include "cli/cli_import.h"

#include "cli/cli_import_state.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "cli/cli_csv.h"
#include "cli/cli_formats.h"
#include "data/checks.h"
#include "data/dates.h"
#include "data/history.h"
#include "data/rounds.h"
#include "data/rules.h"
#include "platform/change.h"
#include "platform/cp437.h"
#include "platform/error_codes.h"
#include "platform/strip.h"

namespace tlh {

namespace importing {

// The longest row the import takes: many times the longest an export writes (a rounds header
// with six counter names, some 350 bytes), for the blanks a hand edit may put around fields.
constexpr size_t kLongestRow = 4096;

// Where the stroke indexes of a courses row start, after the slope.
constexpr size_t kFirstStrokeIndexColumn = 22;
// Where the columns of a rounds row start.
constexpr size_t kFirstHoleColumn = 6;
constexpr size_t kFirstCounterColumn = kFirstHoleColumn + kHoles;
constexpr size_t kKeptField = kFirstCounterColumn + kCounters;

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

// The field's whole number; an empty field is 0 where `emptyIsZero`. The rules of data/checks.h
// say which numbers a field takes.
bool Whole(std::string_view field, int& value, bool emptyIsZero = false) {
    const std::string text = Trimmed(field);
    if (text.empty()) {
        value = 0;
        return emptyIsZero;
    }
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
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

std::string RoundKey(RoundRecord round) {
    round.golfer.clear();
    round.statisticsPresent = 0;
    return EncodeRoundRecord(round);
}

// The import works on each golfer's whole record, history and round file together, and writes
// the newest 99 rounds of a golfer who gets rounds to the round file and the older ones to the
// history: a round file never refuses an import for lack of room.
void TakeWholeRecords(ImportState& state) {
    for (size_t g = 0; g < state.golf.golfers.size(); ++g) {
        if (!state.golf.history[g].empty()) {
            state.historyFiles.insert(state.golf.golfers[g].fileName);
        }
        state.golf.rounds[g] = WholeRecord(state.golf, g);
        state.golf.history[g].clear();
        if (state.before == nullptr) {
            std::set<std::string>& stored = state.storedRounds[state.golf.golfers[g].name];
            for (const RoundRecord& round : state.golf.rounds[g]) {
                stored.insert(RoundKey(round));
            }
        }
    }
}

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
    const auto it = addedAt.find(key);
    return it == addedAt.end() ? shown + " is listed already"
                               : shown + " is on line " + std::to_string(it->second) + " already";
}

// The name of a new course or golfer: one the list can hold and does not hold yet.
std::string CheckNewName(const ImportState& state, const std::string& field, bool course,
                         std::string& name) {
    const std::string what = course ? "course" : "golfer";
    if (const std::string trouble = NameTrouble(field); !trouble.empty()) {
        return what + " name " + Quoted(field) + ": " + trouble;
    }
    NormaliseName(field, name);
    if (FindListed(state.golf, name, course) >= 0) {
        return AlreadyThere(state.addedAt, what + " " + name, what + " " + NameText(name));
    }
    return "";
}

// Pars 3 to 5. A nine-hole course may leave holes 10 to 18 empty: they repeat holes 1 to 9,
// as the course screen stores them.
std::string CheckPars(const std::vector<std::string>& f, CourseRecord& course) {
    const bool backEmpty = std::all_of(f.begin() + 11, f.begin() + 20,
                                       [](const auto& p) { return Trimmed(p).empty(); });
    for (size_t hole = 1; hole <= kHoles; ++hole) {
        if (course.holes == 9 && hole > 9 && backEmpty) {
            course.par[hole] = course.par[hole - 9];
            continue;
        }
        int par = 0;
        if (!Whole(f[hole + 1], par) || !StorablePar(par)) {
            return "par of hole " + std::to_string(hole) + " " + Quoted(f[hole + 1]) + ": " +
                   std::string(kParNeed);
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
    strokeIndex.reset();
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
        if (!Whole(field, number) || number < 1 || number > course.holes) {
            return "stroke index of hole " + std::to_string(hole) + " " + Quoted(field) +
                   ": a number from 1 to " + std::to_string(course.holes) + " is needed";
        }
        numbers[hole] = static_cast<int16_t>(number);
    }
    if (!IsStrokeIndexFor(numbers, course.holes)) {
        return course.holes == 9 ? "stroke index: each number 1 to 9 once, holes 10 to 18 as 1 to 9"
                                 : "stroke index: each number 1 to 18 once";
    }
    strokeIndex = numbers;
    return "";
}

std::string CheckCourse(const ImportState& state, const std::vector<std::string>& f,
                        CourseRecord& course, std::optional<StrokeIndex>& strokeIndex) {
    if (std::string trouble = CheckNewName(state, f[0], true, course.name); !trouble.empty()) {
        return trouble;
    }
    int holes = 0;
    if (!Whole(f[1], holes) || !StorableHoles(holes)) {
        return "holes " + Quoted(f[1]) + ": " + std::string(kCourseHolesNeed);
    }
    course.holes = static_cast<int16_t>(holes);
    if (std::string trouble = CheckPars(f, course); !trouble.empty()) {
        return trouble;
    }
    if (!ParseRating(f[20], course.rating) || !StorableRating(course.rating)) {
        return "rating " + Quoted(f[20]) + ": " + std::string(kRatingNeed);
    }
    int slope = 0;
    if (!Whole(f[21], slope, true) || !StorableSlope(slope)) {
        return "slope " + Quoted(f[21]) + ": " + std::string(kSlopeNeed);
    }
    course.slope = static_cast<int16_t>(slope);
    if (std::string trouble = CheckStrokeIndex(f, course, strokeIndex); !trouble.empty()) {
        return trouble;
    }
    return state.golf.courses.size() >= static_cast<size_t>(kMaxCourses)
               ? "the course list would pass its limit of " + std::to_string(kMaxCourses) +
                     " courses"
               : "";
}

std::vector<RoundRecord> KeptRecord(const ImportState& state, const std::string& name);

// The round-file name: a base name of 1 to 8 letters, digits or blanks, ".GLF" optional.
std::string CheckGolfer(const ImportState& state, const std::vector<std::string>& f,
                        GolferRecord& golfer) {
    if (std::string trouble = CheckNewName(state, f[0], false, golfer.name); !trouble.empty()) {
        return trouble;
    }
    std::string base = Capitalised(Trimmed(f[1]));
    if (base.ends_with(".GLF")) {
        base = Trimmed(base.substr(0, base.size() - 4));
    }
    const bool fits = base.size() <= static_cast<size_t>(kBaseNameWidth);
    FitText(base, kBaseNameWidth);
    golfer.fileName = base + ".GLF";
    if (!fits || !IsRoundFileName(golfer.fileName)) {
        return "round file " + Quoted(f[1]) + ": " + std::string(kRoundFileNeed);
    }
    // Golfers of the rows may share a round file, as a list carried over from DOS or edited by
    // hand may have them (the rounds are then the first golfer's of the list, as export
    // writes them); the round file of a golfer listed before the import stays his own. Of a
    // replacing import, neither may bring rounds kept from before: the first of the list, who
    // may be either, would have his rounds written over by the other's.
    const std::string shown = RoundFileText(golfer.fileName);
    bool shared = false;
    for (size_t g = 0; g < state.golf.golfers.size(); ++g) {
        const GolferRecord& listed = state.golf.golfers[g];
        if (RoundFileText(listed.fileName) != shown) {
            continue;
        }
        if (!state.newFiles.contains(listed.fileName)) {
            return AlreadyThere(state.addedAt, "file " + golfer.fileName, "round file " + shown);
        }
        if (!state.golf.rounds[g].empty() || !KeptRecord(state, golfer.name).empty()) {
            return AlreadyThere(state.addedAt, "file " + golfer.fileName, "round file " + shown) +
                   "; golfers who share one that holds rounds are taken with rounds.csv";
        }
        shared = true;
    }
    for (const std::string& file : {golfer.fileName, HistoryFileOf(golfer.fileName)}) {
        if (!shared && state.fileThere(file)) {
            return (file == golfer.fileName ? "round file " : "history file ") +
                   RoundFileText(file) +
                   " is in the data directory already, though no golfer has it";
        }
    }
    return state.golf.golfers.size() >= static_cast<size_t>(kMaxGolfers)
               ? "the golfer list would pass its limit of " + std::to_string(kMaxGolfers) +
                     " golfers"
               : "";
}

std::string CheckRoundDate(const std::vector<std::string>& f, RoundRecord& round) {
    const std::string stored = Trimmed(f[2]);
    const std::string iso = Trimmed(f[3]);
    if (stored.empty() && iso.empty()) {
        return "the round has no date";
    }
    // The round screen takes any eight digits and dashes, a day the calendar lacks included
    // (26-02-30); such a date has no iso_date in an export.
    if (!stored.empty() && !StorableDate(stored)) {
        return "date " + Quoted(f[2]) + ": " + std::string(kStoredDateNeed);
    }
    if (!iso.empty() && StoredDate(iso).empty()) {
        return "iso_date " + Quoted(f[3]) + ": a date yyyy-mm-dd from 1980 to 2079 is needed";
    }
    if (!stored.empty() && !iso.empty() && StoredDate(iso) != stored) {
        return "date " + Quoted(f[2]) + " and iso_date " + Quoted(f[3]) + " differ";
    }
    round.date = stored.empty() ? StoredDate(iso) : stored;
    return "";
}

// Eighteen holes are "N"; nine are "F" (holes 1 to 9) or "B" (10 to 18). A played hole holds
// 0 to 99 strokes (the round screens can leave a 0), one not played 0 (or nothing).
std::string CheckScores(const std::vector<std::string>& f, RoundRecord& round) {
    int holes = 0;
    if (!Whole(f[4], holes) || !StorableHoles(holes)) {
        return "holes " + Quoted(f[4]) + ": " + std::string(kRoundHolesNeed);
    }
    round.holes = static_cast<int16_t>(holes);
    std::string nine = Capitalised(Trimmed(f[5]));
    if (holes == kHoles && nine.empty()) {
        nine = "N";  // an eighteen may leave its nine empty
    }
    if (!StorableNine(holes, nine)) {
        return "nine " + Quoted(f[5]) + ": " + std::string(kNineNeed);
    }
    round.nine = nine;
    for (size_t hole = 1; hole <= kHoles; ++hole) {
        const bool played = NinePlays(nine, static_cast<int>(hole));
        int score = 0;
        const std::string& field = f[kFirstHoleColumn + hole - 1];
        if (!Whole(field, score, !played) || !StorableScore(score, played)) {
            return "hole " + std::to_string(hole) + " " + Quoted(field) + ": " +
                   std::string(played ? kScoreNeed : kUnplayedScoreNeed);
        }
        round.scores[hole] = static_cast<int16_t>(score);
    }
    return "";
}

std::string CheckRound(const ImportState& state, const std::vector<std::string>& f,
                       RoundRecord& round, size_t& golfer) {
    std::string name;
    if (!NormaliseName(f[0], name) || FindListed(state.golf, name, false) < 0) {
        return "no golfer " + Quoted(Trimmed(f[0])) + " is listed";
    }
    golfer = static_cast<size_t>(FindListed(state.golf, name, false));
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
    for (size_t counter = 1; counter <= kCounters; ++counter) {
        int value = 0;
        const std::string& field = f[kFirstCounterColumn + counter - 1];
        if (!Whole(field, value, true) || !StorableCounter(value, round.holes)) {
            return "counter " + std::to_string(counter) + " " + Quoted(field) + ": " +
                   CounterNeed(round.holes);
        }
        round.statistics[counter] = static_cast<int16_t>(value);
        round.statisticsPresent = value != 0 ? int16_t{1} : round.statisticsPresent;
    }
    if (SharesRoundFile(state.golf, golfer)) {
        return "golfer " + NameText(round.golfer) + " shares a round file with another golfer";
    }
    // A round file may hold the same round twice, and so may the rows; a row equal to a round
    // stored before the import is refused, so that the same file is not added twice. A
    // replacing import takes the whole record as the rows give it: nothing is stored there.
    if (const auto stored = state.storedRounds.find(round.golfer);
        stored != state.storedRounds.end() && stored->second.contains(RoundKey(round))) {
        return "the same round is stored already";
    }
    return "";
}

// Where a row of the kept column puts its round, checked against the golfer's rows before it:
// the history holds only rounds no newer than every round of the round file, and the round
// file at most 99. A row that breaks that is refused, so that what the import writes is what
// the rows say or nothing.
std::string CheckKept(ImportState& state, const std::string& field, const RoundRecord& round,
                      int line, bool& inHistory) {
    const std::string word = Lower(Trimmed(field));
    if (word != kKeptInRoundFile && word != kKeptInHistory) {
        return "kept " + Quoted(field) + ": \"" + std::string(kKeptInRoundFile) + "\" or \"" +
               std::string(kKeptInHistory) + "\"";
    }
    inHistory = word == kKeptInHistory;
    KeptRows& rows = state.keptRows[round.golfer];
    if (inHistory && rows.roundFileRounds > 0 && PlayedBefore(rows.oldestInRoundFile, round)) {
        return "a round of the history newer than the round file's round on line " +
               std::to_string(rows.oldestLine);
    }
    if (!inHistory && !rows.history.empty() && PlayedBefore(round, rows.newestInHistory)) {
        return "a round of the round file older than the history's round on line " +
               std::to_string(rows.newestLine);
    }
    if (!inHistory && rows.roundFileRounds >= static_cast<size_t>(kMaxRounds)) {
        return "more than the " + std::to_string(kMaxRounds) + " rounds a round file holds";
    }
    if (inHistory && (rows.history.empty() || !PlayedBefore(round, rows.newestInHistory))) {
        rows.newestInHistory = round;
        rows.newestLine = line;
    }
    if (!inHistory && (rows.roundFileRounds == 0 || PlayedBefore(round, rows.oldestInRoundFile))) {
        rows.oldestInRoundFile = round;
        rows.oldestLine = line;
    }
    return "";
}

// A new course's line of Course.hcp: its stroke index, or none, so that a line left from a
// course of that name deleted before does not pass to the new one. Why the row is refused:
// a Course.hcp that could not be read is not written over (its lines would be lost), so a
// stroke index cannot be added to it; one passing the most the program reads would make the
// file unreadable. A course without a stroke index leaves an unreadable file alone.
std::string TakeStrokeIndex(ImportState& state, const std::string& name,
                            const std::optional<StrokeIndex>& strokeIndex) {
    const std::string& trouble = state.golf.strokeIndexTrouble;
    if (!trouble.empty()) {
        return strokeIndex ? "the stroke index cannot be added: " + trouble : "";
    }
    std::string& bytes = state.golf.strokeIndexBytes;
    const std::string updated =
        strokeIndex ? StrokeIndexFileWith(bytes, CourseStrokeIndex{name, *strokeIndex})
                    : StrokeIndexFileWithout(bytes, name);
    if (updated.size() > kStrokeIndexFileBytes) {
        return "the stroke index would make " + std::string(kStrokeIndexFile) +
               " longer than the " + std::to_string(kStrokeIndexFileBytes / 1024) +
               " KiB the program reads";
    }
    if (strokeIndex || updated != bytes) {
        bytes = updated;
        state.strokeIndexesChanged = true;
    }
    return "";
}

// The place of a golfer of that name in the list before a replacing import, or -1.
int BeforeAt(const ImportState& state, const std::string& name) {
    return state.before == nullptr ? -1 : FindListed(*state.before, name, false);
}

// The rounds a golfer of the golfers' rows starts with: none for a golfer the import adds, or
// when rounds.csv replaces every record; else the whole record he had (none when he shared
// another golfer's round file, whose rounds are that golfer's).
std::vector<RoundRecord> KeptRecord(const ImportState& state, const std::string& name) {
    const int at = BeforeAt(state, name);
    if (at < 0 || state.given.contains(CsvKind::Rounds) ||
        SharesRoundFile(*state.before, static_cast<size_t>(at))) {
        return {};
    }
    return WholeRecord(*state.before, static_cast<size_t>(at));
}

void Take(ImportState& state, CsvKind kind, const std::vector<std::string>& fields, int line,
          const std::string& where) {
    std::string trouble;
    if (kind == CsvKind::Courses) {
        CourseRecord course;
        std::optional<StrokeIndex> strokeIndex;
        if (trouble = CheckCourse(state, fields, course, strokeIndex); trouble.empty()) {
            trouble = TakeStrokeIndex(state, course.name, strokeIndex);
        }
        if (trouble.empty()) {
            state.addedAt["course " + course.name] = line;
            state.strokeIndexOf[course.name] = strokeIndex;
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
                                     KeptRecord(state, golfer.name));
            state.golf.history.insert(state.golf.history.begin() + static_cast<std::ptrdiff_t>(at),
                                      std::vector<RoundRecord>{});
            ++state.plan.golfers;
        }
    } else {
        RoundRecord round;
        size_t golfer = 0;
        bool inHistory = false;
        if (trouble = CheckRound(state, fields, round, golfer);
            trouble.empty() && fields.size() > kKeptField) {
            trouble = CheckKept(state, fields[kKeptField], round, line, inHistory);
        }
        if (trouble.empty()) {
            // Put into the calendar order with the rest of the record once every row is in.
            state.grownFiles.insert(state.golf.golfers[golfer].fileName);
            if (inHistory) {
                state.keptRows[round.golfer].history.push_back(std::move(round));
            } else {
                if (fields.size() > kKeptField) {
                    ++state.keptRows[round.golfer].roundFileRounds;
                }
                state.golf.rounds[golfer].push_back(std::move(round));
            }
            ++state.plan.rounds;
        }
    }
    if (!trouble.empty()) {
        Refuse(state, where, trouble);
    }
}

// Opens the rows of a file: the file at its path, or the text it holds.
std::unique_ptr<CsvReader> OpenRows(const ImportFile& file, int16_t& code) {
    std::unique_ptr<CsvSource> source;
    code = 0;
    if (file.path.empty()) {
        source = std::make_unique<CsvText>(file.bytes);
    } else if (!(source = CsvFile::Open(file.path, code))) {
        return nullptr;
    }
    return std::make_unique<CsvReader>(std::move(source), kLongestRow, kMostImportBytes);
}

// Why the rest of a file cannot be read, or "" for a row or the end.
std::string ReadTrouble(const CsvReader& reader, CsvRead read, const CsvRow& row) {
    if (read == CsvRead::Broken) {
        return "line " + std::to_string(row.line) +
               ": a quoted field is not closed where it should be";
    }
    if (read == CsvRead::TooLarge) {
        return "larger than any export";
    }
    return read == CsvRead::Failed ? ErrorCodeText(reader.FailureCode()) : "";
}

// A file whose header row said which of the three it is.
struct HeadedFile {
    CsvKind kind;
    size_t index;  // among the files given
    std::vector<std::string> header;
};

// Opens the file and reads its header row, the file refused when that cannot be done.
std::unique_ptr<CsvReader> OpenPastHeader(ImportState& state, const ImportFile& file,
                                          std::vector<std::string>& header,
                                          std::optional<CsvKind>& kind) {
    int16_t code = 0;
    std::unique_ptr<CsvReader> reader = OpenRows(file, code);
    if (!reader) {
        Refuse(state, file.name, FailureCause(code));
        return nullptr;
    }
    CsvRow row;
    const CsvRead read = reader->Next(row);
    if (const std::string trouble = ReadTrouble(*reader, read, row); !trouble.empty()) {
        Refuse(state, file.name, trouble);
        return nullptr;
    }
    if (read != CsvRead::Row || !(kind = KindOfHeader(row.fields))) {
        Refuse(state, file.name,
               "the first line is no header of courses.csv, golfers.csv or rounds.csv");
        return nullptr;
    }
    header = std::move(row.fields);
    return reader;
}

// The first field that is no well-formed UTF-8 (an overlong form, a surrogate, a stray byte),
// named by its column; "" when there is none.
std::string Utf8Trouble(const std::vector<std::string>& header,
                        const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!IsValidUtf8(fields[i])) {
            return Trimmed(header[i]) + " " + Quoted(fields[i]) + ": not valid UTF-8";
        }
    }
    return "";
}

// Why no row after a refused one can be taken, or "" while one can: refusals enough for the
// user to mend the files by, or a list at its limit (every later row of its file is refused).
std::string StopReason(const ImportState& state, CsvKind kind) {
    if (state.plan.refusals.size() >= kMostRefusals) {
        return "after " + std::to_string(kMostRefusals) + " refused rows";
    }
    if (kind == CsvKind::Courses && state.golf.courses.size() >= static_cast<size_t>(kMaxCourses)) {
        return "past the course list's limit of " + std::to_string(kMaxCourses) + " courses";
    }
    if (kind == CsvKind::Golfers && state.golf.golfers.size() >= static_cast<size_t>(kMaxGolfers)) {
        return "past the golfer list's limit of " + std::to_string(kMaxGolfers) + " golfers";
    }
    return "";
}

// Checks the rows after the header as they come, each before the next is read. "" when the
// file is read to its end (or cannot be read further), else why the reading stops.
std::string CheckRows(ImportState& state, const ImportFile& file, const HeadedFile& headed,
                      CsvReader& reader) {
    const size_t columns = headed.header.size();
    CsvRow row;
    while (true) {
        const CsvRead read = reader.Next(row);
        if (read == CsvRead::End) {
            return "";
        }
        const size_t refusals = state.plan.refusals.size();
        const std::string where = file.name + " line " + std::to_string(row.line);
        if (const std::string trouble = ReadTrouble(reader, read, row); !trouble.empty()) {
            Refuse(state, file.name, trouble);
            return "";
        }
        if (read == CsvRead::LongRow) {
            Refuse(state, where,
                   "longer than any row of an export (more than " + std::to_string(kLongestRow) +
                       " bytes)");
        } else if (row.fields.size() != columns) {
            Refuse(state, where,
                   std::to_string(row.fields.size()) + " fields where the header has " +
                       std::to_string(columns));
        } else if (const std::string bad = Utf8Trouble(headed.header, row.fields); !bad.empty()) {
            Refuse(state, where, bad);
        } else {
            Take(state, headed.kind, row.fields, row.line, where);
        }
        if (state.plan.refusals.size() > refusals) {
            if (std::string why = StopReason(state, headed.kind); !why.empty()) {
                return why;
            }
        }
    }
}

// Where the reading stopped, and the files whose rows were not read; "" when nothing was left.
std::string StoppedNote(const std::string& file, std::optional<int> line, const std::string& why,
                        const std::vector<std::string>& unread) {
    if (!line && unread.empty()) {
        return "";
    }
    std::string note = line
                           ? file + ": stopped reading at line " + std::to_string(*line) + " " + why
                           : "stopped reading " + why;
    if (unread.size() > 3) {
        note += "; " + std::to_string(unread.size()) + " files not read";
    } else if (!unread.empty()) {
        note += "; not read: ";
        for (size_t i = 0; i < unread.size(); ++i) {
            note += (i > 0 ? ", " : "") + unread[i];
        }
    }
    return note;
}

// The golfer's round file with the newest 99 rounds of his record, followed by his history
// file with the older ones, or by its removal when there is one and nothing older.
void PlanRecordWrites(ImportState& state, size_t g, bool historyThere) {
    const std::string& file = state.golf.golfers[g].fileName;
    const auto kept = state.roundFileRounds.find(state.golf.golfers[g].name);
    const SplitRecord split = PlaceWholeRecord(
        state.golf.rounds[g],
        kept == state.roundFileRounds.end() ? static_cast<size_t>(kMaxRounds) : kept->second);
    state.plan.writes.push_back({file, Encoded(split.rounds, EncodeRoundRecord)});
    if (!split.history.empty()) {
        state.plan.writes.push_back({HistoryFileOf(file), HistoryBytes(split.history)});
    } else if (historyThere) {
        state.plan.writes.push_back({HistoryFileOf(file), std::nullopt});
    }
}

void PlanWrites(ImportState& state) {
    if (state.plan.courses > 0) {
        state.plan.writes.push_back(
            {kCourseListFile, Encoded(state.golf.courses, EncodeCourseRecord)});
    }
    if (state.strokeIndexesChanged) {
        state.plan.writes.push_back({kStrokeIndexFile, state.golf.strokeIndexBytes});
    }
    for (bool wantNew : {true, false}) {
        for (size_t g = 0; g < state.golf.golfers.size(); ++g) {
            const std::string& file = state.golf.golfers[g].fileName;
            if (state.newFiles.contains(file) != wantNew ||
                (!wantNew && !state.grownFiles.contains(file)) || SharesRoundFile(state.golf, g)) {
                continue;
            }
            PlanRecordWrites(state, g, state.historyFiles.contains(file));
        }
    }
    if (state.plan.golfers > 0) {
        state.plan.writes.push_back(
            {kGolferListFile, Encoded(state.golf.golfers, EncodeGolferRecord)});
    }
}

// A replacing import empties the lists of the kinds given, so that their rows are checked
// against each other alone; with rounds.csv, every golfer's record is emptied too.
void EmptyGivenKinds(ImportState& state, const std::vector<HeadedFile>& headed,
                     const std::vector<ImportFile>& files) {
    for (const HeadedFile& file : headed) {
        if (state.given.insert(file.kind).second && file.kind == CsvKind::Courses) {
            state.coursesFile = files[file.index].name;
        }
    }
    GolfData& golf = state.golf;
    if (state.given.contains(CsvKind::Courses)) {
        golf.courses.clear();
        // Course.hcp becomes the lines of the courses' rows alone. One that cannot be read is
        // left as it is, as TakeStrokeIndex leaves it.
        if (golf.strokeIndexTrouble.empty()) {
            golf.strokeIndexBytes.clear();
        }
    }
    if (state.given.contains(CsvKind::Golfers)) {
        golf.golfers.clear();
        golf.rounds.clear();
        golf.history.clear();
    }
    if (state.given.contains(CsvKind::Rounds)) {
        for (std::vector<RoundRecord>& rounds : golf.rounds) {
            rounds.clear();
        }
    }
}

// The rows' history rounds joined to each golfer's record. A record the rows give whole (no
// round stored before an adding import, or a replacing import's rounds.csv) is split where
// they say, its history first among rounds of one date; a record the rows add to is placed by
// the rule, the rows' rounds after the stored ones.
void TakeKeptRows(ImportState& state) {
    for (size_t g = 0; g < state.golf.golfers.size(); ++g) {
        const std::string& name = state.golf.golfers[g].name;
        const auto rows = state.keptRows.find(name);
        if (rows == state.keptRows.end() || SharesRoundFile(state.golf, g)) {
            continue;
        }
        std::vector<RoundRecord>& record = state.golf.rounds[g];
        const auto stored = state.storedRounds.find(name);
        if (stored != state.storedRounds.end() && !stored->second.empty()) {
            record.insert(record.end(), rows->second.history.begin(), rows->second.history.end());
            continue;
        }
        record.insert(record.begin(), rows->second.history.begin(), rows->second.history.end());
        state.roundFileRounds[name] = rows->second.roundFileRounds;
    }
}

// Checks the rows of every file into the state, and says in `stopped` where the reading
// stopped when rows or files were left unread.
void CheckFiles(ImportState& state, const std::vector<ImportFile>& files, std::string& stopped) {
    stopped.clear();
    // The header rows first, to check the files in the order of their kinds; each file is
    // opened again for its rows, so that no more than one is open at a time.
    std::vector<HeadedFile> headed;
    std::vector<bool> done(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (state.plan.refusals.size() >= kMostRefusals) {
            break;
        }
        std::vector<std::string> header;
        std::optional<CsvKind> kind;
        done[i] = !OpenPastHeader(state, files[i], header, kind);
        if (!done[i]) {
            headed.push_back({*kind, i, std::move(header)});
        }
    }
    std::stable_sort(headed.begin(), headed.end(),
                     [](const HeadedFile& a, const HeadedFile& b) { return a.kind < b.kind; });
    if (state.before != nullptr) {
        EmptyGivenKinds(state, headed, files);
    }
    std::string why =
        state.plan.refusals.size() >= kMostRefusals ? StopReason(state, CsvKind::Rounds) : "";
    std::optional<int> line;
    std::string at;
    for (const HeadedFile& file : headed) {
        if (!why.empty()) {
            break;
        }
        done[file.index] = true;
        const ImportFile& given = files[file.index];
        std::vector<std::string> header;
        std::optional<CsvKind> kind;
        std::unique_ptr<CsvReader> reader = OpenPastHeader(state, given, header, kind);
        if (reader && (kind != file.kind || header != file.header)) {
            Refuse(state, given.name, "changed while the import read it");
        } else if (reader && !(why = CheckRows(state, given, file, *reader)).empty()) {
            CsvRow next;
            if (reader->Next(next) != CsvRead::End) {
                line = next.line;
            }
            at = given.name;
        }
        if (why.empty() && state.plan.refusals.size() >= kMostRefusals) {
            why = StopReason(state, file.kind);
        }
    }
    if (!why.empty()) {
        std::vector<std::string> unread;
        for (size_t i = 0; i < files.size(); ++i) {
            if (!done[i]) {
                unread.push_back(files[i].name);
            }
        }
        stopped = StoppedNote(at, line, why, unread);
    }
    TakeKeptRows(state);
    // One stable sort a golfer: the rows' rounds after the rounds stored of their date, rounds
    // of one date in the order of the rows.
    for (std::vector<RoundRecord>& record : state.golf.rounds) {
        std::stable_sort(record.begin(), record.end(), PlayedBefore);
    }
}

}  // namespace importing

using namespace importing;

ImportPlan PlanImport(const GolfData& data, const std::vector<ImportFile>& files,
                      const std::function<bool(const std::string&)>& fileThere,
                      std::string& stopped) {
    ImportState state{.golf = data, .fileThere = fileThere};
    TakeWholeRecords(state);
    CheckFiles(state, files, stopped);
    PlanWrites(state);
    return state.plan;
}

ImportPlan PlanImport(const GolfData& data, const std::vector<ImportFile>& files,
                      const std::function<bool(const std::string&)>& fileThere) {
    std::string stopped;
    return PlanImport(data, files, fileThere, stopped);
}

bool ApplyImport(const std::vector<PlannedWrite>& writes, std::string& error) {
    error.clear();
    std::vector<FileChange> change;
    change.reserve(writes.size());
    for (const PlannedWrite& write : writes) {
        change.push_back({write.file, write.bytes});
    }
    const int16_t code = ChangeFiles(change);
    if (code == 0) {
        return true;
    }
    error = ChangeLeftToFinish() ? "the import is not finished: " + FailureLine(code) +
                                       "; the next command or start of Tallyholm on this "
                                       "directory finishes it"
                                 : "nothing was imported: " + FailureLine(code);
    return false;
}

}  // namespace tlh
