// The commands of the command line, a row each: its name, its options, its entry in the list
// of commands, its help, whether it only reads, and the function that runs it.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_commands.h"

namespace tlh {

namespace {

constexpr std::array kReportOptions = {
    OptionSpec{"--golfer", nullptr, true},    OptionSpec{"--course", nullptr, true},
    OptionSpec{"--ranked-by", nullptr, true}, OptionSpec{"--output", "-o", true},
    OptionSpec{"--list", nullptr, false},
};
constexpr std::array kHandicapOptions = {
    OptionSpec{"--golfer", nullptr, true},
    OptionSpec{"--course", nullptr, true},
};
constexpr std::array kHistoryOptions = {
    OptionSpec{"--golfer", nullptr, true},
    OptionSpec{"--csv", nullptr, false},
    OptionSpec{"--svg", nullptr, true},
};
constexpr std::array kExportOptions = {
    OptionSpec{"--golfer", nullptr, true},
    OptionSpec{"--only", nullptr, true},
    OptionSpec{"--output", "-o", true},
};
// --tls takes two words: the certificate is its value, the key the operand after it.
constexpr std::array kServeOptions = {
    OptionSpec{"--listen", nullptr, true},
    OptionSpec{"--lan", nullptr, false},
    OptionSpec{"--host", nullptr, true},
    OptionSpec{"--tls", nullptr, true},
    OptionSpec{"--pairing-address", nullptr, false},
};
constexpr std::array kImportOptions = {
    OptionSpec{"--dry-run", nullptr, false},
    OptionSpec{"--replace", nullptr, false},
};

constexpr std::array kCommands = {
    CommandSpec{
        .name = "report",
        .options = kReportOptions,
        .overview = R"(  tallyholm report NAME [--golfer NAME] [--course NAME] [--ranked-by N]
                        [-o FILE]
      prints a report of the Print menu, or the golfer rankings sorted by
      criterion N (1 to 8), as the printer receives it, to standard output or
      FILE; without --golfer and --course, for the selection the screens left
  tallyholm report --list
      lists the reports
)",
        .synopsis = R"(tallyholm report NAME [--golfer NAME] [--course NAME] [--ranked-by N]
                        [-o FILE]
       tallyholm report --list)",
        .help = R"(Prints a report of the Print menu as the printer receives it (UTF-8, form
feeds between pages); without --golfer and --course, for the golfer and the
course the screens left selected. A report that holds nothing is an error.
  --golfer NAME      the golfer of the report
  --course NAME      the course of the report
  --ranked-by N      the Golfer Rankings sorted by criterion N, 1 to 8
  -o, --output FILE  write it to FILE: a file is replaced whole, a device or
                     FIFO written as a stream; - is standard output
  --list             list the reports, a line each
)",
        .example = R"(tallyholm report "All Rounds" --golfer "Ann Lee" --course Ashford)",
        .onlyReads = true,
        .helper = false,
        .run = ReportCommand,
    },
    CommandSpec{
        .name = "handicap",
        .options = kHandicapOptions,
        .overview = R"(  tallyholm handicap [--golfer NAME] [--course NAME]
      prints the golfer's WHS Handicap Index, the Course Handicap on the
      course, and the differentials it rests on, a line each; the index is of
      every round of the golfer, whatever the date window
)",
        .synopsis = "tallyholm handicap [--golfer NAME] [--course NAME]",
        .help = R"(Prints the golfer's WHS Handicap Index over every round of the golfer
(history file and round file, whatever the date window), the Course
Handicap on the course, and the newest 20 differentials, a line each.
  --golfer NAME      the golfer; the selected one by default
  --course NAME      the course of the Course Handicap
)",
        .example = R"(tallyholm handicap --golfer "Ann Lee" --course "Ashford Links")",
        .onlyReads = true,
        .helper = false,
        .run = HandicapCommand,
    },
    CommandSpec{
        .name = "history",
        .options = kHistoryOptions,
        .overview = R"(  tallyholm history [--golfer NAME] [--csv] [--svg FILE]
      lists every round of the golfer, history file and round file, oldest
      first, with its WHS figures and the index after its day; --csv as CSV;
      --svg writes a picture of the index over time to FILE instead
)",
        .synopsis = "tallyholm history [--golfer NAME] [--csv] [--svg FILE]",
        .help = R"(Lists every round of the golfer, history file and round file together, oldest
