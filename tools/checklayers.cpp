// tallyholm_layers: checks that every file of the tree includes only headers of the layers its
// folder may use, by the table in tools/layers.txt. Exits 1 with a line per refused include.
// Usage: tallyholm_layers TOP [TABLE]
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/layers.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("Usage: tallyholm_layers TOP [TABLE]\n", stderr);
        return 2;
    }
    const std::filesystem::path top = argv[1];
    const std::filesystem::path tablePath = argc == 3 ? argv[2] : top / "tools" / "layers.txt";
    try {
        std::ifstream in(tablePath);
        if (!in) {
            std::fprintf(stderr, "tallyholm_layers: cannot read %s\n", tablePath.c_str());
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const auto violations = tlh::CheckLayers(top, tlh::ParseLayerTable(text.str()));
        for (const tlh::LayerViolation& v : violations) {
            std::printf("%s:%d: %s\n", v.file.c_str(), v.line, v.message.c_str());
        }
        return violations.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tallyholm_layers: %s: %s\n", tablePath.c_str(), error.what());
        return 2;
    }
}
