// The replacing import: what the files hold for the kinds given takes the place of what is
// stored, and what it adds, changes and removes is told.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_import.h"
#include "cli/cli_import_state.h"
#include "data/history.h"
#include "data/strokeindex.h"

namespace tlh {

using namespace importing;

namespace {

std::string RoundLabel(const std::string& golfer, const RoundRecord& round) {
    return NameText(golfer) + " " + NameText(round.date);
}

// A course the courses' rows leave out is refused while a round kept names it: the round would
// name no listed course. A round that named no listed course before is left as it was.
void RefuseLeftOutCourses(ImportState& state) {
    const GolfData& golf = state.golf;
    if (!state.given.contains(CsvKind::Courses)) {
        return;
    }
    std::map<std::string, std::vector<std::string>> namedBy;
    for (size_t g = 0; g < golf.golfers.size(); ++g) {
        if (SharesRoundFile(golf, g)) {
            continue;
        }
        for (const RoundRecord& round : golf.rounds[g]) {
            if (FindListed(golf, round.course, true) < 0 &&
                FindListed(*state.before, round.course, true) >= 0) {
                namedBy[round.course].push_back(RoundLabel(golf.golfers[g].name, round));
            }
        }
    }
    constexpr size_t kShown = 3;
    for (const CourseRecord& course : state.before->courses) {
        const auto it = namedBy.find(course.name);
        if (it == namedBy.end() || state.plan.refusals.size() >= kMostRefusals) {
            continue;
        }
        const std::vector<std::string>& rounds = it->second;
        std::string shown;
        for (size_t i = 0; i < std::min(rounds.size(), kShown); ++i) {
            shown += (i > 0 ? ", " : "") + rounds[i];
        }
        if (rounds.size() > kShown) {
            shown += " and " + std::to_string(rounds.size() - kShown) + " more";
        }
        Refuse(state, state.coursesFile,
               "course " + NameText(course.name) + " is left out, but " +
                   (rounds.size() == 1 ? "1 round still names it"
                                       : std::to_string(rounds.size()) + " rounds still name it") +
                   " (" + shown + "); to remove it, give rounds.csv without its rounds too");
        namedBy.erase(it);
    }
}

// A course's stroke index as it stood before, when it fits the course.
std::optional<StrokeIndex> StrokeIndexBefore(const GolfData& before, const CourseRecord& course) {
    const StrokeIndex* strokeIndex = FindStrokeIndex(before.strokeIndexes, course.name);
    if (strokeIndex == nullptr || !IsStrokeIndexFor(*strokeIndex, course.holes)) {
        return std::nullopt;
    }
    return *strokeIndex;
}

KindChanges CourseChanges(const ImportState& state) {
    KindChanges changes;
    if (!state.given.contains(CsvKind::Courses)) {
        return changes;
    }
    const GolfData& before = *state.before;
    for (const CourseRecord& course : state.golf.courses) {
        const int at = FindListed(before, course.name, true);
        if (at < 0) {
            changes.added.push_back(NameText(course.name));
            continue;
        }
        const CourseRecord& old = before.courses[static_cast<size_t>(at)];
        const auto it = state.strokeIndexOf.find(course.name);
        const std::optional<StrokeIndex> strokeIndex =
            it == state.strokeIndexOf.end() ? std::nullopt : it->second;
        if (EncodeCourseRecord(course) != EncodeCourseRecord(old) ||
            (before.strokeIndexTrouble.empty() && strokeIndex != StrokeIndexBefore(before, old))) {
            changes.changed.push_back(NameText(course.name));
        }
    }
    for (const CourseRecord& course : before.courses) {
        if (FindListed(state.golf, course.name, true) < 0) {
            changes.removed.push_back(NameText(course.name));
        }
    }
    return changes;
}

KindChanges GolferChanges(const ImportState& state) {
    KindChanges changes;
    if (!state.given.contains(CsvKind::Golfers)) {
        return changes;
    }
    const GolfData& before = *state.before;
    for (const GolferRecord& golfer : state.golf.golfers) {
        const int at = FindListed(before, golfer.name, false);
        if (at < 0) {
            changes.added.push_back(NameText(golfer.name));
        } else if (RoundFileText(golfer.fileName) !=
                   RoundFileText(before.golfers[static_cast<size_t>(at)].fileName)) {
            changes.changed.push_back(NameText(golfer.name));
        }
    }
    for (const GolferRecord& golfer : before.golfers) {
        if (FindListed(state.golf, golfer.name, false) < 0) {
            changes.removed.push_back(NameText(golfer.name));
        }
    }
    return changes;
}

// The golfer's whole record before and after, or none (a golfer not listed, or one whose
// rounds are another golfer's, sharing his round file).
std::vector<RoundRecord> RecordOf(const GolfData& golf, const std::string& name, bool whole) {
    const int at = FindListed(golf, name, false);
    if (at < 0 || SharesRoundFile(golf, static_cast<size_t>(at))) {
        return {};
    }
    return whole ? WholeRecord(golf, static_cast<size_t>(at))
                 : golf.rounds[static_cast<size_t>(at)];
}

// The rounds of one golfer's record that are new, changed or gone: a round of equal fields is
// the same round, in any place; of those left, a new one of the course and date of an old one
// is that round changed.
void RecordChanges(const std::string& golfer, const std::vector<RoundRecord>& old,
                   const std::vector<RoundRecord>& now, KindChanges& changes) {
    std::multimap<std::string, size_t> oldByKey;
    for (size_t i = 0; i < old.size(); ++i) {
        oldByKey.emplace(RoundKey(old[i]), i);
    }
    std::vector<bool> oldMatched(old.size());
    std::vector<bool> nowMatched(now.size());
    for (size_t j = 0; j < now.size(); ++j) {
        const std::string key = RoundKey(now[j]);
        if (const auto it = oldByKey.lower_bound(key); it != oldByKey.end() && it->first == key) {
            oldMatched[it->second] = true;
            nowMatched[j] = true;
            oldByKey.erase(it);
        }
    }
    std::multimap<std::string, size_t> oldByDay;
    for (size_t i = 0; i < old.size(); ++i) {
        if (!oldMatched[i]) {
            oldByDay.emplace(old[i].course + old[i].date, i);
        }
    }
    for (size_t j = 0; j < now.size(); ++j) {
        if (nowMatched[j]) {
            continue;
        }
        const std::string day = now[j].course + now[j].date;
        if (const auto it = oldByDay.lower_bound(day); it != oldByDay.end() && it->first == day) {
            oldMatched[it->second] = true;
            oldByDay.erase(it);
            changes.changed.push_back(RoundLabel(golfer, now[j]));
        } else {
            changes.added.push_back(RoundLabel(golfer, now[j]));
        }
    }
    for (size_t i = 0; i < old.size(); ++i) {
        if (!oldMatched[i]) {
            changes.removed.push_back(RoundLabel(golfer, old[i]));
        }
    }
}

// Golfer by golfer, those listed before in their order and then those the import adds.
KindChanges RoundChanges(const ImportState& state) {
    KindChanges changes;
    const GolfData& before = *state.before;
    for (const GolferRecord& golfer : before.golfers) {
        RecordChanges(golfer.name, RecordOf(before, golfer.name, true),
                      RecordOf(state.golf, golfer.name, false), changes);
    }
    for (const GolferRecord& golfer : state.golf.golfers) {
        if (FindListed(before, golfer.name, false) < 0) {
            RecordChanges(golfer.name, {}, RecordOf(state.golf, golfer.name, false), changes);
        }
    }
    return changes;
}

bool SameRecord(const std::vector<RoundRecord>& a, const std::vector<RoundRecord>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const RoundRecord& x, const RoundRecord& y) { return RoundKey(x) == RoundKey(y); });
}

