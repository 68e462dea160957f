// Video memory of text page 0 and its readers for tests and tools.
#include "platform/video.h"

#include <algorithm>
#include <cstddef>

#include "platform/cp437.h"

namespace tlh {

namespace {

// Holds the screen as one row-by-row array and records what changed in it. Single-cell access
// checks the position first, while the span calls index directly and rely on the caller to stay on
// the screen. Put and the span writes compare before writing, so the dirty bit of a row and the
// generation count move only on a real difference. Text and Bytes read back through At.
bool OnScreen(int row, int col) {
    return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
}

size_t Index(int row, int col) {
    return static_cast<size_t>((row - 1) * kScreenCols + (col - 1));
}

}  // namespace

// With every row marked, the first presentation has the whole screen to draw.
VideoMemory::VideoMemory() {
    MarkAllDirty();
}

const Cell& VideoMemory::At(int row, int col) const {
    // Static because the caller receives a reference that must outlive the call.
    static const Cell offScreen{' ', 7};
    return OnScreen(row, col) ? cells[Index(row, col)] : offScreen;
}

void VideoMemory::Put(int row, int col, Cell cell) {
    if (!OnScreen(row, col)) {
        return;
    }
    Cell& target = cells[Index(row, col)];
    if (target != cell) {
        target = cell;
        ++generation;
        dirty |= 1u << (row - 1);
    }
}

// Counts as a change even if all cells already hold this value, unlike the other writes.
void VideoMemory::Fill(Cell cell) {
    cells.fill(cell);
    ++generation;
    MarkAllDirty();
}

void VideoMemory::CopySpan(int fromRow, int toRow, int left, int right) {
    const auto from = cells.begin() + static_cast<std::ptrdiff_t>(Index(fromRow, left));
    const auto to = cells.begin() + static_cast<std::ptrdiff_t>(Index(toRow, left));
    const auto count = static_cast<std::ptrdiff_t>(right - left + 1);
    // A row copied onto itself compares equal here, so std::copy is not reached with overlapping
    // ranges.
    if (!std::equal(from, from + count, to)) {
        std::copy(from, from + count, to);
        ++generation;
        dirty |= 1u << (toRow - 1);
    }
}

void VideoMemory::FillSpan(int row, int left, int right, Cell cell) {
    const auto first = cells.begin() + static_cast<std::ptrdiff_t>(Index(row, left));
    const auto last = first + static_cast<std::ptrdiff_t>(right - left + 1);
    if (std::any_of(first, last, [cell](const Cell& c) { return c != cell; })) {
        std::fill(first, last, cell);
        ++generation;
        dirty |= 1u << (row - 1);
    }
}

std::string VideoMemory::Text(int firstRow, int lastRow) const {
    std::string out;
    for (int row = firstRow; row <= lastRow; ++row) {
        if (row != firstRow) {
            out.push_back('\n');
        }
        for (int col = 1; col <= kScreenCols; ++col) {
            AppendUtf8(out, kCp437ToUnicode[At(row, col).ch]);
        }
    }
    return out;
}

// Does not wrap to the next row: positions past column 80 read as blanks.
std::string VideoMemory::Bytes(int row, int col, int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<char>(At(row, col + i).ch));
    }
    return out;
}

}  // namespace tlh
