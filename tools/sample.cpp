// The sample golf database's recipe: names from short lists, pars, ratings, slopes and stroke
// indexes that fit together, and rounds played to each golfer's own level, all from fixed seeds.
#include "tools/sample.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "data/dates.h"
#include "data/rules.h"
#include "data/strokeindex.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "platform/whole_files.h"
#include "ui/errors.h"
#include "ui/state.h"

namespace tlh {

namespace {

constexpr uint32_t kSampleSeed = 0x7A11401DU;
// The stroke indexes and the carried-over seasons draw from streams of their own, so the
// courses and rounds drawn from the first are those of a sample without them.
constexpr uint32_t kStrokeIndexSeed = 0x51C0A5E9U;
constexpr uint32_t kHistorySeed = 0x0DA7E196U;

// xorshift32: small, fast and the same everywhere, which is all a sample needs.
struct SampleRandom {
    uint32_t state = kSampleSeed;
};

uint32_t NextRandom(SampleRandom& random) {
    uint32_t x = random.state;
    x ^= x << 13U;
    x ^= x >> 17U;
    x ^= x << 5U;
    random.state = x;
    return x;
}

// 0 to n-1.
int Below(SampleRandom& random, int n) {
    return static_cast<int>(NextRandom(random) % static_cast<uint32_t>(std::max(n, 1)));
}

bool Chance(SampleRandom& random, int percent) {
    return Below(random, 100) < percent;
}

constexpr std::array<const char*, 16> kFirstNames = {
    "Ann",   "Bob",  "Carol", "David", "Erin",  "Frank", "Grace", "Henry",
    "Irene", "Jack", "Karen", "Liam",  "Maria", "Noah",  "Olive", "Peter"};
constexpr std::array<const char*, 16> kSurnames = {
    "Lee",   "King",    "Novak",     "Ortiz",  "Walsh",   "Brennan", "Castillo", "Duffy",
    "Engel", "Fischer", "Gallagher", "Hughes", "Iverson", "Jansen",  "Kowalski", "Lindqvist"};
constexpr std::array<const char*, 16> kPlaces = {
    "Ashford",    "Birch Hollow",  "Cedar Ridge", "Dunmore",     "Elm Creek",     "Fox Run",
    "Glen Abbey", "Heather Downs", "Iron Gate",   "Juniper Bay", "Kestrel Point", "Lake Shore",
    "Maple Leaf", "North Fork",    "Oak Hill",    "Pine Valley"};
constexpr std::array<const char*, 4> kCourseKinds = {"Links", "GC", "CC", "Park"};

// The golfer as made up, before the list is put in name order.
struct SampleGolfer {
    GolferRecord record;
    int handicap = 0;
    size_t home = 0;              // index of the home course among the made-up courses
    std::vector<size_t> visited;  // the other courses the golfer plays
};

std::string Fitted(std::string text, int16_t width) {
    FitText(text, width);
    return text;
}

// Every pair of place and kind comes up once among 64 courses, as every pair of first name
// and surname does among 96 golfers.
std::string CourseName(size_t c) {
    return Fitted(std::string(kPlaces[c % 16]) + " " + kCourseKinds[(c / 16 + c) % 4], kNameWidth);
}

const char* Surname(size_t g) {
    return kSurnames[(3 * (g / 16) + 5 * g) % 16];
}

std::string GolferName(size_t g) {
    return Fitted(std::string(kFirstNames[g % 16]) + " " + Surname(g), kNameWidth);
}

// Two par-3s and two par-5s in some order, one of the fives now and then a four.
std::array<int16_t, 9> MakeNine(SampleRandom& random) {
    std::array<int16_t, 9> pars = {3, 3, 4, 4, 4, 4, 4, 5, 5};
    if (Chance(random, 35)) {
        pars[8] = 4;
    }
    for (size_t i = pars.size() - 1; i > 0; --i) {
        std::swap(pars[i], pars[static_cast<size_t>(Below(random, static_cast<int>(i) + 1))]);
    }
    return pars;
}

// A nine-hole course keeps its nine twice, as the course list stores it; its rating is for
// the eighteen holes of going round twice.
CourseRecord MakeCourse(SampleRandom& random, size_t c) {
    CourseRecord course;
    course.name = CourseName(c);
    course.holes = c % 3 == 2 ? int16_t{9} : int16_t{18};
    const std::array<int16_t, 9> front = MakeNine(random);
    const std::array<int16_t, 9> back = course.holes == 9 ? front : MakeNine(random);
    int par = 0;
    for (size_t h = 0; h < 9; ++h) {
        course.par[h + 1] = front[h];
        course.par[h + 10] = back[h];
        par += front[h] + back[h];
    }
    const int tenths = par * 10 - 40 + Below(random, 61);  // par - 4.0 to par + 2.0
    course.rating = static_cast<float>(tenths) / 10.0F;
    const int hardness = tenths - (par - 2) * 10;  // harder courses slope more
    course.slope =
        static_cast<int16_t>(std::clamp(113 + hardness / 2 + Below(random, 11) - 5, 95, 150));
    return course;
}

// Holes 0 to 8 of a nine ranked hardest first: long par 4s and the par 5s before the par 3s,
// as cards rank them, with some give and take.
std::array<size_t, 9> NineByDifficulty(SampleRandom& random, const CourseRecord& course,
                                       size_t first) {
    std::array<int, 9> weight{};
    std::array<size_t, 9> holes{};
    for (size_t h = 0; h < 9; ++h) {
        const int16_t par = course.par[first + h];
        weight[h] = (par == 3 ? 2 : (par == 5 ? 7 : 9)) + Below(random, 8);
        holes[h] = h;
    }
    std::stable_sort(holes.begin(), holes.end(),
                     [&](size_t a, size_t b) { return weight[a] > weight[b]; });
    return holes;
}

// On an eighteen one nine takes the odd indexes and the other the even ones, the front nine
// mostly the odd; a nine-hole course numbers its nine 1 to 9 and repeats them on 10 to 18, the
// form Course.hcp holds for it.
CourseStrokeIndex MakeStrokeIndex(SampleRandom& random, const CourseRecord& course) {
    CourseStrokeIndex entry{course.name, {}};
    if (course.holes == 9) {
        const std::array<size_t, 9> ranked = NineByDifficulty(random, course, 1);
        for (size_t rank = 0; rank < 9; ++rank) {
            entry.strokeIndex[ranked[rank] + 1] = static_cast<int16_t>(rank + 1);
            entry.strokeIndex[ranked[rank] + 10] = static_cast<int16_t>(rank + 1);
        }
        return entry;
    }
    const size_t oddNine = Chance(random, 70) ? 1 : 10;
    for (const size_t first : {size_t{1}, size_t{10}}) {
        const std::array<size_t, 9> ranked = NineByDifficulty(random, course, first);
        for (size_t rank = 0; rank < 9; ++rank) {
            entry.strokeIndex[first + ranked[rank]] =
                static_cast<int16_t>(2 * rank + (first == oddNine ? 1 : 2));
        }
    }
    return entry;
}

// The initial and the surname, up to 8 letters; a taken one gets the golfer's number.
std::string FileBase(size_t g, std::set<std::string>& taken) {
    std::string base = (std::string(1, kFirstNames[g % 16][0]) + Surname(g)).substr(0, 8);
    UpperCase(base);
    if (taken.contains(base)) {
        char digits[24];
        std::snprintf(digits, sizeof digits, "%02u", static_cast<unsigned>(g % 100));
        base = base.substr(0, 6) + digits;
    }
    taken.insert(base);
    return base;
}

SampleGolfer MakeGolfer(SampleRandom& random, size_t g, size_t courses,
                        std::set<std::string>& taken) {
    SampleGolfer golfer;
    golfer.record.name = GolferName(g);
    golfer.record.fileName = Fitted(FileBase(g, taken), kBaseNameWidth) + ".GLF";
    golfer.handicap = 2 + static_cast<int>((g * 7 + static_cast<size_t>(Below(random, 6))) % 28);
    golfer.home = g % courses;
    // Up to three other courses; a course drawn twice is visited once.
    const int others = std::min(Below(random, 4), static_cast<int>(courses) - 1);
    for (int i = 0; i < others; ++i) {
        const auto step = static_cast<size_t>(Below(random, static_cast<int>(courses) - 1));
        const size_t c = (golfer.home + 1 + step) % courses;
        if (std::find(golfer.visited.begin(), golfer.visited.end(), c) == golfer.visited.end()) {
            golfer.visited.push_back(c);
        }
    }
    return golfer;
}

// The seasons carried over from the DOS program, as four-digit years.
constexpr int kFirstCarriedOverYear = 1996;
constexpr int kLastCarriedOverYear = 2003;

constexpr std::array<int, 13> kMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A day of the golf season, April to October, of the two-digit year.
std::string SeasonDate(SampleRandom& random, int year) {
    const int month = 4 + Below(random, 7);
    const int day = 1 + Below(random, kMonthDays[static_cast<size_t>(month)]);
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%02d", year % 100, month, day);
    return text;
}

// Two seasons, and two rounds of the season before that a date window of the two leaves
// out, in date order.
std::vector<std::string> RoundDates(SampleRandom& random, int count) {
    const int earlier = count >= 10 ? 2 : 0;
    const int recent = count - earlier;
    std::vector<std::string> dates;
    for (int i = 0; i < recent; ++i) {
        dates.push_back(SeasonDate(random, i < recent / 2 ? 25 : 26));
    }
    for (int i = 0; i < earlier; ++i) {
        dates.push_back(SeasonDate(random, 24));
    }
    std::sort(dates.begin(), dates.end(), DateBefore);
    return dates;
}

// Up to three mistakes a hole, likelier the higher the handicap; a clean hole is now and then
// a birdie, rarely an eagle on a par 5. Scores stay within the single keys 1 to 9.
int16_t HoleScore(SampleRandom& random, int16_t par, int handicap) {
    const int mistake = std::min(90, (handicap * 100 / 18 + 20) / 3);
    int over = 0;
    for (int trial = 0; trial < 3; ++trial) {
        over += Chance(random, mistake) ? 1 : 0;
    }
    if (over == 0 && Chance(random, std::max(2, 16 - handicap / 2))) {
        over = par == 5 && Chance(random, 3) ? -2 : -1;
    }
    return static_cast<int16_t>(std::clamp(par + over, 1, 9));
}

bool IsYes(const std::string& setting) {
    return setting == "Y" || setting == "y";
}

// Fairways hit, greens near the pin, putts, trouble shots, bad chips and penalties over the
// holes played, stored doubled on a nine as the program stores them with its defaults.
void PlayCounters(SampleRandom& random, const CourseRecord& course, int handicap,
                  RoundRecord& round) {
    std::array<int, kCounters + 1> counts{};
    for (size_t hole = 1; hole <= 18; ++hole) {
        if (round.scores[hole] == 0) {
            continue;
        }
        const bool fairway = course.par[hole] != 3;
        counts[1] += fairway && Chance(random, std::clamp(72 - 2 * handicap, 15, 85)) ? 1 : 0;
        counts[2] += Chance(random, std::clamp(62 - 2 * handicap, 5, 75)) ? 1 : 0;
        counts[3] += Chance(random, 12 + handicap) ? 3 : (Chance(random, 18) ? 1 : 2);
        counts[4] += Chance(random, 2 + handicap / 3) ? 1 : 0;
        counts[5] += Chance(random, 3 + handicap / 4) ? 1 : 0;
        counts[6] += Chance(random, 1 + handicap / 5) ? 1 : 0;
    }
    const int factor = round.holes == 9 && IsYes(ProgramDefaults.doubleStatsForNines) ? 2 : 1;
    for (size_t i = 1; i <= kCounters; ++i) {
        round.statistics[i] = static_cast<int16_t>(counts[i] * factor);
        round.statisticsPresent = round.statistics[i] > 0 ? int16_t{1} : round.statisticsPresent;
    }
}

// Mostly eighteen holes on an eighteen-hole course, now and then one nine; mostly a nine on
// a nine-hole course, now and then twice round. Most rounds come with their counters.
RoundRecord PlayRound(SampleRandom& random, const SampleGolfer& golfer, const CourseRecord& course,
                      const std::string& date) {
    RoundRecord round;
    round.course = course.name;
    round.date = date;
    round.golfer = golfer.record.name;
    round.holes = 18;
    round.nine = "N";
    const int pick = Below(random, 100);
    if (course.holes == 9 ? pick < 85 : pick < 20) {
        round.holes = 9;
        round.nine = course.holes == 9 || pick < 10 ? "F" : "B";
    }
    const size_t first = round.nine == "B" ? 10 : 1;
    const size_t last = round.holes == 9 ? first + 8 : 18;
    for (size_t hole = first; hole <= last; ++hole) {
        round.scores[hole] = HoleScore(random, course.par[hole], golfer.handicap);
    }
    if (Chance(random, 85)) {
        PlayCounters(random, course, golfer.handicap, round);
    }
    return round;
}

// The home course most of the time, else one of the others the golfer visits.
const CourseRecord& PickCourse(SampleRandom& random, const SampleGolfer& golfer,
                               const std::vector<CourseRecord>& courses) {
    if (golfer.visited.empty() || Chance(random, 60)) {
        return courses[golfer.home];
    }
    const int which = Below(random, static_cast<int>(golfer.visited.size()));
    return courses[golfer.visited[static_cast<size_t>(which)]];
}

// The round table as a loaded empty file leaves it: every slot free.
void ClearRoundSlots() {
    for (RoundRecord& round : RoundTable) {
        round = RoundRecord{};
        round.course = std::string(kNameWidth, ' ');
        round.golfer = std::string(kNameWidth, ' ');
        round.date = std::string(kDateWidth, ' ');
        round.nine = " ";
    }
}

// The seasons of 96 to 03 the golfer brought from the DOS program, a few rounds each, all on
// the home course (so its listing runs across 2000) and played to a handicap that came down a
// stroke a year.
std::vector<RoundRecord> CarriedOverRounds(const SampleGolfer& golfer, const CourseRecord& home) {
    SampleRandom random{kHistorySeed};
    std::vector<RoundRecord> rounds;
    for (int year = kFirstCarriedOverYear; year <= kLastCarriedOverYear; ++year) {
        SampleGolfer then = golfer;
        then.handicap += kLastCarriedOverYear + 1 - year;
        std::vector<std::string> dates;
        for (int i = 2 + Below(random, 3); i > 0; --i) {
            dates.push_back(SeasonDate(random, year));
        }
        std::sort(dates.begin(), dates.end());
        for (const std::string& date : dates) {
            rounds.push_back(PlayRound(random, then, home, date));
        }
    }
    return rounds;
}

// The round file holds its rounds oldest first in the calendar order, so carried-over rounds
// of the 1990s come before those of the 2000s. The recent seasons are drawn first, as for
// every golfer, so that they are the same with the older seasons or without.
bool WriteGolferRounds(SampleRandom& random, const SampleGolfer& golfer,
                       const std::vector<CourseRecord>& courses, int count, bool carriedOver) {
    std::vector<RoundRecord> rounds;
    for (const std::string& date : RoundDates(random, count)) {
        rounds.push_back(PlayRound(random, golfer, PickCourse(random, golfer, courses), date));
    }
    if (carriedOver) {
        std::vector<RoundRecord> older = CarriedOverRounds(golfer, courses[golfer.home]);
        // Within the round limit the newest of them are the ones left out.
        older.resize(std::min(older.size(), static_cast<size_t>(kMaxRounds) - rounds.size()));
        rounds.insert(rounds.begin(), older.begin(), older.end());
    }
    std::stable_sort(rounds.begin(), rounds.end(), PlayedBefore);
    ClearRoundSlots();
    std::copy(rounds.begin(), rounds.end(), RoundTable.begin() + 1);
    CurrentSelection.golferFile = golfer.record.fileName;
    WriteRoundFile();
    return FileErrorFlag == 0;
}

// Both lists into their tables in name order, and written.
bool WriteLists(const std::vector<CourseRecord>& courses,
                const std::vector<SampleGolfer>& golfers) {
    std::vector<CourseRecord> sortedCourses = courses;
    std::sort(sortedCourses.begin(), sortedCourses.end(),
              [](const CourseRecord& a, const CourseRecord& b) { return a.name < b.name; });
    std::copy(sortedCourses.begin(), sortedCourses.end(), CourseTable.begin() + 1);
    std::vector<GolferRecord> sortedGolfers;
    for (const SampleGolfer& golfer : golfers) {
        sortedGolfers.push_back(golfer.record);
    }
    std::sort(sortedGolfers.begin(), sortedGolfers.end(),
              [](const GolferRecord& a, const GolferRecord& b) { return a.name < b.name; });
    std::copy(sortedGolfers.begin(), sortedGolfers.end(), GolferTable.begin() + 1);
    WriteCourseList();
    if (FileErrorFlag == 0) {
        WriteGolferList();
    }
    return FileErrorFlag == 0;
}

// Course.hcp written whole, a line per course in name order, replacing any file there.
bool WriteStrokeIndexes(const std::vector<CourseRecord>& courses) {
    SampleRandom random{kStrokeIndexSeed};
    std::string bytes;
    for (const CourseRecord& course : courses) {
        bytes = StrokeIndexFileWith(bytes, MakeStrokeIndex(random, course));
    }
    return CheckStep(WriteWholeFile(kStrokeIndexFile, bytes));
}

// The first golfer of the list, who is selected.
const SampleGolfer& FirstGolfer(const std::vector<SampleGolfer>& golfers) {
    return *std::min_element(
        golfers.begin(), golfers.end(),
        [](const SampleGolfer& a, const SampleGolfer& b) { return a.record.name < b.record.name; });
}

// The first golfer of the list on that golfer's home course, as the program finds it next
// time it starts: Select.dft, and the round table loaded as after the start-up load.
bool WriteSelection(const std::vector<CourseRecord>& courses,
                    const std::vector<SampleGolfer>& golfers) {
    const SampleGolfer& first = FirstGolfer(golfers);
    CurrentSelection.golferName = first.record.name;
    CurrentSelection.courseName = courses[first.home].name;
    CurrentSelection.selectionFlag = "Y";
    ResolveSelection();
    WriteSelectionFile();
    CurrentSelection.golferChanged = true;
    ReloadRounds();
    return FileErrorFlag == 0;
}

bool ParseCount(std::string_view text, int low, int high, int16_t& count) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < low ||
        value > high) {
        return false;
    }
    count = static_cast<int16_t>(value);
    return true;
}

}  // namespace

