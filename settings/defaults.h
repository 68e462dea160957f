// The program defaults dialog, which saves the settings to default.dft and Select.dft, and the
// date window dialog of the list-rounds screen, which changes the window for this run only.
#pragma once

namespace tlh {

// Derives the window kit's ExplodeWindows, SoundType and SnowSuppression from ProgramDefaults;
// run whenever the defaults are loaded or changed.
void DeriveWindowSettings();

// "Change Program Defaults" of the Defaults menu.
void ChangeDefaults();

// "Change Dates": the oldest and newest round dates, held in memory until the defaults or the
// names are next saved.
void ChangeDates();

}  // namespace tlh
