// The help viewer: shows the stored screen images of the screen library "tlh.hlp", either as
// a help topic that waits for a key and then gives the screen back, or as the background of
// the title screen and of the forms, left on the screen for the form to draw over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlh {

// Shows the image of `length` bytes at the 0-based byte `offset` of the library; `name` is its
// label and only informative. Mode 1 on input waits for a key or button after showing it and
// then puts the screen back; any other mode leaves the image on the screen. On output: 1 when
// the library could not be opened or read (after the message), 99 when F1 was pressed on a
// help image, 0 after any other key, otherwise unchanged.
void ShowScreen(const std::string& name, int16_t length, double offset, int16_t& mode);

// ShowScreen for one of the library's images by its label ("Title.Scr", "Course.scr",
// "round.scr", "list.Scr", ...), with the offset and length the library table gives it.
void ShowStoredScreen(std::string_view name, int16_t& mode);

// Shows help topic 1..20 (a larger number shows topic 1, 0 shows nothing); F1 steps on to the
// next topic, 20 wrapping to 1, any other key ends the help.
void ShowHelpTopic(int16_t topic);

// F1 in a form's field: the form's help topic (FormHelpTopic, through FormHelpHook); without
// one, the topic list at once.
void FormHelp();
// A form's help topic, whose footer offers F1 for the topic list where the other topics step
// on to the next; any other key goes back to the form.
void ShowFormHelp(int16_t topic);

// The form's help topic for as long as the form is open.
class FormHelpScope {
public:
    explicit FormHelpScope(int16_t topic);
    ~FormHelpScope();
    FormHelpScope(const FormHelpScope&) = delete;
    FormHelpScope& operator=(const FormHelpScope&) = delete;

private:
    int16_t previous;
};

}  // namespace tlh
