// Reads the layer table and checks every quoted include of the tree against it.
#include "tools/layers.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tlh {

namespace {

namespace fs = std::filesystem;

// The extension is compared exactly, so a .cc or .hpp file is not checked.
bool IsSourceFile(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".cpp" || ext == ".h";
}

// Build trees, scratch data and version control are not the program's source. A build tree is
// known by its name or, whatever an editor called it ("cmake-build-debug"), by the cache CMake
// keeps at its top.
bool IsSkippedFolder(const fs::path& path) {
    const std::string name = path.filename().string();
    std::error_code ignored;
    return name.starts_with(".") || name.starts_with("build") ||
           fs::exists(path / "CMakeCache.txt", ignored);
}

std::vector<std::string> SourceFiles(const fs::path& top) {
    std::vector<std::string> files;
    auto it = fs::recursive_directory_iterator(top);
    for (; it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && IsSkippedFolder(it->path())) {
            // Keeps the walk from entering the folder. The top itself is not tested, so its own
            // name does not matter.
            it.disable_recursion_pending();
        } else if (it->is_regular_file() && IsSourceFile(it->path())) {
            // Relative to the top and with forward slashes, the form in which the table writes its
            // entries.
            files.push_back(fs::relative(it->path(), top).generic_string());
        }
    }
    // The directory walk has no set order; sorting makes the report the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// The header named by a line `#include "…"`, or "" for any other line.
std::string QuotedInclude(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, 1, "#") != 0) {
        return "";
    }
    // Blanks may stand between the # and the word, as in "#  include".
    const size_t word = line.find_first_not_of(" \t", start + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0) {
        return "";
    }
    const size_t open = line.find('"', word + 7);
    // A missing first quote is passed on as npos; npos + 1 would wrap to 0 and search the line
    // from its start.
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

// The entry must end where a path part or the stem ends: "ui" holds "ui/state.h" and "ui.h", but
// not "uikit/state.h".
bool EntryHolds(const std::string& entry, const std::string& path) {
    if (!path.starts_with(entry)) {
        return false;
    }
    return path.size() == entry.size() || path[entry.size()] == '/' || path[entry.size()] == '.';
}

void CheckFile(const fs::path& top, const std::string& file, const LayerTable& table,
               std::vector<LayerViolation>& out) {
    const std::optional<std::string> layer = LayerOf(table, file);
    if (!layer) {
        out.push_back({file, 0, "belongs to no layer of the table"});
        return;
    }
    const std::set<std::string>& allowed = table.at(*layer);
    std::ifstream in(top / file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string header = QuotedInclude(line);
        // With "*" the header is not even looked up, so such a layer may also include headers that
        // no entry holds.
        if (header.empty() || allowed.contains("*")) {
            continue;
        }
        // The header is looked up as written, so it has to be named from the top of the tree: a
        // bare "state.h" would not be found under "ui". A layer may use its own headers without
        // listing itself.
        const std::optional<std::string> used = LayerOf(table, header);
        if (!used) {
            out.push_back({file, number, "includes " + header + ", which belongs to no layer"});
        } else if (*used != *layer && !allowed.contains(*used)) {
            out.push_back(
                {file, number,
                 "includes " + header + " of " + *used + ", which " + *layer + " may not use"});
        }
    }
}

}  // namespace

LayerTable ParseLayerTable(const std::string& text) {
    LayerTable table;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // With no # in the line, find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string folder;
        if (!(words >> folder)) {
            continue;
        }
        // Asked before table[folder] below, which creates the entry and would hide a repeat.
        if (table.contains(folder)) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + folder +
                                     " is listed twice");
        }
        // The entry is made even when no names follow; that folder may then include only its own
        // layer's headers.
        std::set<std::string>& allowed = table[folder];
        for (std::string used; words >> used;) {
            allowed.insert(used);
        }
    }
    return table;
}

std::optional<std::string> LayerOf(const LayerTable& table, const std::string& path) {
    std::optional<std::string> best;
    for (const auto& entry : table) {
        // For "stats/screens/list.h", "stats" (5 characters) gives way to "stats/screens" (13).
        // Two different entries of equal length cannot both hold one path, so there are no ties.
        if (EntryHolds(entry.first, path) && (!best || entry.first.size() > best->size())) {
            best = entry.first;
        }
    }
    return best;
}

// Gathers the refusals of the whole tree instead of stopping at the first, by file and then by
// line.
std::vector<LayerViolation> CheckLayers(const fs::path& top, const LayerTable& table) {
    std::vector<LayerViolation> out;
    for (const std::string& file : SourceFiles(top)) {
        CheckFile(top, file, table, out);
    }
    return out;
}

}  // namespace tlh
