// The counter names dialog. It edits the six statisticNames of ProgramDefaults in place and
// writes default.dft once the user confirms them.
#include "settings/names.h"

#include <cstdint>
#include <string>

#include "data/files.h"
#include "data/rules.h"
#include "platform/handles.h"
#include "platform/keycodes.h"
#include "platform/strip.h"
#include "ui/gtnwstg.h"
#include "ui/help.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// F1 in the form's fields opens "Naming Titles".
constexpr int16_t kNamingTopic = 13;

constexpr int16_t kNameCol = 38;

// Every character but the double quote: default.dft holds each name in double quotes and has
// no way to write one inside. Codes above 128 cannot be typed but may come from the file.
std::string NameCharacters() {
    std::string set;
    for (int code = 1; code <= 255; ++code) {
        if (code != '"') {
            set.push_back(static_cast<char>(code));
        }
    }
    return set;
}

void StripNames() {
    for (int16_t i = 1; i <= kCounters; ++i) {
        StripText(ProgramDefaults.statisticNames[static_cast<size_t>(i)]);
    }
}

// " Name ", the number with its leading blank, ": " and the name. A longer name from a
// hand-edited default.dft shows as much of it as its field keeps, inside the frame.
void DrawName(int16_t i) {
    const std::string& name = ProgramDefaults.statisticNames[static_cast<size_t>(i)];
    WindowPrintAttr(static_cast<int16_t>(i + 1), 2, ColourAttribute(0, 7),
                    " Name  " + std::to_string(i) + ": " + name.substr(0, kCounterNameWidth));
}

// Edits name i until it is accepted; the name takes the field's text, blanks and all, at once.
int16_t EditName(int16_t i) {
    std::string& name = ProgramDefaults.statisticNames[static_cast<size_t>(i)];
    while (true) {
        std::string text = name;
        std::string accepted;
        int16_t exitKey = 0;
        EditLine(static_cast<int16_t>(i + 10), kNameCol, 7, 0, text, kCounterNameWidth, exitKey,
                 NameCharacters(), accepted);
        if (exitKey == Ascii::Esc) {
            return exitKey;
        }
        if (accepted != "Bad") {
            name = text;
            DrawName(i);
            return exitKey;
        }
    }
}

// One pass over the six names, Shift+Tab going back one; false when the user left with Esc.
bool EditNames() {
    return EditFieldsInTurn(kCounters, EditName);
}

// "N" or Esc at the question offers the names again, as edited.
bool Confirmed() {
    return AskAnswer("Correct? (Yes/no):", "YN") == "Y";
}

void SaveNames() {
    FileErrorFlag = 0;
    WriteDefaultsFile();
    FileErrorFlag = 0;  // the file error handler has shown the failure
    CloseAllFiles();
}

}  // namespace

void ChangeNames() {
    const FormHelpScope help(kNamingTopic);
    OpenWindow(9, 26, 10, 24, ColourAttribute(0, 7), 4, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Modify Names"));
    StripNames();
    for (int16_t i = 1; i <= kCounters; ++i) {
        DrawName(i);
    }
    bool editing = true;
    while (editing) {
        if (!EditNames()) {
            StripNames();  // the names changed stay changed, without the field's blanks
            CloseWindow();
            return;
        }
        editing = !Confirmed();
    }
    StripNames();
    SaveNames();
    CloseWindow();
}

}  // namespace tlh