bool ParseSampleSize(std::string_view text, SampleSize& size) {
    if (text == "small" || text == "full") {
        size = text == "small" ? kSmallSample : kFullSample;
        return true;
    }
    const size_t x1 = text.find('x');
    const size_t x2 = x1 == std::string_view::npos ? x1 : text.find('x', x1 + 1);
    if (x2 == std::string_view::npos) {
        return false;
    }
    SampleSize parsed;
    if (!ParseCount(text.substr(0, x1), 1, kMaxGolfers, parsed.golfers) ||
        !ParseCount(text.substr(x1 + 1, x2 - x1 - 1), 1, kMaxCourses, parsed.courses) ||
        !ParseCount(text.substr(x2 + 1), 0, kMaxRounds, parsed.roundsPerGolfer)) {
        return false;
    }
    size = parsed;
    return true;
}

bool WriteSampleDatabase(const SampleSize& size) {
    ResetDataStore();
    SampleRandom random;
    std::vector<CourseRecord> courses;
    for (size_t c = 0; c < static_cast<size_t>(size.courses); ++c) {
        courses.push_back(MakeCourse(random, c));
    }
    std::set<std::string> taken;
    std::vector<SampleGolfer> golfers;
    for (size_t g = 0; g < static_cast<size_t>(size.golfers); ++g) {
        golfers.push_back(MakeGolfer(random, g, courses.size(), taken));
    }
    bool written = WriteLists(courses, golfers) && WriteStrokeIndexes(courses);
    const SampleGolfer& first = FirstGolfer(golfers);
    for (size_t g = 0; written && g < golfers.size(); ++g) {
        written = WriteGolferRounds(random, golfers[g], courses, size.roundsPerGolfer,
                                    size.carriedOver && &golfers[g] == &first);
    }
    written = written && WriteSelection(courses, golfers);
    FileErrorFlag = 0;
    return written;
}

bool HasSampleMarker(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::exists(dir / kSampleMarkerFile, error) ||
           std::filesystem::exists(dir / kOldSampleMarkerFile, error);
}

bool WriteSampleMarker(const std::filesystem::path& dir) {
    std::ofstream(dir / kSampleMarkerFile)
        << "A sample golf database written by tallyholm_mksample.\n";
    std::error_code error;
    std::filesystem::remove(dir / kOldSampleMarkerFile, error);
    return std::filesystem::exists(dir / kSampleMarkerFile, error) &&
           !std::filesystem::exists(dir / kOldSampleMarkerFile, error);
}

}  // namespace tlh