first: date, course, holes, gross and adjusted score, the Course Handicap of
the day, net score, Stableford points, differential and the index after it.
  --golfer NAME      the golfer; the selected one by default
  --csv              the same as CSV with a header row
  --svg FILE         draw the index over time to FILE instead (- is standard
                     output)
)",
        .example = R"(tallyholm history --golfer "Ann Lee" --svg ann.svg)",
        .onlyReads = true,
        .helper = false,
        .run = HistoryCommand,
    },
    CommandSpec{
        .name = "export",
        .options = kExportOptions,
        .overview = R"(  tallyholm export [--golfer NAME] [--only courses|golfers|rounds] [-o DIR]
      writes courses.csv, golfers.csv and rounds.csv (UTF-8, RFC 4180) into
      DIR, the current directory by default; --only writes one of them, to
      standard output unless -o is given
)",
        .synopsis = "tallyholm export [--golfer NAME] [--only KIND] [-o PATH]",
        .help = R"(Writes courses.csv, golfers.csv and rounds.csv (UTF-8, RFC 4180; rounds of
the history files included) into the directory PATH, the current one by
default, as one change: all three new, or all three as they were.
  --golfer NAME      only the golfer and the golfer's rounds
  --only KIND        only courses, golfers or rounds: to standard output, or
                     to the file PATH (a directory when it ends in /)
  -o, --output PATH  where to write; - is standard output (with --only)
)",
        .example = "tallyholm export -o ~/golf-backup",
        .onlyReads = true,
        .helper = false,
        .run = ExportCommand,
    },
    CommandSpec{
        .name = "import",
        .options = kImportOptions,
        .overview = R"(  tallyholm import FILE.csv... [--replace] [--dry-run]
      adds the courses, golfers and rounds of files in the export's form;
      every row is checked first, and either all of them are stored or none;
      --replace makes each kind given exactly the rows of its file, what the
      file leaves out removed (a golfer with his round and history files);
      --dry-run says what would change and writes nothing
)",
        .synopsis = "tallyholm import [--dry-run] [--replace] FILE.csv...",
        .help = R"(Adds the courses, golfers and rounds of files in the export's form; the kind
of each file is told by its header row, and - reads standard input. Every
row is checked first, and all of them are stored as one change or none.
  --dry-run          check and say what would be done; write nothing
  --replace          make the data hold exactly what the files hold, for the
                     kinds given, instead of adding to it
)",
        .example = "tallyholm import courses.csv golfers.csv rounds.csv",
        .onlyReads = false,
        .helper = false,
        .run = ImportCommand,
    },
    CommandSpec{
        .name = "list",
        .options = {},
        .overview = R"(  tallyholm list golfers|courses|reports
      prints the names of the golfers, the courses or the reports, one a line,
      for scripts and shell completion
)",
        .synopsis = "tallyholm list golfers|courses|reports",
        .help = R"(Prints the names of the golfers, the courses or the reports, one a line, for
scripts and shell completion.
)",
        .example = "tallyholm list golfers",
        .onlyReads = true,
        .helper = true,
        .run = ListCommand,
    },
    CommandSpec{
        .name = "serve",
        .options = kServeOptions,
        .overview = R"(  tallyholm serve [--listen ADDRESS[:PORT]] [--lan] [--host NAME]...
                  [--tls CERT KEY]
      serves the golf as web pages for a browser or a phone until Ctrl-C, by
      default on 127.0.0.1:8437, and prints the address that pairs a browser;
      --lan opens it to the network and prints the address as a QR code
)",
        .synopsis = R"(tallyholm serve [--listen ADDRESS[:PORT]] [--lan] [--host NAME]...
                       [--tls CERT KEY]
       tallyholm serve --pairing-address [--listen ADDRESS[:PORT]])",
        .help = R"(Serves the golf of the data directory as web pages (golfers, a golfer's index
