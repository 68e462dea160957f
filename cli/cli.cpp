// The command line's way in: the data-directory option, a machine without a screen for the
// commands, the commands' options, and the help text that lists them.
#include "cli/cli.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "cli/cli_commands.h"
#include "cli/cli_data.h"
#include "cli/cli_history.h"
#include "platform/batch.h"
#include "platform/config.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "shell/state.h"
#include "ui/strip.h"

namespace tlh {

const char* const kCommandsHelp =
    "Commands (no terminal needed):\n"
    "  tallyholm report NAME [--golfer NAME] [--course NAME] [--ranked-by N]\n"
    "                        [-o FILE]\n"
    "      prints a report of the Print menu, or the golfer rankings sorted by\n"
    "      criterion N (1 to 8), as the printer receives it, to standard output or\n"
    "      FILE; without --golfer and --course, for the selection the screens left\n"
    "  tallyholm report --list\n"
    "      lists the reports\n"
    "  tallyholm handicap [--golfer NAME] [--course NAME]\n"
    "      prints the golfer's WHS Handicap Index, the Course Handicap on the\n"
    "      course, and the differentials it rests on, a line each; the index is of\n"
    "      every round of the golfer, whatever the date window\n"
    "  tallyholm history [--golfer NAME] [--csv] [--svg FILE]\n"
    "      lists every round of the golfer, history file and round file, oldest\n"
    "      first, with its WHS figures and the index after its day; --csv as CSV;\n"
    "      --svg writes a picture of the index over time to FILE instead\n"
    "  tallyholm export [--golfer NAME] [--only courses|golfers|rounds] [-o DIR]\n"
    "      writes courses.csv, golfers.csv and rounds.csv (UTF-8, RFC 4180) into\n"
    "      DIR, the current directory by default; --only writes one of them, to\n"
    "      standard output unless -o is given\n"
    "  tallyholm import FILE.csv... [--replace] [--dry-run]\n"
    "      adds the courses, golfers and rounds of files in the export's form;\n"
    "      every row is checked first, and either all of them are stored or none;\n"
    "      --replace makes each kind given exactly the rows of its file, what the\n"
    "      file leaves out removed (a golfer with his round and history files);\n"
    "      --dry-run says what would change and writes nothing\n"
    "\n"
    "  --data-dir DIR   work on the data files in DIR, the screens too; it\n"
    "                   overrides TALLYHOLM_DATA (see Data directory above)\n"
    "\n"
    "Exit status: 0 success, 1 a data file or I/O error, 2 a usage error. report,\n"
    "handicap, history and export only read and may run while the screens are\n"
    "open; import refuses to while they run.\n";

namespace {

struct Command {
    const char* name;
    int (*run)(std::span<const std::string> args, CommandOutput& output);
    bool onlyReads;  // no data file changes, whatever the steps it runs try
};

constexpr std::array kCommands = {
    Command{"export", ExportCommand, true},   Command{"handicap", HandicapCommand, true},
    Command{"history", HistoryCommand, true}, Command{"import", ImportCommand, false},
    Command{"list", ListCommand, true},       Command{"report", ReportCommand, true},
};

const Command* FindCommand(std::string_view word) {
    for (const Command& command : kCommands) {
        if (word == command.name) {
            return &command;
        }
    }
    return nullptr;
}

constexpr std::string_view kDataDirOption = "--data-dir";

// The screen row that holds the text of a message box.
constexpr int kMessageRow = 21;
constexpr std::string_view kReturnToDos = "Return to DOS? (Yes/no)";
constexpr char kFrameSide = '\xB3';  // the "│" of the message box's frame

// The options of the commands that take a value: the word after one is its value, never an
// option of its own, --data-dir included.
constexpr std::array<std::string_view, 7> kValueOptions = {
    "--golfer", "--course", "--ranked-by", "--output", "-o", "--only", "--svg"};

bool TakesValue(std::string_view arg) {
    return std::find(kValueOptions.begin(), kValueOptions.end(), arg) != kValueOptions.end();
}

// Takes --data-dir DIR (or --data-dir=DIR) out of the arguments wherever it stands as an option,
// before the command or among its options; the last one counts, and the directory it names is
// used as it is, never made. "--" ends the options anywhere: after it, --data-dir is a plain
// argument; one before the command is moved after it, so that the command takes every word
// after it as an operand too.
bool TakeDataDirectory(std::vector<std::string>& args, PlatformConfig& config,
                       CommandOutput& output) {
    bool beforeCommand = true;
    for (size_t i = 0; i < args.size();) {
        const std::string& arg = args[i];
        if (arg == "--") {
            if (beforeCommand && i + 1 < args.size()) {
                // The command is the next word; "--" goes after it.
                std::swap(args[i], args[i + 1]);
            }
            break;
        }
        std::string value;
        if (arg == kDataDirOption) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                output.err += "tallyholm: --data-dir needs a directory\n";
                return false;
            }
            value = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i + 2));
        } else if (arg.starts_with(std::string(kDataDirOption) + "=")) {
            value = arg.substr(kDataDirOption.size() + 1);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            if (value.empty()) {
                output.err += "tallyholm: --data-dir needs a directory\n";
                return false;
            }
        } else {
            beforeCommand = beforeCommand && arg.starts_with('-');
            i += TakesValue(arg) && !beforeCommand ? size_t{2} : size_t{1};
            continue;
        }
        config.dataDirectory = value;
        config.makeDataDirectory = false;
    }
    return true;
}

