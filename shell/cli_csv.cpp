// Writing and reading comma-separated values.
#include "shell/cli_csv.h"

namespace tlh {

namespace {

// Turns fields into CSV lines and CSV text back into rows. Writing quotes a field only where a
// reader could otherwise mistake its contents. Reading is one forward pass, in which the helpers
// share a byte position and a line counter by reference, each leaving the position on the first
// byte it has not used.
bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

// A quote is doubled inside the quoted form: 5" putt becomes "5"" putt".
void AppendField(std::string& out, std::string_view field) {
    if (!NeedsQuotes(field)) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (char c : field) {
        if (c == '"') {
            out.push_back('"');
        }
        out.push_back(c);
    }
    out.push_back('"');
}

bool AtLineEnd(std::string_view text, size_t at) {
    return at >= text.size() || text[at] == '\n' || text[at] == '\r';
}

// Passes over a line end (CR LF, LF or a lone CR), counting the line.
void SkipLineEnd(std::string_view text, size_t& at, int& line) {
    // CR and LF are tested one after the other, so a CR LF pair counts as one line.
    if (at < text.size() && text[at] == '\r') {
        ++at;
    }
    if (at < text.size() && text[at] == '\n') {
        ++at;
    }
    ++line;
}

// Reads a quoted field from the opening quote at `at`; false when it never closes or is
// followed by anything but a comma or a line end.
bool ReadQuoted(std::string_view text, size_t& at, int& line, std::string& field) {
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        // The doubled quote has to be tested before the single one, which closes the field. The
        // second quote is skipped here and the loop steps past it.
        if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
            field.push_back('"');
            ++at;
        } else if (c == '"') {
            ++at;
            return at >= text.size() || text[at] == ',' || AtLineEnd(text, at);
        } else {
            // Only LF counts, so a CR LF inside the quotes adds one line.
            line += c == '\n' ? 1 : 0;
            field.push_back(c);
        }
    }
    return false;
}

// A line holding just "" is empty too, as its quotes are gone by now; a lone comma makes two
// fields and is kept.
bool IsEmptyRow(const CsvRow& row) {
    return row.fields.size() == 1 && row.fields[0].empty();
}

}  // namespace

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out.push_back(',');
        }
        AppendField(out, fields[i]);
    }
    out.push_back('\n');
    return out;
}

bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error) {
    rows.clear();
    size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    int line = 1;
    while (at < text.size()) {
        CsvRow row;
        // Taken before the fields are read, since a quoted field may move the counter on.
        row.line = line;
        while (true) {
            std::string field;
            if (at < text.size() && text[at] == '"') {
                if (!ReadQuoted(text, at, line, field)) {
                    error = "line " + std::to_string(row.line) +
                            ": a quoted field is not closed where it should be";
                    return false;
                }
            } else {
                while (at < text.size() && text[at] != ',' && !AtLineEnd(text, at)) {
                    field.push_back(text[at++]);
                }
            }
            row.fields.push_back(std::move(field));
            if (at < text.size() && text[at] == ',') {
                // Going round again after a comma gives "a," its second, empty field, even at the
                // end of the text.
                ++at;
                continue;
            }
            SkipLineEnd(text, at, line);
            break;
        }
        if (!IsEmptyRow(row)) {
            rows.push_back(std::move(row));
        }
    }
    return true;
}

}  // namespace tlh