and charts, courses, rankings) until Ctrl-C or SIGTERM. It listens on
127.0.0.1:8437 and prints the pairing address at once: a browser opened at it
is paired for 30 days; without pairing only the pairing page is shown.
The page Enter a round stores a round from the phone; while the screens or an
import are open the browser keeps it and sends it when they close.
  --listen ADDRESS[:PORT]  listen there ([::1]:8437 for IPv6; port 0 lets
                     the system choose)
  --lan              listen on every interface (or the --listen address) and
                     print the address as a QR code for a phone
  --host NAME        a further name the page may be opened by (a DNS alias);
                     may be given again
  --tls CERT KEY     serve https with the PEM certificate and key
  --pairing-address  print the pairing address of the server running on
                     the port, and end (status 1 when none runs there)
)",
        .example = "tallyholm serve --lan",
        .onlyReads = true,
        .helper = false,
        .run = ServeCommand,
    },
    CommandSpec{
        .name = "help",
        .options = {},
        .overview = R"(  tallyholm help [COMMAND]
      prints the commands, or one command's options; so does COMMAND --help
)",
        .synopsis = "tallyholm help [COMMAND]",
        .help = R"(Prints the commands, or one command's options; so does COMMAND --help.
)",
        .example = "tallyholm help export",
        .onlyReads = true,
        .helper = true,
        .run = HelpCommand,
    },
};

// "a", "a and b", "a, b and c".
std::string InProse(const std::vector<std::string_view>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// The words in lines ended by "\n": the first line runs on from the exit statuses to 76
// columns, the lines after it keep to 72, as the list of commands has always laid them out.
std::string Filled(const std::string& text) {
    std::string lines;
    size_t lineStart = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t space = text.find(' ', at);
        const size_t end = space == std::string::npos ? text.size() : space;
        const size_t width = lineStart == 0 ? 76 : 72;
        const size_t column = lines.size() - lineStart;
        if (column != 0 && column + 1 + (end - at) > width) {
            lines += '\n';
            lineStart = lines.size();
        } else if (column != 0) {
            lines += ' ';
        }
        lines.append(text, at, end - at);
        at = end + 1;
    }
    return lines + "\n";
}

}  // namespace

std::span<const CommandSpec> CommandTable() {
    return kCommands;
}

const CommandSpec* FindCommand(std::string_view name) {
    for (const CommandSpec& command : kCommands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

std::string CommandHelpText(std::string_view command) {
    const CommandSpec* spec = FindCommand(command);
    if (spec == nullptr) {
        return {};
    }
    return "Usage: " + std::string(spec->synopsis) + "\n" + std::string(spec->help) +
           "Example: " + std::string(spec->example) + "\n";
}

std::string CommandsOverview() {
    std::string text = "Commands (no terminal needed):\n";
    for (const CommandSpec& command : kCommands) {
        text += command.overview;
    }
    return text +
           "\n"
           "  --data-dir DIR   work on the data files in DIR, the screens too; it\n"
           "                   overrides TALLYHOLM_DATA (see Data directory above)\n"
           "\n" +
           CommandsFooter(kCommands);
}

std::string CommandsFooter(std::span<const CommandSpec> commands) {
    std::vector<std::string_view> readers;
    for (const CommandSpec& command : commands) {
        if (command.onlyReads && !command.helper) {
            readers.push_back(command.name);
        }
    }
    return Filled("Exit status: 0 success, 1 a data file or I/O error, 2 a usage error. " +
                  InProse(readers) +
                  " only read and may run while the screens are open; import refuses to while "
                  "they run.");
}

}  // namespace tlh
