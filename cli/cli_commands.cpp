// The export and import commands: what they take from the command line, and what they say.
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_csv.h"
#include "cli/cli_data.h"
#include "cli/cli_export.h"
#include "cli/cli_import.h"
#include "platform/change.h"
#include "platform/claim.h"
#include "platform/cp437.h"
#include "platform/error_codes.h"
#include "platform/output.h"
#include "platform/user_paths.h"

namespace tlh {

namespace {

namespace fs = std::filesystem;

constexpr std::array kAllKinds = {CsvKind::Courses, CsvKind::Golfers, CsvKind::Rounds};

// Why an import cannot have the data directory, by what its holder named itself; a holder that
// has not named itself is taken for the screens, the copy a user is likeliest to have left open.
std::string ImportRefusal(const std::optional<ClaimHolder>& holder) {
    switch (holder ? holder->role : ClaimRole::Screens) {
    case ClaimRole::Import:
        return "another import is working on this data directory; try again when it is done";
    case ClaimRole::Serve:
        return "tallyholm serve has been storing a round from the web page here for longer than "
               "it should; try again";
    case ClaimRole::Screens: break;
    }
    return "Tallyholm is running on this data directory; quit it before importing";
}

bool KindNamed(const std::string& word, CsvKind& kind) {
    for (CsvKind candidate : kAllKinds) {
        if (word + ".csv" == CsvFileName(candidate)) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

int RoundsOf(const GolfData& data, int golfer) {
    size_t count = 0;
    for (size_t g = 0; g < data.rounds.size(); ++g) {
        // As the export writes them: a shared round file's rounds under its first golfer only.
        const bool counted =
            (golfer < 0 || static_cast<size_t>(golfer) == g) && !SharesRoundFile(data, g);
        count += counted ? data.history[g].size() + data.rounds[g].size() : 0;
    }
    return static_cast<int>(count);
}

// What an export wrote, for the line that says so: the counts of the kinds written.
std::string ExportedCounts(const GolfData& data, const std::vector<CsvKind>& kinds, int golfer) {
    std::vector<std::string> counts;
    for (CsvKind kind : kinds) {
        switch (kind) {
        case CsvKind::Courses:
            counts.push_back(Counted(static_cast<int>(data.courses.size()), "course"));
            break;
        case CsvKind::Golfers:
            counts.push_back(
                Counted(golfer < 0 ? static_cast<int>(data.golfers.size()) : 1, "golfer"));
            break;
        case CsvKind::Rounds: counts.push_back(Counted(RoundsOf(data, golfer), "round")); break;
        }
    }
    std::string text;
    for (size_t i = 0; i < counts.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == counts.size() ? " and " : ", ") + counts[i];
    }
    return text;
}

// Writes the files into the directory, which is made if it is missing, as one change: after a
// failure or a kill the directory holds all of the old files or all of the new ones.
int WriteExport(const GolfData& data, const std::vector<CsvKind>& kinds, int golfer,
                const std::string& directory, CommandOutput& output) {
    if (LookAtOutput(directory).kind == OutputKind::EndlessLinks) {
        return Fail(output, "export", directory + ": " + kEndlessLinksText, kExitUsageError);
    }
    if (const int16_t code = MakeDirectory(directory); code != 0) {
        return Fail(output, "export", directory + ": " + FailureCause(code), kExitDataError);
    }
    std::vector<FileChange> change;
    for (CsvKind kind : kinds) {
        change.push_back({CsvFileName(kind), ExportCsv(data, kind, golfer)});
    }
    if (const int16_t code = ChangePathFiles(directory, change); code != 0) {
        return Fail(output, "export", FailureLine(code), kExitDataError);
    }
    const std::string where =
        kinds.size() == 1 ? (fs::path(directory) / CsvFileName(kinds.front())).string() : directory;
    output.out +=
        "Exported " + ExportedCounts(data, kinds, golfer) + " to " + EscapedText(where) + "\n";
    return kExitSuccess;
}

// Writes one kind to the file -o names; a path that names a directory, or ends in "/", is the
// directory to write it into.
int WriteExportFile(const GolfData& data, CsvKind kind, int golfer, const std::string& path,
                    CommandOutput& output) {
    if (path != "-" && (path.ends_with('/') || DirectoryReady(path) == 0)) {
        return WriteExport(data, {kind}, golfer, path, output);
    }
    if (const int status = WriteNamedOutput("export", path, ExportCsv(data, kind, golfer), output);
        status != kExitSuccess || path == "-") {
        return status;
    }
    output.out +=
        "Exported " + ExportedCounts(data, {kind}, golfer) + " to " + EscapedText(path) + "\n";
    return kExitSuccess;
}

std::string ImportSummary(const ImportPlan& plan) {
    return Counted(plan.courses, "course") + ", " + Counted(plan.golfers, "golfer") + " and " +
           Counted(plan.rounds, "round");
}

// A name of a changes list as the user reads it, quoted when it holds the comma that parts
// the names.
std::string ListedName(const std::string& name) {
    return name.find(',') == std::string::npos ? name : "\"" + name + "\"";
}

// What a replacing import does, a line a kind ("courses: 1 added, 0 changed, 2 removed"), and
// with `names` the first names of each list beneath it.
std::string ReplaceSummary(const ImportPlan& plan, bool names) {
    constexpr size_t kNamesShown = 5;
    std::string text;
    for (CsvKind kind : kAllKinds) {
        const KindChanges& changes = plan.changes[static_cast<size_t>(kind)];
        const std::string file = CsvFileName(kind);
        text += file.substr(0, file.find('.')) + ": " + std::to_string(changes.added.size()) +
                " added, " + std::to_string(changes.changed.size()) + " changed, " +
                std::to_string(changes.removed.size()) + " removed\n";
        const std::pair<const char*, const std::vector<std::string>*> lists[] = {
            {"added", &changes.added},
            {"changed", &changes.changed},
            {"removed", &changes.removed}};
        for (const auto& [what, list] : lists) {
            if (!names || list->empty()) {
                continue;
            }
            text += "  " + std::string(what) + ": ";
            for (size_t i = 0; i < std::min(list->size(), kNamesShown); ++i) {
                text += (i > 0 ? ", " : "") + ListedName((*list)[i]);
            }
            if (list->size() > kNamesShown) {
                text += " and " + std::to_string(list->size() - kNamesShown) + " more";
            }
            text += "\n";
        }
    }
    return text;
}

// The files to import, each read a row at a time as the import checks it; each is opened here
// once, so that a file that cannot be is named before anything else is said.
// The exit status when one cannot be taken: 2 for a file named that is not there.
int TakeImportFiles(const std::vector<std::string>& names, std::vector<ImportFile>& files,
                    std::string& error) {
    bool stdinTaken = false;
    for (const std::string& name : names) {
        std::string path = name;
        int16_t code = 0;
        if (name == "-") {
            // Standard input, read more than once as a file is: the kind is told by its header.
            if (std::exchange(stdinTaken, true)) {
                error = "- names standard input once only";
                return kExitUsageError;
            }
            code = KeepStandardInput(kMostImportBytes, path);
        }
        if (code != 0 || !CsvFile::Open(path, code)) {
            error = (name == "-" ? "standard input" : name) + ": " + FailureCause(code);
            return code == ErrorCode::FileNotFound ? kExitUsageError : kExitDataError;
        }
        files.push_back({name == "-" ? "standard input" : name, {}, path});
    }
    return kExitSuccess;
}

}  // namespace

int ExportCommand(const CommandArgs& parsed, CommandOutput& output) {
    if (!parsed.operands.empty()) {
        return Fail(output, "export", "takes no " + parsed.operands[0], kExitUsageError);
    }
    std::vector<CsvKind> kinds(kAllKinds.begin(), kAllKinds.end());
    if (parsed.Has("--only") && !KindNamed(parsed.Value("--only"), kinds.emplace_back())) {
        return Fail(output, "export",
                    "--only takes courses, golfers or rounds, not " + parsed.Value("--only"),
                    kExitUsageError);
    }
    if (parsed.Has("--only")) {
        kinds.erase(kinds.begin(), kinds.end() - 1);
    }
    GolfData data;
    if (std::string error; !ReadGolfData(data, error)) {
        return Fail(output, "export", error, kExitDataError);
    }
    WarnOfStrokeIndexes(data, "export", output);
    int golfer = -1;
    int course = -1;  // export takes no --course
    if (!TakeChoices(parsed, data, "export", golfer, course, output)) {
        return kExitUsageError;
    }
    if (parsed.Has("--only")) {
        return WriteExportFile(data, kinds.front(), golfer,
                               parsed.Has("--output") ? parsed.Value("--output") : "-", output);
    }
    const std::string directory = parsed.Has("--output") ? parsed.Value("--output") : ".";
    if (directory == "-") {
        return Fail(output, "export",
                    "-o - writes one file: give --only courses, golfers or rounds",
                    kExitUsageError);
    }
    return WriteExport(data, kinds, golfer, directory, output);
}

int ImportCommand(const CommandArgs& parsed, CommandOutput& output) {
    if (parsed.operands.empty()) {
        return Fail(output, "import", "needs a FILE.csv", kExitUsageError);
    }
    std::string error;
    const bool dryRun = parsed.Has("--dry-run");
    const bool replace = parsed.Has("--replace");
    if (!dryRun && !ClaimDataDirectory(ClaimRole::Import)) {
        return Fail(output, "import", ImportRefusal(DataDirectoryHolder()), kExitDataError);
    }
    GolfData data;
    if (!ReadGolfData(data, error)) {
        return Fail(output, "import", error, kExitDataError);
    }
    WarnOfStrokeIndexes(data, "import", output);
    std::vector<ImportFile> files;
    if (const int status = TakeImportFiles(parsed.operands, files, error); status != 0) {
        return Fail(output, "import", error, status);
    }
    std::string stopped;
    const ImportPlan plan = replace ? PlanReplace(data, files, DataFileThere, stopped)
                                    : PlanImport(data, files, DataFileThere, stopped);
    for (const std::string& refusal : plan.refusals) {
        Fail(output, "import", refusal, kExitDataError);
    }
    if (!stopped.empty()) {
        Fail(output, "import", stopped, kExitDataError);
    }
    if (!plan.refusals.empty()) {
        return Fail(output, "import",
                    "nothing was imported: " +
                        Counted(static_cast<int>(plan.refusals.size()), "row") + " refused",
                    kExitDataError);
    }
    if (dryRun) {
        output.out +=
            replace
                ? "Dry run of the replacing import; nothing written:\n" + ReplaceSummary(plan, true)
                : "Dry run: " + ImportSummary(plan) + " would be imported; nothing written\n";
        return kExitSuccess;
    }
    // A replacing import that finds every file as the rows have it has nothing to change.
    if ((!replace || !plan.writes.empty()) && !ApplyImport(plan.writes, error)) {
        return Fail(output, "import", error, kExitDataError);
    }
    output.out += replace ? (plan.writes.empty() ? "Imported in place of what was stored; "
                                                   "nothing needed changing:\n"
                                                 : "Imported in place of what was stored:\n") +
                                ReplaceSummary(plan, false)
                          : "Imported " + ImportSummary(plan) + "\n";
    return kExitSuccess;
}

}  // namespace tlh
