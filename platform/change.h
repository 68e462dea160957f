// Changes of several files as one: every file old or every file new after any failure, kill or
// power cut, and readers that never see half of a change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tlh {

// One file of a change of the data directory: its new bytes, or none when it is deleted.
struct FileChange {
    std::string name;                  // a DOS name of the data directory (drive C)
    std::optional<std::string> bytes;  // none: the file goes
};

// Replaces and deletes files of the data directory as one change: after a failure, a kill or a
// power cut every one of them is old or every one is new. Each new file is written and flushed
// under a temporary name; then a journal naming the renames and deletions is made whole on the
// disk; then they are done and the journal goes. The start that next claims the directory
// finishes a change whose journal it finds (ClaimDataDirectory). The change lock is held from
// the journal to its end, so a reader (ReadBetweenChanges) never sees half of it.
// 0 when the change is made. An error code when it failed: before the journal nothing has
// changed; after it (ChangeLeftToFinish) the next claim of the directory finishes it. A file
// the user has made read-only is refused (70) before anything is written; a deletion of a
// file that is not there is no failure.
int16_t ChangeFiles(const std::vector<FileChange>& changes);
// The same change for files the user names outside the drives (an export's files in its
// directory, the data directory among them): plain file names in `directory`, under a journal
// of its own. It takes the directory's claim for its length, waiting a few seconds for it (71
// when another copy holds it still), except in the data directory, whose claim the screens
// keep: there it goes on without it, under the change lock, and leaves every file it did not
// write alone. With the claim, a change a kill cut short there is finished or undone first,
// and the temporary files a killed rewrite left there go, so none stays for good.
int16_t ChangePathFiles(const std::string& directory, const std::vector<FileChange>& changes);
// Whether the journal of a change that could not be finished stands in the data directory.
bool ChangeLeftToFinish();
// When something that is no file stands at the journal's name in the data directory, what it
// is and what to do, in one line (".tallyholm.change is a directory, not a change Tallyholm
// made: move it away"); else "". Until it is moved away, no file of the data directory is
// written: the line is the failure of every write.
std::string NotAChangeJournal();

// A change a kill cut short in the data directory, found by a command that otherwise only
// reads: when no other copy holds the directory, its claim is taken for a moment and the
// change finished (or undone), and the temporary files of rewrites cut short removed, as a
// start of the screens does; nothing else is changed. "" when that was done or no change was
// left, else why not, in one line: the directory held by another copy, or not writable (the
// system's reason), or the change not finished.
std::string FinishCutShortChange();

// Runs `read` when no change of several files is half made in the data directory: a change in
// progress is waited for (at most PlatformConfig::changeWaitMilliseconds), one a kill cut short
// is finished first (FinishCutShortChange), and one begun while `read` ran makes it run again,
// under the change lock. "" when `read` ran on a whole state, else why it could not ("a change
// of the data files ... "). Creates no file but in finishing a change cut short.
std::string ReadBetweenChanges(const std::function<void()>& read);

}  // namespace tlh
