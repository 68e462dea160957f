// DOS services: its version, the current drive and the backup drives, and the names of files on
// the drives (the files themselves are in platform/whole_files.h, the printer port in
// platform/printer.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlh {

// ---- Version and drives ------------------------------------------------------------------

// A major version of 0 is reported as 1.
void DosVersion(int16_t& major, int16_t& minor);
// Replaces the first character of the text with the current drive letter (always "C").
void CurrentDrive(std::string& text);
// Floppy drives only: 0 ready, 1 write protected, 2 not ready, 3 no such drive.
int16_t DriveReady(const std::string& drive);

// ---- Names of files -----------------------------------------------------------------------
// Names are DOS names: an optional drive ("A:", "B:", "C:"), a base name and an extension,
// matched without regard to letter case. Drive C (or none) is the data directory; A and B are
// the directories configured for them. Blanks that fill a base name before its extension are
// not part of the name on disk.

// The name on disk of a DOS name: blanks at either end, and those that fill the base name
// before its extension, are not part of it ("SMITH   .GLF" is SMITH.GLF).
std::string DiskFileName(std::string_view name);

// The path on disk for a DOS name: an existing file of that name in any letter case, else the
// name as spelled. Empty when the name cannot be a file (no such drive).
std::string DiskPath(std::string_view name);

}  // namespace tlh
