// Video memory: cell writes, dirty rows and the text reader.
#include <gtest/gtest.h>

#include "platform/video.h"

namespace tlh {
namespace {

TEST(VideoMemory, ShouldMarkOnlyRowsWhoseCellsChanged) {
    VideoMemory video;
    video.ClearDirty();
    video.Put(3, 10, Cell{'x', 0x1F});
    video.Put(5, 1, video.At(5, 1));  // same cell again: nothing changes
    // Bit row - 1 stands for a row, so the change in row 3 gives 1u << 2, and a mark for row 5
    // would have added 1u << 4.
    EXPECT_EQ(video.DirtyRows(), 1u << 2);
    const uint64_t generation = video.Generation();
    video.Put(3, 10, Cell{'x', 0x1F});
    EXPECT_EQ(video.Generation(), generation);
}

TEST(VideoMemory, ShouldIgnoreWritesOffTheScreen) {
    VideoMemory video;
    video.ClearDirty();
    video.Put(0, 1, Cell{'x', 7});
    video.Put(26, 1, Cell{'x', 7});
    video.Put(1, 81, Cell{'x', 7});
    EXPECT_EQ(video.DirtyRows(), 0u);
    // Reading off the screen gives a blank cell.
    EXPECT_EQ(video.At(0, 0).ch, ' ');
}

TEST(VideoMemory, ShouldReadRowsBackAsUtf8) {
    VideoMemory video;
    video.Put(1, 1, Cell{0xC9, 7});
    video.Put(1, 2, Cell{0xCD, 7});
    video.Put(2, 80, Cell{0x10, 7});
    const std::string text = video.Text(1, 2);
    EXPECT_EQ(text.substr(0, 6), "╔═");
    // The arrow is three bytes in UTF-8, and it ends the text because row 2 is the last row asked
    // for and column 80 its last cell.
    EXPECT_EQ(text.substr(text.size() - 3), "►");
    EXPECT_EQ(video.Bytes(1, 1, 3), "\xC9\xCD ");
}

}  // namespace
}  // namespace tlh