// Whether the rows keep the golfer's round file at the count it holds: rows without the kept
// column place a record as it is placed already.
bool SameSplit(const ImportState& state, const std::string& golfer, size_t roundFileRounds) {
    const auto kept = state.roundFileRounds.find(golfer);
    return kept == state.roundFileRounds.end() || kept->second == roundFileRounds;
}

// The writes of a replacing import, in the order of an import that adds: only the files that
// change, so that files kept as they were keep their bytes. A golfer whose record or round
// file changes gets his files written whole; the files of golfers no longer listed, and of
// a golfer's round file he no longer has, go unless a golfer has them now.
void PlanReplaceWrites(ImportState& state) {
    const GolfData& before = *state.before;
    const GolfData& golf = state.golf;
    const auto there = [&](const std::string& file) { return (*state.diskThere)(file); };
    std::vector<PlannedWrite>& writes = state.plan.writes;
    if (state.given.contains(CsvKind::Courses) &&
        Encoded(golf.courses, EncodeCourseRecord) != Encoded(before.courses, EncodeCourseRecord)) {
        writes.push_back({kCourseListFile, Encoded(golf.courses, EncodeCourseRecord)});
    }
    if (state.given.contains(CsvKind::Courses) && golf.strokeIndexTrouble.empty() &&
        golf.strokeIndexBytes != before.strokeIndexBytes) {
        writes.push_back({kStrokeIndexFile, golf.strokeIndexBytes.empty()
                                                ? std::nullopt
                                                : std::optional(golf.strokeIndexBytes)});
    }
    std::set<std::string> kept;
    for (const GolferRecord& golfer : golf.golfers) {
        kept.insert(RoundFileText(golfer.fileName));
    }
    for (size_t g = 0; g < golf.golfers.size(); ++g) {
        const GolferRecord& golfer = golf.golfers[g];
        if (SharesRoundFile(golf, g)) {
            continue;
        }
        const int at = FindListed(before, golfer.name, false);
        if (at >= 0 &&
            RoundFileText(before.golfers[static_cast<size_t>(at)].fileName) ==
                RoundFileText(golfer.fileName) &&
            SameRecord(RecordOf(before, golfer.name, true), golf.rounds[g]) &&
            SameSplit(state, golfer.name, before.rounds[static_cast<size_t>(at)].size())) {
            continue;
        }
        PlanRecordWrites(
            state, g,
            state.historyFiles.contains(golfer.fileName) || there(HistoryFileOf(golfer.fileName)));
    }
    std::set<std::string> gone;
    for (const GolferRecord& golfer : before.golfers) {
        const std::string file = RoundFileText(golfer.fileName);
        if (kept.contains(file) || !gone.insert(file).second) {
            continue;
        }
        if (there(golfer.fileName)) {
            writes.push_back({golfer.fileName, std::nullopt});
        }
        const std::string history = HistoryFileOf(golfer.fileName);
        if (state.historyFiles.contains(golfer.fileName) || there(history)) {
            writes.push_back({history, std::nullopt});
        }
    }
    if (state.given.contains(CsvKind::Golfers) &&
        Encoded(golf.golfers, EncodeGolferRecord) != Encoded(before.golfers, EncodeGolferRecord)) {
        writes.push_back({kGolferListFile, Encoded(golf.golfers, EncodeGolferRecord)});
    }
}

}  // namespace

