// The program defaults dialog and the date window dialog. They edit ProgramDefaults in place;
// only the defaults dialog writes it out, with the selection, when the user goes through it.
#include "settings/defaults.h"

#include <array>
#include <cstdint>
#include <string>

#include "data/files.h"
#include "platform/handles.h"
#include "platform/keycodes.h"
#include "platform/services.h"
#include "ui/gtnwstg.h"
#include "ui/help.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// F1 in the form's fields opens "Default Menu".
constexpr int16_t kDefaultsTopic = 4;

// BASIC's VAL of a setting: the leading whole number, 0 when there is none.
int16_t LeadingNumber(const std::string& text) {
    size_t at = text.find_first_not_of(' ');
    int value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && value < 1000; ++at) {
        value = value * 10 + (text[at] - '0');
    }
    return static_cast<int16_t>(value);
}

// One setting of the dialog: its label on a window row and its edit field on the screen.
struct DefaultsField {
    const char* label;
    int16_t labelRow;
    std::string ProgramSettings::*value;
    const char* allowed;
    int16_t row;
    int16_t col;
    int16_t width;
};

// In the order the dialog edits them, which is not the order of default.dft. The date sets
// have no blank, and the editor fills a field with blanks, so a date here needs all 8
// characters.
constexpr std::array kDefaultsFields = {
    DefaultsField{"   Scores of Nine or Better: (Yes/no)", 1, &ProgramSettings::ninesOrBetter,
                  "YyNn", 10, 55, 1},
    DefaultsField{"     Double Stats For Nines: (Yes/no)", 2, &ProgramSettings::doubleStatsForNines,
                  "yYnN", 11, 55, 1},
    DefaultsField{"     Compare Hole Scores to: (P,B,D)", 3, &ProgramSettings::compareTo, "pPdDbB",
                  12, 55, 1},
    DefaultsField{"     Oldest Date (yy-mm-dd):", 4, &ProgramSettings::oldestDate, "0123456789-",
                  13, 48, 8},
    DefaultsField{"     Newest Date (yy-mm-dd):", 5, &ProgramSettings::newestDate, "0123456789-",
                  14, 48, 8},
    DefaultsField{" Sound (0=Off,1=Tick,2=Beep,3=Glis)  ", 7, &ProgramSettings::soundSetting,
                  "0123", 16, 55, 1},
    DefaultsField{"          Exploding Windows: (Yes/no)", 8, &ProgramSettings::explodeSetting,
                  "YyNn", 17, 55, 1},
    DefaultsField{"            Snow Supression: (Yes/no)", 9, &ProgramSettings::snowSetting, "yYnN",
                  18, 55, 1},
    DefaultsField{"            Backup to Drive: (A or B)", 10, &ProgramSettings::backupDrive,
                  "AaBb", 19, 55, 1},
};

constexpr int16_t kRuleRow = 6;
constexpr int16_t kInsideWidth = 39;

// The date window's own set takes a blank, so a shorter date is accepted there.
constexpr const char* kDateWindowSet = "0123456789- ";
constexpr int16_t kDateCol = 50;

void DrawDefaultsLabels() {
    for (const DefaultsField& field : kDefaultsFields) {
        WindowPrint(field.labelRow, 1, field.label);
    }
    WindowPrint(kRuleRow, 1, std::string(kInsideWidth, '\xC4'));
}

// Edits one field until it comes back good; the exit key, or Esc with the field unchanged.
int16_t EditField(const DefaultsField& field) {
    while (true) {
        std::string text = ProgramDefaults.*field.value;
        std::string accepted;
        int16_t exitKey = 0;
        EditLine(field.row, field.col, 7, 0, text, field.width, exitKey, field.allowed, accepted);
        if (exitKey == Ascii::Esc) {
            return exitKey;
        }
        if (accepted != "Bad") {
            UpperCase(text);
            ProgramDefaults.*field.value = text;
            return exitKey;
        }
    }
}

// Walks the fields, Shift+Tab going back one; false when the user left with Esc. Fields
// already left keep their new values either way.
bool EditDefaultsFields() {
    return EditFieldsInTurn(static_cast<int16_t>(kDefaultsFields.size()), [](int16_t i) {
        return EditField(kDefaultsFields[static_cast<size_t>(i - 1)]);
    });
}

// The selection file carries the backup drive, so it is rewritten too, but only after the
// defaults went to disk. A failure has been shown by the file error handler already.
void SaveDefaults() {
    FileErrorFlag = 0;
    WriteDefaultsFile();
    if (FileErrorFlag == 0) {
        WriteSelectionFile();
    }
    CloseAllFiles();
    FileErrorFlag = 0;
}

// Edits one end of the date window; a refused entry is edited again. Returns the exit key.
int16_t EditDate(int16_t row, std::string& date) {
    while (true) {
        std::string text = date;
        std::string accepted;
        int16_t exitKey = 0;
        EditLine(row, kDateCol, 7, 0, text, kDateWidth, exitKey, kDateWindowSet, accepted);
        if (exitKey == Ascii::Esc) {
            return exitKey;
        }
        if (accepted != "Bad") {
            date = text;
            return exitKey;
        }
    }
}

}  // namespace

void DeriveWindowSettings() {
    ExplodeWindows = ProgramDefaults.explodeSetting == "Y" ? int16_t{-1} : int16_t{0};
    SnowSuppression = ProgramDefaults.snowSetting == "Y" ? int16_t{-1} : int16_t{0};
    // The window kit knows sounds 0 to 3 only; anything else from a hand-edited file is silence.
    const int16_t sound = LeadingNumber(ProgramDefaults.soundSetting);
    SoundType = sound <= 3 ? sound : int16_t{0};
}

void ChangeDefaults() {
    const FormHelpScope help(kDefaultsTopic);
    OpenWindow(9, 16, 12, 41, ColourAttribute(0, 7), 4, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Change Defaults"));
    DrawDefaultsLabels();
    if (EditDefaultsFields()) {
        DeriveWindowSettings();
        SaveDefaults();
    }
    CloseWindow();
}

void ChangeDates() {
    const int16_t attr = ColourAttribute(0, 7);
    OpenWindow(10, 25, 5, 35, attr, 2, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Change Dates"));
    WindowPrintAttr(2, 2, attr, "Oldest Date (yy-mm-dd): ");
    WindowPrintAttr(3, 2, attr, "Newest Date (yy-mm-dd): ");
    if (EditDate(12, ProgramDefaults.oldestDate) != Ascii::Esc) {
        EditDate(13, ProgramDefaults.newestDate);
    }
    CloseWindow();
}

}  // namespace tlh
