// Builds the screen library "tlh.hlp" from the readable image sources in help/: each source
// gives an image's place, size and colours, then its rows as UTF-8 text with colour marks.
// Usage: tallyholm_mkhelp <help source directory> <library file to write>
//
// A source file:
//   # comment lines and blank lines are allowed before the body
//   image  GlfHelp1.scr             the label of the image this file is
//   at     3 17                     top row and left column on the 80 x 25 screen
//   size   21 47                    rows and columns; 32 + 2 x rows x columns must be the
//                                   length the library keeps for the image
//   colour yellow on blue           the colour of every cell not marked otherwise
//   frame  double white on blue     optional: single or double, drawn round the edge; the
//                                   body is then the inside
//   title  About Using TLH          optional, centred in the top frame between ╡ and ╞
//   footer F1 Next Topic            optional, centred in the bottom frame
//   ---
//   the body, one line per row: shorter lines are filled with blanks; {yellow} or
//   {white on red} changes the colour up to the end of the line, {} goes back to the image's
//   colour, {{ is a brace.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "ui/helplibrary.h"

namespace tlh {

namespace {

// A failure that stops the build: the file, the line (0 when it is about the whole file)
// and what is wrong.
class BuildError : public std::runtime_error {
public:
    BuildError(std::string file, int line, const std::string& reason)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + reason) {}
};

struct Cell {
    uint8_t character = ' ';
    uint8_t attribute = 0x07;
};

struct Image {
    std::string label;
    int top = 0;
    int left = 0;
    int rows = 0;
    int cols = 0;
    uint8_t colour = 0x07;
    std::string frame;  // "", "single" or "double"
    uint8_t frameColour = 0x07;
    std::string title;
    std::string footer;
    std::vector<Cell> cells;
};

// Where a source line came from, for the messages.
struct Place {
    std::string file;
    int line = 0;
};

[[noreturn]] void Fail(const Place& at, const std::string& reason) {
    throw BuildError(at.file, at.line, reason);
}

constexpr std::array<std::string_view, 16> kColourNames = {
    "black",    "blue",         "green",    "cyan",      "red",        "magenta",
    "brown",    "lightgrey",    "darkgrey", "lightblue", "lightgreen", "lightcyan",
    "lightred", "lightmagenta", "yellow",   "white",
};

int ColourNumber(const std::string& word, const Place& at) {
    for (size_t i = 0; i < kColourNames.size(); ++i) {
        if (word == kColourNames[i]) {
            return static_cast<int>(i);
        }
    }
    if (word == "grey") {
        return 7;
    }
    Fail(at, "\"" + word + "\" is not a colour (black, blue, ... lightgrey, darkgrey, ... white)");
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// "yellow", "yellow on blue": the foreground alone keeps the background of `current`.
uint8_t ParseColour(const std::string& text, uint8_t current, const Place& at) {
    const std::vector<std::string> words = Words(text);
    if (words.size() == 1) {
        return static_cast<uint8_t>((current & 0xF0) | ColourNumber(words[0], at));
    }
    if (words.size() == 3 && words[1] == "on") {
        const int background = ColourNumber(words[2], at);
        if (background > 7) {
            Fail(at, "a background is one of the eight dark colours, not " + words[2]);
        }
        return static_cast<uint8_t>(background * 16 + ColourNumber(words[0], at));
    }
    Fail(at, "a colour is \"foreground\" or \"foreground on background\", not \"" + text + "\"");
}

// The code page 437 bytes of a UTF-8 text; every character must have one.
std::string ToCp437(std::string_view utf8, const Place& at) {
    const std::string bytes = Utf8ToCp437(utf8, '\0');
    const size_t bad = bytes.find('\0');
    if (bad != std::string::npos) {
        Fail(at, "character " + std::to_string(bad + 1) + " of \"" + std::string(utf8) +
                     "\" has no code page 437 byte");
    }
    return bytes;
}

int Number(const std::string& word, const Place& at) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || word.empty()) {
        Fail(at, "\"" + word + "\" is not a number");
    }
    return value;
}