ImportPlan PlanReplace(const GolfData& data, const std::vector<ImportFile>& files,
                       const std::function<bool(const std::string&)>& fileThere,
                       std::string& stopped) {
    // The files of the golfers listed now are the import's to write or delete, whoever has
    // them after it; any other file there still keeps a new golfer from a name.
    std::set<std::string> listedFiles;
    for (const GolferRecord& golfer : data.golfers) {
        listedFiles.insert(RoundFileText(golfer.fileName));
        listedFiles.insert(RoundFileText(HistoryFileOf(golfer.fileName)));
    }
    const std::function<bool(const std::string&)> unlistedThere = [&](const std::string& file) {
        return !listedFiles.contains(RoundFileText(file)) && fileThere(file);
    };
    ImportState state{.golf = data, .fileThere = unlistedThere};
    state.before = &data;
    state.diskThere = &fileThere;
    TakeWholeRecords(state);
    CheckFiles(state, files, stopped);
    if (state.plan.refusals.empty()) {
        RefuseLeftOutCourses(state);
    }
    if (state.plan.refusals.empty()) {
        state.plan.changes[static_cast<size_t>(CsvKind::Courses)] = CourseChanges(state);
        state.plan.changes[static_cast<size_t>(CsvKind::Golfers)] = GolferChanges(state);
        state.plan.changes[static_cast<size_t>(CsvKind::Rounds)] = RoundChanges(state);
        PlanReplaceWrites(state);
    }
    return state.plan;
}

}  // namespace tlh
