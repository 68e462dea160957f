// Video memory of text page 0: 80 x 25 cells of a code page 437 byte and an attribute byte
// (background x 16 + foreground, bit 7 blink), and the BIOS cursor. Every screen service writes
// here; the console presents it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tlh {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 7;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct CursorState {
    int row = 1;  // 1-based
    int col = 1;
    bool visible = false;
    int startLine = 6;  // scan lines of the cursor shape
    int endLine = 7;
    friend bool operator==(const CursorState&, const CursorState&) = default;
};

class VideoMemory {
public:
    VideoMemory();

    // Cells are addressed 1-based as on the screen; positions off the screen are ignored.
    const Cell& At(int row, int col) const;
    void Put(int row, int col, Cell cell);
    void Fill(Cell cell);
    // Columns left..right of a row written over the same columns of another, or filled with
    // one cell, as the BIOS scroll moves them; the span must lie on the screen.
    void CopySpan(int fromRow, int toRow, int left, int right);
    void FillSpan(int row, int left, int right, Cell cell);

    // A mark per row changed since the console last presented it.
    uint32_t DirtyRows() const { return dirty; }
    void MarkAllDirty() { dirty = (1u << kScreenRows) - 1; }
    void ClearDirty() { dirty = 0; }

    // Counts the writes that changed something, so a waiting loop can tell whether anything
    // was drawn meanwhile.
    uint64_t Generation() const { return generation; }

    CursorState cursor;

    // The characters of rows first..last (1-based) as UTF-8, rows joined by "\n",
    // trailing blanks kept so columns line up.
    std::string Text(int firstRow, int lastRow) const;
    // The characters of one row segment in code page 437.
    std::string Bytes(int row, int col, int count) const;

private:
    std::array<Cell, kScreenRows * kScreenCols> cells;
    uint32_t dirty = 0;
    uint64_t generation = 0;
};

}  // namespace tlh