// A command's help, asked for by "help COMMAND", "help" alone or "COMMAND --help" (-h) before
// any "--": the help is printed and nothing else is done. False when none was asked for.
bool AnswerHelp(const std::vector<std::string>& args, CommandOutput& output, int& status) {
    if (args.empty()) {
        return false;
    }
    std::string topic;
    if (args[0] == "help") {
        if (args.size() > 2) {
            status = Fail(output, "help", "takes one COMMAND at most", kExitUsageError);
            return true;
        }
        if (args.size() == 1) {
            output.out += std::string(kCommandsHelp) +
                          "\nFor one command's options: tallyholm help COMMAND.\n";
            status = kExitSuccess;
            return true;
        }
        topic = args[1];
    } else {
        const auto end = std::find(args.begin(), args.end(), "--");
        if (FindCommand(args[0]) == nullptr ||
            std::none_of(args.begin() + 1, end,
                         [](const std::string& arg) { return arg == "--help" || arg == "-h"; })) {
            return false;
        }
        topic = args[0];
    }
    if (const char* text = CommandHelpText(topic); text != nullptr) {
        output.out += text;
        status = kExitSuccess;
    } else {
        status =
            Fail(output, "help", "no command " + topic + " (try tallyholm help)", kExitUsageError);
    }
    return true;
}

// What waits for a key is a message box, whose text says why: a notice, or the question of
// the error handlers, for which the failed step's file and reason say more.
std::string WhyItWaited(const Machine& machine, const BatchInputAsked& asked) {
    std::string notice = machine.video.Bytes(kMessageRow, 1, 80);
    StripText(notice);
    if (notice.size() >= 2 && notice.front() == kFrameSide && notice.back() == kFrameSide) {
        notice = notice.substr(1, notice.size() - 2);
        StripText(notice);
    }
    if (notice.ends_with(kReturnToDos)) {
        return FailureLine(ErrorCode::DeviceIoError);
    }
    return notice.empty() ? std::string("stopped: ") + asked.what() : Cp437ToUtf8(notice);
}

}  // namespace

