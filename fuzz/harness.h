// What every fuzz target shares: one headless machine for the whole run whose data directory
// is a fresh directory of its own, the program-wide state put back before each input, the
// prompts an input raised counted by the keys they took, and a check that stops the run with
// a message when a property fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlh::fuzz {

// Makes the machine on the first call; every later call puts the program-wide state, the data
// store and the key script back to their start values. Each prompt of the input may be
// answered: with "N" at a "Return to DOS?" question, with any key at a notice.
void StartInput();
// The prompts shown since StartInput or the last call.
int TakePrompts();

// Where the data files of the run live; files are named as the program names them.
const std::string& DataDirectory();
void WriteDataFile(const std::string& name, std::string_view bytes);
std::string ReadDataFile(const std::string& name);
void RemoveDataFile(const std::string& name);

// Stops the run (libFuzzer then keeps the input) when the property does not hold.
void Require(bool holds, std::string_view what);

// A text field as every name of a table is held: bytes of code 32 or less dropped at both
// ends, filled with blanks to the width, small letters a to z made capitals.
std::string Normal(std::string_view field);
bool Blank(std::string_view text);

// A record's bytes as the table holds it, and whether its key makes it a free slot.
struct Canonical {
    std::string bytes;
    bool free;
};

// A round record (its 101 bytes) as a round table or a history holds it; free when its golfer
// is blank.
Canonical CanonicalRound(std::string_view record);

// The input as bytes.
inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tlh::fuzz
