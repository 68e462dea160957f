// The pairing address as a QR code on the terminal.
#include "web/qr.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tlh {
namespace {

// Columns of a line of half blocks: each is one character of three bytes, or a blank.
size_t Columns(const std::string& line) {
    size_t columns = 0;
    for (const char c : line) {
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

TEST(QrCodeTest, IsASquareOfHalfBlocksWithItsQuietZone) {
    const std::string address = "http://192.168.1.20:8437/#pair=0123456789abcdef0123456789abcdef";
    std::istringstream code(QrCodeText(address));
    std::vector<std::string> lines;
    for (std::string line; std::getline(code, line);) {
        lines.push_back(line);
    }
    // 63 bytes at the lowest correction need a code of 33 modules (version 4); with two blank
    // modules each side, 37 columns and 19 lines of two rows (the last one row).
    ASSERT_EQ(lines.size(), 19U);
    std::string light;
    for (int i = 0; i < 37; ++i) {
        light += "\u2588";
    }
    for (const std::string& line : lines) {
        EXPECT_EQ(Columns(line), 37U);
        EXPECT_EQ(line.find_first_not_of(" \xE2\x96\x80\x84\x88"), std::string::npos);
    }
    // The quiet zone is light all round: the first line is all full blocks.
    EXPECT_EQ(lines.front(), light);
}

TEST(QrCodeTest, TextTooLongForAnyCodeGivesNothing) {
    EXPECT_EQ(QrCodeText(std::string(3000, 'a')), "");
}

}  // namespace
}  // namespace tlh