int RunCommandLine(std::vector<std::string>& args, PlatformConfig& config, CommandOutput& output) {
    if (!TakeDataDirectory(args, config, output)) {
        return kExitUsageError;
    }
    if (int status = 0; AnswerHelp(args, output, status)) {
        return status;
    }
    if (!args.empty() && FindCommand(args[0]) == nullptr) {
        return -1;
    }
    if (const std::string reason = MakeDataDirectory(config); !reason.empty()) {
        output.err += "tallyholm: data directory " + EscapedText(config.dataDirectory) +
                      " cannot be made: " + reason + "\n";
        return kExitDataError;
    }
    if (const int16_t code = DirectoryReady(config.dataDirectory); code != 0) {
        // A directory named that is not there is the user's to mend: a usage error.
        std::error_code ignored;
        const std::string why = code != ErrorCode::PathNotFound ? FailureCause(code)
                                : std::filesystem::exists(config.dataDirectory, ignored)
                                    ? "Not a directory"
                                    : "No such file or directory";
        output.err +=
            "tallyholm: data directory " + EscapedText(config.dataDirectory) + ": " + why + "\n";
        return code == ErrorCode::PathNotFound ? kExitUsageError : kExitDataError;
    }
    if (args.empty()) {
        return -1;
    }
    BatchConsole console;
    Machine machine(console, config);
    MachineScope scope(machine);
    ResetProgramState();
    machine.dos.readOnly = FindCommand(args[0])->onlyReads;
    try {
        return RunCommand(args, output);
    } catch (const BatchInputAsked& asked) {
        return Fail(output, args[0], WhyItWaited(machine, asked), kExitDataError);
    }
}

int RunCommand(const std::vector<std::string>& args, CommandOutput& output) {
    const Command* command = args.empty() ? nullptr : FindCommand(args[0]);
    if (command == nullptr) {
        output.err += "tallyholm: unknown command (try tallyholm --help)\n";
        return kExitUsageError;
    }
    return command->run(std::span(args).subspan(1), output);
}

bool ParseCommandArgs(std::span<const std::string> args, std::span<const OptionSpec> specs,
                      CommandArgs& parsed, std::string& error) {
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& candidate : specs) {
            if (name == candidate.name || (candidate.alias != nullptr && name == candidate.alias)) {
                spec = &candidate;
            }
        }
        if (spec == nullptr || (!spec->takesValue && equals != std::string::npos)) {
            error = "unknown option " + arg + " (try tallyholm --help)";
            return false;
        }
        if (spec->takesValue && equals == std::string::npos && i + 1 >= args.size()) {
            error = std::string(spec->name) + " needs a value";
            return false;
        }
        parsed.options[spec->name] = !spec->takesValue             ? std::string()
                                     : equals != std::string::npos ? arg.substr(equals + 1)
                                                                   : args[++i];
    }
    return true;
}

// Every message of the command line goes out here, the names, fields and paths it quotes with
// it: escaped, it stays one line, and nothing a file or an argument holds reaches the terminal
// as a control.
int Fail(CommandOutput& output, const std::string& command, const std::string& what, int status) {
    output.err += "tallyholm: " + EscapedText(command) + ": " + EscapedText(what) + "\n";
    return status;
}

int WriteNamedOutput(const std::string& command, const std::string& path, std::string_view bytes,
                     CommandOutput& output) {
    if (path == "-") {
        output.out += bytes;
        return kExitSuccess;
    }
    const OutputPlace place = LookAtOutput(path);
    switch (place.kind) {
    case OutputKind::Directory:
        return Fail(output, command, path + ": Is a directory", kExitUsageError);
    case OutputKind::ProgramFile:
        return Fail(output, command,
                    path + ": a file Tallyholm keeps in the data directory; name another",
                    kExitUsageError);
    case OutputKind::File:
    case OutputKind::Stream: break;
    }
    if (const int16_t code = WriteOutput(place, bytes); code != 0) {
        return Fail(output, command, path + ": " + FailureCause(code), kExitDataError);
    }
    return kExitSuccess;
}

void WarnOfStrokeIndexes(const GolfData& data, const std::string& command, CommandOutput& output) {
    if (!data.strokeIndexTrouble.empty()) {
        Fail(output, command,
             "warning: " + data.strokeIndexTrouble + "; going on without stroke indexes",
             kExitSuccess);
    }
}

std::string Counted(int count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace tlh
