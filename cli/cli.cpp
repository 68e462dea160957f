// The command line's way in: the data-directory option, a machine without a screen for the
// commands, the commands' options, and the help text that lists them.
#include "cli/cli.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "cli/cli_commands.h"
#include "cli/cli_data.h"
#include "cli/cli_history.h"
#include "platform/batch.h"
#include "platform/config.h"
#include "platform/cp437.h"
#include "platform/error_codes.h"
#include "platform/failure.h"
#include "platform/output.h"
#include "platform/strip.h"
#include "platform/user_paths.h"
#include "stats/state.h"

namespace tlh {

namespace {

constexpr std::string_view kDataDirOption = "--data-dir";

// Whether a word is an option of a command that takes a value: the word after it is its value,
// never an option of its own, --data-dir included.
bool TakesValue(std::string_view arg) {
    for (const CommandSpec& command : CommandTable()) {
        for (const OptionSpec& option : command.options) {
            if (option.takesValue &&
                (arg == option.name || (option.alias != nullptr && arg == option.alias))) {
                return true;
            }
        }
    }
    return false;
}

// Parses the command's options and runs it; an option it does not know, or one without its
// value, is a usage error.
int RunParsed(const CommandSpec& command, std::span<const std::string> args,
              CommandOutput& output) {
    CommandArgs parsed;
    if (std::string error; !ParseCommandArgs(args, command.options, parsed, error)) {
        return Fail(output, std::string(command.name), error, kExitUsageError);
    }
    return command.run(parsed, output);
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
    if (args[0] == "help") {
        status = RunParsed(*FindCommand("help"), std::span(args).subspan(1), output);
        return true;
    }
    const auto end = std::find(args.begin(), args.end(), "--");
    if (FindCommand(args[0]) == nullptr ||
        std::none_of(args.begin() + 1, end,
                     [](const std::string& arg) { return arg == "--help" || arg == "-h"; })) {
        return false;
    }
    output.out += CommandHelpText(args[0]);
    status = kExitSuccess;
    return true;
}

// What ends a command when the data layer tells of a failed step or has a notice for the user,
// where the screens would ask: its message, worded from what was told.
class CommandStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command line's handlers of what the layers below the screens tell (platform/failure.h):
// a failed step ends the command with the file and the reason, a notice with its text.
void InstallCommandFailureHandlers() {
    FileFailureHandler = [](const FileFailure& failure) { throw CommandStopped(failure.Line()); };
    DataNoticeHandler = [](const std::string& text) {
        std::string notice = text;
        StripText(notice);
        throw CommandStopped(Cp437ToUtf8(notice));
    };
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
    InstallCommandFailureHandlers();
    machine.dos.readOnly = FindCommand(args[0])->onlyReads;
    try {
        return RunCommand(args, output);
    } catch (const CommandStopped& stopped) {
        return Fail(output, args[0], stopped.what(), kExitDataError);
    } catch (const BatchInputAsked& asked) {
        // Nothing a command runs asks the user; should anything wait all the same, the command
        // ends naming the wait.
        return Fail(output, args[0], std::string("stopped: ") + asked.what(), kExitDataError);
    }
}

int RunCommand(const std::vector<std::string>& args, CommandOutput& output) {
    const CommandSpec* command = args.empty() ? nullptr : FindCommand(args[0]);
    if (command == nullptr) {
        output.err += "tallyholm: unknown command (try tallyholm --help)\n";
        return kExitUsageError;
    }
    return RunParsed(*command, std::span(args).subspan(1), output);
}

int HelpCommand(const CommandArgs& parsed, CommandOutput& output) {
    if (parsed.operands.size() > 1) {
        return Fail(output, "help", "takes one COMMAND at most", kExitUsageError);
    }
    if (parsed.operands.empty()) {
        output.out += CommandsOverview() + "\nFor one command's options: tallyholm help COMMAND.\n";
        return kExitSuccess;
    }
    const std::string& topic = parsed.operands[0];
    if (FindCommand(topic) == nullptr) {
        return Fail(output, "help", "no command " + topic + " (try tallyholm help)",
                    kExitUsageError);
    }
    output.out += CommandHelpText(topic);
    return kExitSuccess;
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
        parsed.values[spec->name].push_back(parsed.options[spec->name]);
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
    case OutputKind::EndlessLinks:
        return Fail(output, command, path + ": " + kEndlessLinksText, kExitUsageError);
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
