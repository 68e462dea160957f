// The layout of the screen library "tlh.hlp": where each stored screen image starts and how
// long it is, and which image each help topic shows. Shared by the viewer and by the build
// tool that writes the library, so the two can never disagree.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tlh {

// The library file's name, in the data directory or beside the installed program.
inline constexpr std::string_view kHelpLibraryName = "tlh.hlp";

// One stored image: bytes 19..22 hold its rectangle (left, top, right, bottom, each minus
// one), the cells follow from byte 33, two bytes each (character, then attribute).
struct LibraryImage {
    std::string_view name;
    int32_t offset;  // 0-based byte offset in the library
    int16_t length;  // 32 + 2 x rows x columns
};

inline constexpr int16_t kImageHeaderBytes = 32;
inline constexpr int16_t kMaxImageBytes = 4002;

// Every image in file order. The one at 27044 is shown by nothing; the library keeps its
// place so that every later offset stays where the program looks for it.
inline constexpr std::array<LibraryImage, 25> kLibraryImages = {{
    {"GlfHelp1.scr", 0, 2006},     {"GlfHelp2.scr", 2006, 1180},
    {"GlfHelp3.scr", 3186, 992},   {"GlfHelp4.scr", 4178, 2336},
    {"GlfHelp5.scr", 6514, 3464},  {"GlfHelp6.scr", 9978, 1088},
    {"GlfHelp7.scr", 11066, 1632}, {"GlfHelp8.scr", 12698, 2452},
    {"GlfHelp9.scr", 15150, 792},  {"GlfHelpA.scr", 15942, 3308},
    {"GlfHelpB.scr", 19250, 1262}, {"GlfHelpc.scr", 20512, 1796},
    {"GlfHelpd.scr", 22308, 1172}, {"GlfHelpe.scr", 23480, 2272},
    {"GlfHelpf.scr", 25752, 1292}, {"", 27044, 1292},
    {"GlfHelph.scr", 28336, 2304}, {"GlfHelpi.scr", 30640, 1040},
    {"GlfHelpj.scr", 31680, 1252}, {"GlfHelpk.scr", 32932, 1644},
    {"round.scr", 34576, 1082},    {"Course.scr", 35658, 1082},
    {"Title.Scr", 36740, 3728},    {"list.Scr", 40468, 3712},
    {"GlfHelpz.scr", 44180, 2892},
}};

// The library's size: one past the last image.
inline constexpr int32_t kHelpLibraryBytes = 44180 + 2892;

// The help topics 1..20 with their titles, as the help-topic list names them, and the image
// each one shows. Slot 0 is no topic: the topic list passes 0 when the user pressed Esc.
struct HelpTopic {
    std::string_view title;
    std::string_view image;
};

inline constexpr int16_t kHelpTopicCount = 20;

inline constexpr std::array<HelpTopic, kHelpTopicCount + 1> kHelpTopics = {{
    {"", ""},
    {"About Using TLH", "GlfHelp1.scr"},
    {"Bell Curve", "GlfHelpk.scr"},
    {"Courses, Adding New", "GlfHelp2.scr"},
    {"Default Menu", "GlfHelp5.scr"},
    {"Deviation, Average", "GlfHelpj.scr"},
    {"Editing Input Lines", "GlfHelpe.scr"},
    {"Fast Keys", "GlfHelpf.scr"},
    {"Golfers, Adding New", "GlfHelp3.scr"},
    {"Help on Handicaps", "GlfHelph.scr"},
    {"High Low Graph", "GlfHelp6.scr"},
    {"List Rounds Screen", "GlfHelp7.scr"},
    {"Menu Structure", "GlfHelp8.scr"},
    {"Naming Titles", "GlfHelp9.scr"},
    {"Printing Reports", "GlfHelpA.scr"},
    {"Program Status Line", "GlfHelpB.scr"},
    {"Rounds, Adding New", "GlfHelp4.scr"},
    {"Selecting & Deleting", "GlfHelpc.scr"},
    {"Statistics Graph", "GlfHelpd.scr"},
    {"Using the Alt Keys", "GlfHelpz.scr"},
    {"Zoom Statistics Graph", "GlfHelpi.scr"},
}};

// The place in kLibraryImages of the image of that label, or -1.
constexpr int LibraryImageIndex(std::string_view name) {
    for (size_t i = 0; i < kLibraryImages.size(); ++i) {
        if (!name.empty() && kLibraryImages[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace tlh
