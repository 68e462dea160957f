// The message box and the key reader: placement, answers, and F1.
#include <functional>

#include "platform/keycodes.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

constexpr uint8_t kF1 = Scan::F1;

class MessageBoxTest : public UiTest {
protected:
    // Opens the help topics while the box waits, to see the box as the user does.
    void SeeBoxOnF1() {
        // Call this before scripting the answer, because it queues the F1 that has to come first.
        HelpTopicsHook = [this] {
            boxLeft = TopWindow().left;
            box = Block(20, 23, 34, 13);
        };
        console.Extended(kF1);
    }

    int16_t boxLeft = 0;
    std::string box;
};

TEST_F(MessageBoxTest, CentresTheBoxHalfToEven) {
    // The left edge is (80 - length) / 2 with an exact half going to the even number: 41 gives
    // 19.5 and 39 gives 20.5, and both become 20.
    const struct {
        size_t length;
        int16_t left;
    } cases[] = {{40, 20}, {41, 20}, {39, 20}, {38, 21}, {4, 38}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        SeeBoxOnF1();
        console.Type("y");
        std::string text(c.length, 'x');
        std::string answer;
        MessageBox(text, answer, "YN");
        EXPECT_EQ(boxLeft, c.left);
    }
}

TEST_F(MessageBoxTest, ShowsTheTrimmedTextAndGivesTheScreenBack) {
    FillPattern();
    const VideoMemory before = machine.video;
    SeeBoxOnF1();
    console.Type("n");
    // MessageBox trims the caller's string in place, so it needs a variable, and the box is sized
    // for the 8 characters left.
    std::string text = "   Save it?  ";
    std::string answer;
    MessageBox(text, answer, "YN");
    EXPECT_EQ(text, "Save it?");
    EXPECT_EQ(box,
              "..┌────────┐.\n"
              ". │Save it?│.\n"
              ". └────────┘.\n"
              ".          ..");
    EXPECT_TRUE(ScreenIs(before));
}

TEST_F(MessageBoxTest, TakesOnlyAcceptedAnswers) {
    const struct {
        const char* name;
        std::function<void(HeadlessConsole&)> keys;
        const char* answer;
    } cases[] = {
        {"Enter answers the first", [](HeadlessConsole& c) { c.Enter(); }, "Y"},
        {"a left click is Enter", [](HeadlessConsole& c) { c.LeftClick(3, 3); }, "Y"},
        {"small letters count as capitals", [](HeadlessConsole& c) { c.Type("n"); }, "N"},
        {"Esc", [](HeadlessConsole& c) { c.Esc(); }, "\x1B"},
        {"a right click is Esc", [](HeadlessConsole& c) { c.RightClick(3, 3); }, "\x1B"},
        {"other keys are ignored",
         [](HeadlessConsole& c) { c.Type("x").Extended(72).Type(" ").Type("y"); }, "Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.keys(console);
        std::string text = "Delete it?";
        std::string answer;
        MessageBox(text, answer, "YN");
        EXPECT_EQ(answer, c.answer);
        // Had an ignored key closed the box, the keys after it would still be in the script and
        // would spill into the next case.
        EXPECT_EQ(console.ScriptLeft(), 0u);
    }
}

TEST_F(MessageBoxTest, WithNoAnswersAnyKeyCloses) {
    console.Extended(72);
    std::string text = "Incorect DOS Version";
    std::string answer;
    MessageBox(text, answer, "");
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(console.ScriptLeft(), 0u);
}

TEST_F(MessageBoxTest, GetKeyReadsOneKeyOrButton) {
    int helpShown = 0;
    HelpTopicsHook = [&] { ++helpShown; };
    // Five inputs serve four calls, since the third call takes both F1 and the left click.
    console.Type("a").Extended(80).Extended(kF1).LeftClick(2, 2).RightClick(2, 2);
    std::string key;
    GetKey(key);
    EXPECT_EQ(key, "a");
    GetKey(key);
    // An extended key comes back as one zero character. The literal "\0" would compare as an empty
    // string, hence the explicit length.
    EXPECT_EQ(key, std::string(1, '\0'));
    GetKey(key);  // F1 opens the help topics and waits again
    EXPECT_EQ(helpShown, 1);
    EXPECT_EQ(key, "\r");
    GetKey(key);
    EXPECT_EQ(key, "\x1B");
}

// The wheel belongs to the lists: a wait for any key or button goes on through it.
TEST_F(MessageBoxTest, TheWheelIsNoKeyOrButton) {
    console.Wheel(10, 10, 2).Wheel(10, 10, -1).Type("a");
    std::string key;
    GetKey(key);
    EXPECT_EQ(key, "a");
    EXPECT_EQ(console.ScriptLeft(), 0u);
}

}  // namespace
}  // namespace tlh::testing