void ParsePair(const std::string& value, int& first, int& second, const Place& at) {
    const std::vector<std::string> words = Words(value);
    if (words.size() != 2) {
        Fail(at, "two numbers expected, not \"" + value + "\"");
    }
    first = Number(words[0], at);
    second = Number(words[1], at);
}

void ParseFrame(Image& image, const std::string& value, const Place& at) {
    const size_t space = value.find(' ');
    image.frame = value.substr(0, space);
    if (image.frame != "single" && image.frame != "double") {
        Fail(at, "a frame is single or double, not \"" + image.frame + "\"");
    }
    image.frameColour = image.colour;
    if (space != std::string::npos) {
        image.frameColour = ParseColour(value.substr(space + 1), image.colour, at);
    }
}

void ParseHeaderLine(Image& image, const std::string& line, const Place& at) {
    const size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const size_t start = line.find_first_not_of(' ', std::min(space, line.size()));
    const std::string value = start == std::string::npos ? "" : line.substr(start);
    if (key == "image") {
        image.label = value;
    } else if (key == "at") {
        ParsePair(value, image.top, image.left, at);
    } else if (key == "size") {
        ParsePair(value, image.rows, image.cols, at);
    } else if (key == "colour") {
        image.colour = ParseColour(value, 0x07, at);
    } else if (key == "frame") {
        ParseFrame(image, value, at);
    } else if (key == "title") {
        image.title = ToCp437(value, at);
    } else if (key == "footer") {
        image.footer = ToCp437(value, at);
    } else {
        Fail(at,
             "unknown header line \"" + key + "\" (image, at, size, colour, frame, title, footer)");
    }
}

// Checks the header against the library's place for the image and the screen.
void CheckHeader(const Image& image, const LibraryImage& entry, const Place& at) {
    if (image.label != entry.name) {
        Fail(at, "the image line says \"" + image.label + "\", this file is " +
                     std::string(entry.name));
    }
    if (image.rows < 1 || image.cols < 1 || image.top < 1 || image.left < 1 ||
        image.top + image.rows - 1 > 25 || image.left + image.cols - 1 > 80) {
        Fail(at, std::to_string(image.rows) + " x " + std::to_string(image.cols) + " at row " +
                     std::to_string(image.top) + ", column " + std::to_string(image.left) +
                     " does not fit the 80 x 25 screen");
    }
    const int length = kImageHeaderBytes + 2 * image.rows * image.cols;
    if (length != entry.length) {
        Fail(at, std::to_string(image.rows) + " x " + std::to_string(image.cols) + " gives " +
                     std::to_string(length) + " bytes; the library keeps " +
                     std::to_string(entry.length) + " for " + std::string(entry.name));
    }
    if (!image.frame.empty() && (image.rows < 3 || image.cols < 3)) {
        Fail(at, "a framed image needs at least 3 rows and 3 columns");
    }
}

// One body line as cells: marks change the colour, everything else is text.
std::vector<Cell> ParseBodyLine(const std::string& line, uint8_t colour, const Place& at) {
    std::vector<Cell> cells;
    uint8_t current = colour;
    std::string run;
    const auto flush = [&] {
        for (char c : ToCp437(run, at)) {
            cells.push_back(Cell{static_cast<uint8_t>(c), current});
        }
        run.clear();
    };
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            Fail(at, "a tab in the body; use blanks so the columns stay where they show");
        }
        if (line[i] != '{') {
            run.push_back(line[i]);
        } else if (i + 1 < line.size() && line[i + 1] == '{') {
            run.push_back('{');
            ++i;
        } else {
            const size_t close = line.find('}', i);
            if (close == std::string::npos) {
                Fail(at, "a colour mark \"{\" without its \"}\" (write {{ for a brace)");
            }
            flush();
            const std::string mark = line.substr(i + 1, close - i - 1);
            current = mark.empty() ? colour : ParseColour(mark, current, at);
            i = close;
        }
    }
    flush();
    return cells;
}

