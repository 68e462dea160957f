// Helpers shared by the data store's own files and the shell's start-up load: loaders that
// tell why they stopped, and the steps of reading the defaults.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/records.h"
#include "platform/failure.h"

namespace tlh {

// How a loader ended. Damaged: the file was read but ended in part of a record or held more
// records than the table may; the whole records that fit were loaded and the user was asked.
enum class LoadOutcome : uint8_t { Loaded, Damaged, Failed };

// As LoadCourseList and LoadGolferList, with how the load ended.
LoadOutcome LoadCourseListChecked(FileFailure& failure);
LoadOutcome LoadGolferListChecked(FileFailure& failure);

struct ProgramSettings;

// Takes the fields of default.dft, in file order, as many as there are.
void TakeDefaultsFields(const std::vector<std::string>& fields, ProgramSettings& settings);

// Whether the file is there, readable or not.
bool FileThere(const std::string& name);

// Empties the round table: text columns empty and numbers 0, then the golfer and course of
// slots 1 to 100 set to 20 blanks.
void ClearRoundTable();

}  // namespace tlh
