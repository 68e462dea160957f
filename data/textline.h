// The one-line text form of default.dft and Select.dft: quoted fields separated by commas, the
// line ended by carriage return and line feed, read back as BASIC's INPUT # reads it. Pure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlh {

// The fields, each in double quotes, joined by commas, then CR LF. The form has no escape for
// a double quote inside a field: one there would end the field early and shift every field
// after it, so it is written as an apostrophe instead.
std::string QuotedLine(const std::vector<std::string>& fields);

// Reads up to `count` fields from the text into `fields` (which gets those read). A quoted
// field runs to its closing quote and anything after it up to the next comma or line end is
// passed over; an unquoted field runs to the next comma or line end, blanks around it dropped.
// 0 when all were read, else 62 (input past end of file).
int16_t ReadQuotedFields(std::string_view text, size_t count, std::vector<std::string>& fields);

}  // namespace tlh
