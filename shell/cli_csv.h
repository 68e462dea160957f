// Comma-separated values as the command line's export writes them and its import reads them
// (RFC 4180): a field is quoted when it holds a comma, a double quote, a line end or a blank at
// either end, a quote inside it doubled; lines end with LF. Text here is UTF-8. Pure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tlh {

// One line of fields, ended by LF.
std::string CsvLine(const std::vector<std::string>& fields);

struct CsvRow {
    int line = 0;  // the line of the file the row starts on, from 1
    std::vector<std::string> fields;
};

// The rows of a file. Lines may end in CR LF or LF, the last one may lack its end, a quoted
// field may hold line ends, and a byte-order mark at the start is passed over. Lines with
// nothing on them are left out. False, with `error` saying where, for a quote left open or
// text after a closing quote.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error);

}  // namespace tlh
