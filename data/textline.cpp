// Writing and reading the quoted-field line of the settings and selection files.
#include "data/textline.h"

#include "platform/error_codes.h"

namespace tlh {

namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Passes over a field's delimiter: a comma, or a line end (CR LF, CR or LF).
void SkipDelimiter(std::string_view text, size_t& at) {
    if (at >= text.size()) {
        return;
    }
    if (text[at] == ',') {
        ++at;
        return;
    }
    if (text[at] == '\r') {
        ++at;
    }
    if (at < text.size() && text[at] == '\n') {
        ++at;
    }
}

std::string QuotedField(std::string_view text, size_t& at) {
    ++at;  // the opening quote
    const size_t close = text.find('"', at);
    const size_t end = close == std::string_view::npos ? text.size() : close;
    std::string field(text.substr(at, end - at));
    at = end == text.size() ? end : end + 1;
    while (at < text.size() && text[at] != ',' && !IsLineEnd(text[at])) {
        ++at;
    }
    return field;
}

std::string PlainField(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && text[at] != ',' && !IsLineEnd(text[at])) {
        ++at;
    }
    std::string_view field = text.substr(start, at - start);
    while (!field.empty() && field.back() == ' ') {
        field.remove_suffix(1);
    }
    return std::string(field);
}

}  // namespace

std::string QuotedLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line.push_back(',');
        }
        line.push_back('"');
        for (char c : fields[i]) {
            line.push_back(c == '"' ? '\'' : c);
        }
        line.push_back('"');
    }
    line += "\r\n";
    return line;
}

int16_t ReadQuotedFields(std::string_view text, size_t count, std::vector<std::string>& fields) {
    fields.clear();
    size_t at = 0;
    while (fields.size() < count) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
            ++at;
        }
        // A line end or the file's end-of-file mark (Ctrl+Z) before a field means no field:
        // DOS editors leave both behind.
        if (at >= text.size() || text[at] == '\x1A') {
            return ErrorCode::InputPastEnd;
        }
        fields.push_back(text[at] == '"' ? QuotedField(text, at) : PlainField(text, at));
        SkipDelimiter(text, at);
    }
    return 0;
}

}  // namespace tlh
