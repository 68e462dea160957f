// The data directory's claim and the name of its holder: one copy of the program works on the
// files of a data directory at a time, and while it does it names itself (its role and process
// id) in the holder file beside the claim, so that a copy refused the claim can say who has it.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlh {

class Machine;

// What the copy that holds the data directory's claim does there. A new kind of holder is a
// new role and a row of kClaimRoleWords.
enum class ClaimRole : uint8_t {
    Screens,  // the screens, for their whole run
    Import,   // an import, for its whole run
    Serve,    // the web page's server, only while it stores a round
};

struct ClaimRoleWord {
    ClaimRole role;
    std::string_view word;  // how the holder file names the role
};
inline constexpr std::array kClaimRoleWords = {
    ClaimRoleWord{ClaimRole::Screens, "screens"},
    ClaimRoleWord{ClaimRole::Import, "import"},
    ClaimRoleWord{ClaimRole::Serve, "serve"},
};

// The web page's server holds the claim only for the moment it stores a round, so whoever
// finds it there waits for it (PlatformConfig::serveClaimWaitMilliseconds) before being
// refused; a holder that has not named itself yet (it has only just taken the claim) is waited
// for the short while it needs.
inline constexpr int kUnnamedClaimWaitMs = 200;

// The holder file: in the data directory, beside the claim, while a copy holds it; made and
// removed by the holder only, and never a file a command's output or the printer may write.
inline constexpr std::string_view kClaimHolderName = ".tallyholm.claim";

// Who holds the claim, as it named itself.
struct ClaimHolder {
    ClaimRole role = ClaimRole::Screens;
    pid_t processId = 0;
    bool operator==(const ClaimHolder&) const = default;
};

// The holder file's one line, "import 4711\n", and its reading: none for anything else (a file
// cut short, an unknown role, a process id that cannot be one).
std::string ClaimHolderText(const ClaimHolder& holder);
std::optional<ClaimHolder> ParseClaimHolder(std::string_view text);

// Whether no other copy of the program works in the data directory; takes the directory for
// this run when so and names this run its holder in the role, and then finishes a change of
// several files that a copy killed in the middle of it left (or, when its journal is not
// whole, undoes it), and removes the temporary files that a copy killed in the middle of a
// rewrite left there. A second copy would overwrite the first one's files. A claim held by
// the web page's server is waited for, as it is let go as soon as its
// round is stored. The claim and the holder file go with the run's Machine.
bool ClaimDataDirectory(ClaimRole role);
// After a claim was refused: who holds the data directory, as its holder file says; none when
// the holder has not named itself (it has only just taken the claim, or could not write the
// file) or has let the claim go meanwhile. A name a killed holder left is never read as the
// holder's: the claim it held is free, so the next copy takes it and names itself instead.
std::optional<ClaimHolder> DataDirectoryHolder();
// Lets the machine's claim go, its holder file first; the Machine does at its end.
void ReleaseDataDirectory(Machine& machine);

}  // namespace tlh