// Half-way cases go to the even neighbour, as the window kit centres its titles.
int CentredStart(int width, size_t length) {
    return static_cast<int>(std::nearbyint(width / 2.0 - static_cast<double>(length) / 2.0));
}

void PutFrameText(Image& image, int row, const std::string& text, const Place& at) {
    if (text.empty()) {
        return;
    }
    const std::string framed = "\xB5" + text + "\xC6";  // ╡ text ╞
    if (framed.size() + 2 > static_cast<size_t>(image.cols)) {
        Fail(at, "the frame text \"" + Cp437ToUtf8(text) + "\" is wider than the frame");
    }
    const int start = CentredStart(image.cols, framed.size());
    for (size_t i = 0; i < framed.size(); ++i) {
        Cell& cell = image.cells[static_cast<size_t>(row * image.cols + start) + i];
        cell = Cell{static_cast<uint8_t>(framed[i]), image.frameColour};
    }
}

void DrawFrame(Image& image, const Place& at) {
    // Corners top-left, top-right, bottom-left, bottom-right, then the side and the edge.
    const std::string glyphs =
        image.frame == "double" ? "\xC9\xBB\xC8\xBC\xBA\xCD" : "\xDA\xBF\xC0\xD9\xB3\xC4";
    const int last = image.rows - 1;
    for (int r = 0; r <= last; ++r) {
        for (int c = 0; c < image.cols; ++c) {
            const bool side = c == 0 || c == image.cols - 1;
            if (r != 0 && r != last && !side) {
                continue;
            }
            char glyph = r == 0 || r == last ? glyphs[5] : glyphs[4];
            if (side && (r == 0 || r == last)) {
                glyph = glyphs[static_cast<size_t>((r == last ? 2 : 0) + (c == 0 ? 0 : 1))];
            }
            image.cells[static_cast<size_t>(r * image.cols + c)] =
                Cell{static_cast<uint8_t>(glyph), image.frameColour};
        }
    }
    PutFrameText(image, 0, image.title, at);
    PutFrameText(image, last, image.footer, at);
}

