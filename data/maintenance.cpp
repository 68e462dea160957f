// Insertion and removal that keep each table in key order without gaps, the undo of an
// addition whose rewrite failed, and the reload of the round table after a selection change.
#include "data/dates.h"
#include "data/files.h"
#include "data/list_io.h"
#include "data/rules.h"
#include "platform/failure.h"

namespace tlh {

namespace {

// Puts slot 0 at its sorted place: before the first entry that slot 0 comes before, so an
// entry of an equal key goes after the ones already there (rounds of one date stay in the
// order they were stored). Names compare as bytes, as the DOS program compared them; dates in
// the calendar order. The last slot must stay free; a full table takes nothing and gives 0.
template <typename Table, typename IsFree, typename Before>
int16_t InsertStaged(Table& table, IsFree isFree, Before before) {
    const size_t last = table.size() - 1;
    if (!isFree(table[last - 1])) {
        return 0;
    }
    for (size_t a = 1; a <= last; ++a) {
        if (isFree(table[a])) {
            table[a] = table[0];
            return static_cast<int16_t>(a);
        }
        if (!before(table[0], table[a])) {
            continue;
        }
        for (size_t i = last; i > a; --i) {
            table[i] = table[i - 1];
        }
        table[a] = table[0];
        return static_cast<int16_t>(a);
    }
    return 0;
}

// Moves every entry above the slot down by one, the free slot after the last entry included,
// so the former last entry's slot becomes free.
template <typename Table, typename IsFree, typename MakeFree>
void CloseGap(Table& table, int16_t slot, IsFree isFree, MakeFree makeFree) {
    const size_t last = table.size() - 1;
    if (slot < 1 || static_cast<size_t>(slot) >= last) {
        return;
    }
    for (auto p = static_cast<size_t>(slot); p < last; ++p) {
        table[p] = table[p + 1];
        if (isFree(table[p + 1])) {
            return;
        }
    }
    makeFree(table[last]);
}

}  // namespace

int16_t StoreNewCourse() {
    const int16_t slot =
        InsertStaged(CourseTable, CourseFree,
                     [](const CourseRecord& a, const CourseRecord& b) { return a.name < b.name; });
    if (slot != 0) {
        WriteCourseList();
    }
    return slot;
}

int16_t StoreNewGolfer() {
    const int16_t slot =
        InsertStaged(GolferTable, GolferFree,
                     [](const GolferRecord& a, const GolferRecord& b) { return a.name < b.name; });
    if (slot != 0) {
        WriteGolferList();
    }
    return slot;
}

int16_t StoreNewRound() {
    const int16_t slot = InsertStaged(RoundTable, RoundFree, PlayedBefore);
    if (slot != 0) {
        WriteRoundFile();
    }
    return slot;
}

void RemoveCourse(int16_t slot) {
    CloseGap(CourseTable, slot, CourseFree,
             [](CourseRecord& c) { c.name = std::string(kNameWidth, ' '); });
}

void RemoveGolfer(int16_t slot) {
    CloseGap(GolferTable, slot, GolferFree,
             [](GolferRecord& g) { g.name = std::string(kNameWidth, ' '); });
}

void RemoveRound(int16_t slot) {
    CloseGap(RoundTable, slot, RoundFree,
             [](RoundRecord& r) { r.golfer = std::string(kNameWidth, ' '); });
}

void UndoNewCourse(int16_t slot) {
    FileErrorFlag = 0;
    RemoveCourse(slot);
}

void UndoNewGolfer(int16_t slot) {
    FileErrorFlag = 0;
    RemoveGolfer(slot);
}

void ReloadRounds() {
    SelectionState& selection = CurrentSelection;
    if (!selection.golferChanged && !selection.courseChanged) {
        return;
    }
    selection.golferChanged = false;
    selection.courseChanged = false;
    ClearRoundTable();
    if (IsBlankText(selection.golferName) || IsBlankText(selection.courseName)) {
        return;
    }
    LoadRoundFile(selection.golferFile);
    FileErrorFlag = 0;
}

}  // namespace tlh
