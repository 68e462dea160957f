// Writing comma-separated values, and reading them a row at a time from a file or held text.
#include "cli/cli_csv.h"

#include <algorithm>
#include <optional>

#include "platform/user_paths.h"

namespace tlh {

namespace {

bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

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

// A block of the file: big enough that a file of 64 MiB takes a thousand reads, small enough
// to cost nothing beside the tables.
constexpr size_t kBlockBytes = 64 * 1024;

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

int16_t CsvText::Read(std::span<char> block, size_t& got) {
    got = std::min(block.size(), text.size() - at);
    std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(at), got, block.begin());
    at += got;
    return 0;
}

std::unique_ptr<CsvFile> CsvFile::Open(const std::string& path, int16_t& code) {
    const int fd = OpenPathForReading(path, code);
    return fd < 0 ? nullptr : std::make_unique<CsvFile>(fd, true);
}

CsvFile::~CsvFile() {
    if (owned) {
        ClosePath(fd);
    }
}

int16_t CsvFile::Read(std::span<char> block, size_t& got) {
    return ReadPathBlock(fd, block, got);
}

CsvReader::CsvReader(std::unique_ptr<CsvSource> sourceIn, size_t longestRowIn, size_t mostBytesIn)
    : source(std::move(sourceIn)), longestRow(longestRowIn), mostBytes(mostBytesIn) {}

// Reads on after the bytes the block holds, up to the most the reader reads; false when
// nothing more came.
bool CsvReader::ReadMore() {
    if (status == Status::Reading && bytesRead >= mostBytes) {
        status = Status::TooLarge;
    }
    if (status != Status::Reading) {
        return false;
    }
    if (block.empty()) {
        block.resize(kBlockBytes);
    }
    if (at == filled) {
        at = 0;
        filled = 0;
    }
    const size_t room = std::min(block.size() - filled, mostBytes - bytesRead);
    size_t got = 0;
    if (const int16_t code = source->Read(std::span(block).subspan(filled, room), got); code != 0) {
        status = Status::Failed;
        failure = code;
        return false;
    }
    if (got == 0) {
        status = Status::Ended;
        return false;
    }
    filled += got;
    bytesRead += got;
    return true;
}

// The next byte, left for the caller to take; false at the end of the source, or when it
// failed or passed its size.
bool CsvReader::Peek(char& c) {
    if (at == filled && !ReadMore()) {
        return false;
    }
    c = block[at];
    return true;
}

CsvRead CsvReader::Stopped() const {
    return status == Status::Failed     ? CsvRead::Failed
           : status == Status::TooLarge ? CsvRead::TooLarge
                                        : CsvRead::End;
}

// Counts the line that `end` (CR or LF) ended, passing over the LF of a CR LF.
void CsvReader::PassLineEnd(char end) {
    char c = 0;
    if (end == '\r' && Peek(c) && c == '\n') {
        ++at;
    }
    ++line;
}

CsvRead CsvReader::Next(CsvRow& row) {
    if (!started) {
        started = true;
        while (filled < 3 && ReadMore()) {
        }
        if (std::string_view(block.data(), filled).starts_with("\xEF\xBB\xBF")) {
            at = 3;
        }
    }
    enum class In : uint8_t { FieldStart, Plain, Quoted, QuoteSeen };
    while (true) {
        row.line = line;
        row.fields.clear();
        std::string field;
        In in = In::FieldStart;
        size_t bytes = 0;
        bool tooLong = false;
        std::optional<CsvRead> ended;
        const auto keep = [&](char kept) {
            if (!tooLong) {
                field.push_back(kept);
            }
        };
        char c = 0;
        while (!ended) {
            if (!Peek(c)) {
                if (status != Status::Ended || in == In::Quoted) {
                    return status == Status::Ended ? CsvRead::Broken : Stopped();
                }
                if (in == In::FieldStart && bytes == 0) {
                    return CsvRead::End;
                }
                row.fields.push_back(std::move(field));
                ++line;
                ended = tooLong ? CsvRead::LongRow : CsvRead::Row;
                break;
            }
            ++at;
            const bool endsRow = in != In::Quoted && (c == '\n' || c == '\r');
            if (!endsRow && ++bytes > longestRow && !tooLong) {
                tooLong = true;  // the rest of the row is read past, never held
                row.fields = {};
                field = {};
            }
            if (in == In::Quoted) {
                if (c == '"') {
                    in = In::QuoteSeen;
                } else {
                    line += c == '\n' ? 1 : 0;
                    keep(c);
                }
                continue;
            }
            if (in == In::QuoteSeen && c == '"') {
                keep('"');
                in = In::Quoted;
                continue;
            }
            if (in == In::FieldStart && c == '"') {
                in = In::Quoted;
                continue;
            }
            if (c == ',' || c == '\n' || c == '\r') {
                if (!tooLong) {
                    row.fields.push_back(std::move(field));
                }
                field.clear();
                in = In::FieldStart;
                if (c != ',') {
                    PassLineEnd(c);
                    ended = tooLong ? CsvRead::LongRow : CsvRead::Row;
                }
                continue;
            }
            if (in == In::QuoteSeen) {
                return CsvRead::Broken;
            }
            in = In::Plain;
            keep(c);
        }
        if (*ended == CsvRead::LongRow || !IsEmptyRow(row)) {
            return *ended;
        }
    }
}

}  // namespace tlh
