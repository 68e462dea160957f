// The check of the program's layers: which folder's headers each source file includes,
// against the table of what each folder may use (tools/layers.txt).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tlh {

// Each folder (or file stem) with the folders it may include; "*" allows anything.
using LayerTable = std::map<std::string, std::set<std::string>>;

// Reads the table's text; throws std::runtime_error naming the line of a malformed entry.
LayerTable ParseLayerTable(const std::string& text);

// The table entry a path of the tree belongs to: the longest one that is the path, or the
// path's folder or stem ("stats/screens" for "stats/screens/list.h"). None when no entry
// holds it.
std::optional<std::string> LayerOf(const LayerTable& table, const std::string& path);

// One include the table refuses, or a source file or header no entry holds.
struct LayerViolation {
    std::string file;  // relative to the tree's top, as "stats/summary.cpp"
    int line = 0;
    std::string message;
};

// Every C++ source and header under the top (build and hidden folders passed over) with its
// quoted includes checked against the table, in path order.
std::vector<LayerViolation> CheckLayers(const std::filesystem::path& top, const LayerTable& table);

}  // namespace tlh