// Lays the body lines into the image, inside the frame when there is one.
void FillBody(Image& image, const std::vector<std::string>& body, const Place& at) {
    const int inset = image.frame.empty() ? 0 : 1;
    const int rows = image.rows - 2 * inset;
    const int cols = image.cols - 2 * inset;
    if (static_cast<int>(body.size()) != rows) {
        Fail(Place{at.file, 0}, "the body has " + std::to_string(body.size()) +
                                    " lines; the image needs " + std::to_string(rows));
    }
    image.cells.assign(static_cast<size_t>(image.rows * image.cols), Cell{' ', image.colour});
    for (int r = 0; r < rows; ++r) {
        const Place line{at.file, at.line + r};
        const std::string& text = body[static_cast<size_t>(r)];
        const std::vector<Cell> cells = ParseBodyLine(text, image.colour, line);
        if (static_cast<int>(cells.size()) > cols) {
            Fail(line, "the line is " + std::to_string(cells.size()) + " columns wide; " +
                           std::to_string(cols) + " fit");
        }
        for (size_t c = 0; c < cells.size(); ++c) {
            image.cells[static_cast<size_t>((r + inset) * image.cols + inset) + c] = cells[c];
        }
    }
    if (inset != 0) {
        DrawFrame(image, at);
    }
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw BuildError(path.string(), 0, "cannot be read");
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

Image ReadSource(const std::filesystem::path& path, const LibraryImage& entry) {
    const std::vector<std::string> lines = ReadLines(path);
    Image image;
    size_t i = 0;
    for (; i < lines.size() && lines[i] != "---"; ++i) {
        const std::string& line = lines[i];
        if (!line.empty() && line[0] != '#' && line.find_first_not_of(' ') != std::string::npos) {
            ParseHeaderLine(image, line, Place{path.string(), static_cast<int>(i + 1)});
        }
    }
    if (i == lines.size()) {
        throw BuildError(path.string(), 0, "no \"---\" line between the header and the body");
    }
    const Place bodyStart{path.string(), static_cast<int>(i + 2)};
    CheckHeader(image, entry, Place{path.string(), 0});
    FillBody(image, std::vector<std::string>(lines.begin() + static_cast<long>(i) + 1, lines.end()),
             bodyStart);
    return image;
}

// A help topic's image: the viewer puts back only rows 1..24 after the key, so a help image
// must stay off the status line, and it carries its topic's title.
void CheckHelpImage(const Image& image, const std::string& file) {
    for (const HelpTopic& topic : kHelpTopics) {
        if (topic.image != image.label) {
            continue;
        }
        if (image.top + image.rows - 1 > 24) {
            throw BuildError(file, 0, "a help image must end by row 24");
        }
        if (image.title != ToCp437(topic.title, Place{file, 0})) {
            throw BuildError(file, 0,
                             "the title must be the topic's: \"" + std::string(topic.title) + "\"");
        }
    }
}

// The stored form: header bytes 19..22 hold the rectangle, the other header bytes are 0.
std::string Encode(const Image& image) {
    std::string bytes(kImageHeaderBytes, '\0');
    bytes[18] = static_cast<char>(image.left - 1);
    bytes[19] = static_cast<char>(image.top - 1);
    bytes[20] = static_cast<char>(image.left + image.cols - 2);
    bytes[21] = static_cast<char>(image.top + image.rows - 2);
    for (const Cell& cell : image.cells) {
        bytes.push_back(static_cast<char>(cell.character));
        bytes.push_back(static_cast<char>(cell.attribute));
    }
    return bytes;
}

// The unreferenced place: a valid image of blanks in light grey on black, as wide as fits.
Image BlankImage(int16_t length) {
    Image image;
    const int cells = (length - kImageHeaderBytes) / 2;
    image.cols = 80;
    while (cells % image.cols != 0 || cells / image.cols > 25) {
        --image.cols;
    }
    image.rows = cells / image.cols;
    image.top = 1;
    image.left = 1;
    image.cells.assign(static_cast<size_t>(cells), Cell{});
    return image;
}

std::string SourceName(std::string_view label) {
    return std::string(label.substr(0, label.find('.'))) + ".txt";
}

std::string BuildLibrary(const std::filesystem::path& directory) {
    std::string library;
    for (const LibraryImage& entry : kLibraryImages) {
        if (static_cast<int32_t>(library.size()) != entry.offset) {
            throw BuildError("ui/helplibrary.h", 0,
                             std::string(entry.name) + " does not follow the image before it");
        }
        Image image;
        if (entry.name.empty()) {
            image = BlankImage(entry.length);
        } else {
            const std::filesystem::path path = directory / SourceName(entry.name);
            image = ReadSource(path, entry);
            CheckHelpImage(image, path.string());
        }
        library += Encode(image);
    }
    return library;
}

// Written beside the target and renamed over it, so a failed build leaves no half library.
void WriteLibrary(const std::filesystem::path& target, const std::string& bytes) {
    const std::filesystem::path temp = target.string() + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            throw BuildError(temp.string(), 0, "cannot be written");
        }
    }
    std::filesystem::rename(temp, target);
}

}  // namespace

}  // namespace tlh

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tallyholm_mkhelp <help source directory> <library file>\n";
        return 2;
    }
    try {
        const std::string library = tlh::BuildLibrary(argv[1]);
        if (static_cast<int32_t>(library.size()) != tlh::kHelpLibraryBytes) {
            throw tlh::BuildError(argv[2], 0, "the library came out at the wrong size");
        }
        tlh::WriteLibrary(argv[2], library);
    } catch (const std::exception& error) {
        std::cerr << "tallyholm_mkhelp: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
