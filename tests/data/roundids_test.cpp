// The side file of the web page's round ids: its lines read back, the newest 10,000 kept, a
// line of anything else passed over, and an id told from the same round and from another.
#include "data/roundids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/testing/headless_fixture.h"

namespace tlh {
namespace {

TEST(RoundIds, ShouldReadBackOnlyWholeLinesOfAnIdAndAFingerprint) {
    const std::string good = "a1 0123456789abcdef\n";
    struct Case {
        const char* what;
        std::string bytes;
        size_t entries;
    };
    const std::vector<Case> cases = {
        {"one line", good, 1},
        {"a line cut short", good + "b2 0123456789ab", 1},
        {"a fingerprint of upper-case digits", good + "b2 0123456789ABCDEF\n", 1},
        {"an id with a slash", good + "../b 0123456789abcdef\n", 1},
        {"an id too long", good + std::string(65, 'x') + " 0123456789abcdef\n", 1},
        {"two blanks", good + "b2  0123456789abcdef\n", 1},
        {"a carriage return", good + "b2 0123456789abcdef\r\n", 1},
        {"an empty line", good + "\n" + good, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRoundIds(c.bytes).size(), c.entries) << c.what;
    }
    EXPECT_EQ(RoundIdsBytes(ParseRoundIds(good + good)), good + good);
}

TEST(RoundIds, ShouldKeepTheNewestTenThousand) {
    std::vector<RoundIdEntry> entries;
    for (size_t i = 0; i < kKeptRoundIds + 5; ++i) {
        entries.push_back({"id" + std::to_string(i), "0123456789abcdef"});
    }
    const std::vector<RoundIdEntry> kept = ParseRoundIds(RoundIdsBytes(entries));
    ASSERT_EQ(kept.size(), kKeptRoundIds);
    EXPECT_EQ(kept.front().id, "id5");
    EXPECT_EQ(kept.back().id, "id" + std::to_string(kKeptRoundIds + 4));
}

TEST(RoundIds, ShouldTellTheSameRoundFromAnotherUnderOneId) {
    RoundRecord round;
    round.golfer = "ANN LEE";
    round.course = "PINE LINKS";
    round.date = "26-05-02";
    round.holes = 18;
    round.nine = "N";
    RoundRecord other = round;
    other.scores[7] = 4;
    const std::string fingerprint = RoundFingerprint(round);
    EXPECT_EQ(fingerprint.size(), 16U);
    EXPECT_NE(RoundFingerprint(other), fingerprint);
    const std::vector<RoundIdEntry> entries = {{"x", RoundFingerprint(other)}, {"a", fingerprint}};
    EXPECT_EQ(FindRoundId(entries, "a", fingerprint), RoundIdUse::SameRound);
    EXPECT_EQ(FindRoundId(entries, "x", fingerprint), RoundIdUse::OtherRound);
    EXPECT_EQ(FindRoundId(entries, "b", fingerprint), RoundIdUse::Unused);
}

class RoundIdsFileTest : public testing::HeadlessTest {};

TEST_F(RoundIdsFileTest, ShouldReadNoneWithoutTheFileAndRefuseOneThatIsNoFile) {
    std::vector<RoundIdEntry> entries = {{"left", "0123456789abcdef"}};
    EXPECT_EQ(ReadRoundIds(entries), 0);
    EXPECT_TRUE(entries.empty());
    data.Write(".tallyholm.ids", "a 0123456789abcdef\n");
    EXPECT_EQ(ReadRoundIds(entries), 0);
    EXPECT_EQ(entries.size(), 1U);
    std::filesystem::remove(data.File(".tallyholm.ids"));
    std::filesystem::create_directory(data.File(".tallyholm.ids"));
    EXPECT_NE(ReadRoundIds(entries), 0);
}

}  // namespace
}  // namespace tlh
