// The commands behind the command line, and the options they take. Private to the command
// line's files.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_data.h"

namespace tlh {

struct OptionSpec {
    const char* name;   // "--golfer"
    const char* alias;  // "-o", or nullptr
    bool takesValue;
};

// A command's arguments: the options by their long name (a flag holds ""; of an option given
// more than once, the last), every value of each in order, and the rest in order.
struct CommandArgs {
    std::map<std::string, std::string> options;
    std::map<std::string, std::vector<std::string>> values;
    std::vector<std::string> operands;

    bool Has(const std::string& name) const { return options.contains(name); }
    const std::string& Value(const std::string& name) const { return options.at(name); }
};

// False, with `error` for the user, for an option the command does not know or one without
// its value. "--" ends the options.
bool ParseCommandArgs(std::span<const std::string> args, std::span<const OptionSpec> specs,
                      CommandArgs& parsed, std::string& error);

// Writes "tallyholm: COMMAND: what" as a line of standard error and gives the status.
int Fail(CommandOutput& output, const std::string& command, const std::string& what, int status);

// For a Course.hcp that could not be read: "tallyholm: COMMAND: warning: ..." as one line of
// standard error, saying that the command goes on without the stroke indexes.
void WarnOfStrokeIndexes(const GolfData& data, const std::string& command, CommandOutput& output);

// Writes a command's output to the path -o names ("-" is standard output): a regular file is
// replaced whole (through a link, at its target), a device or FIFO written as a stream. A
// directory or a file of the data directory that the program keeps is refused (status 2),
// a failed write is status 1; 0 when written.
int WriteNamedOutput(const std::string& command, const std::string& path, std::string_view bytes,
                     CommandOutput& output);

// "1 course", "3 courses".
std::string Counted(int count, const std::string& noun);

// The golfer and the course that --golfer and --course name (the whole name, or a beginning
// only one name has), by their places in the lists, or -1 for an option not given. False, with
// the usage error of the command written, for a name not listed or a beginning of several.
bool TakeChoices(const CommandArgs& parsed, const GolfData& data, const std::string& command,
                 int& golfer, int& course, CommandOutput& output);

// A command of the command line, declared once: the dispatcher, the list of commands, each
// command's help, the options that take a value and the tests all read its row.
struct CommandSpec {
    std::string_view name;
    std::span<const OptionSpec> options;
    // Its entry in the list of commands: its forms, each with what it does.
    std::string_view overview;
    // Its help: the forms after "Usage: ", then what it does and its options, then an example.
    std::string_view synopsis;
    std::string_view help;
    std::string_view example;
    bool onlyReads;  // no data file changes, whatever the steps it runs try
    // A helper for scripts and the user (list, help), which the list of commands' closing
    // words leave out of the commands that may run beside the screens.
    bool helper;
    // Runs it on the active machine with its options parsed; the exit status.
    int (*run)(const CommandArgs& parsed, CommandOutput& output);
};

// Every command, in the order the list of commands shows them.
std::span<const CommandSpec> CommandTable();

// The command a word names, or null.
const CommandSpec* FindCommand(std::string_view name);

// The closing words of the list of commands: the exit statuses, and the commands of the table
// that only read (helpers left out), which may run while the screens are open.
std::string CommandsFooter(std::span<const CommandSpec> commands);

// The help of a command ("report", "help", ...), or "" for a word that names none.
std::string CommandHelpText(std::string_view command);

int ExportCommand(const CommandArgs& parsed, CommandOutput& output);
int ImportCommand(const CommandArgs& parsed, CommandOutput& output);
int ReportCommand(const CommandArgs& parsed, CommandOutput& output);
int HandicapCommand(const CommandArgs& parsed, CommandOutput& output);
int HistoryCommand(const CommandArgs& parsed, CommandOutput& output);
int ListCommand(const CommandArgs& parsed, CommandOutput& output);
int HelpCommand(const CommandArgs& parsed, CommandOutput& output);
int ServeCommand(const CommandArgs& parsed, CommandOutput& output);

}  // namespace tlh
