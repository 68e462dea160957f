// Comma-separated values as the command line's export writes them and its import reads them
// (RFC 4180): a field is quoted when it holds a comma, a double quote, a line end or a blank at
// either end, a quote inside it doubled; lines end with LF. Text here is UTF-8. The reader
// takes its bytes from a source a block at a time, so a file of any size is read in bounded
// memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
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

// Where a reader's bytes come from, a block at a time.
class CsvSource {
public:
    virtual ~CsvSource() = default;
    // Puts the next bytes at the front of `block`, how many in `got` (0 at the end). 0 or an
    // error code.
    virtual int16_t Read(std::span<char> block, size_t& got) = 0;
};

// Text the caller holds whole; it must outlive the source.
class CsvText final : public CsvSource {
public:
    explicit CsvText(std::string_view textIn) : text(textIn) {}
    int16_t Read(std::span<char> block, size_t& got) override;

private:
    std::string_view text;
    size_t at = 0;
};

// A file read through its descriptor, as it comes: a file named on the command line, or a
// descriptor opened elsewhere (a pipe on standard input reads the same way).
class CsvFile final : public CsvSource {
public:
    // Opens a file the user names by its path, as ReadPathFile opens one: only a regular file
    // (a FIFO would wait for a writer for ever, a device such as /dev/zero never ends).
    // Null, with the error code, when it cannot be.
    static std::unique_ptr<CsvFile> Open(const std::string& path, int16_t& code);
    // Reads `fd`, which is closed with the source when `owned`.
    CsvFile(int fdIn, bool ownedIn) : fd(fdIn), owned(ownedIn) {}
    ~CsvFile() override;
    CsvFile(const CsvFile&) = delete;
    CsvFile& operator=(const CsvFile&) = delete;
    int16_t Read(std::span<char> block, size_t& got) override;

private:
    int fd;
    bool owned;
};

enum class CsvRead : uint8_t {
    Row,       // the next row with something on it
    LongRow,   // the next row is longer than the reader takes: its fields are left out, and
               // reading goes on after it
    End,       // no row is left
    Broken,    // a quoted field of the row is not closed, or text follows its closing quote:
               // where the next row starts cannot be told, so reading ends
    TooLarge,  // the source holds more bytes than the reader reads
    Failed,    // the source could not be read (FailureCode says why)
};

// The rows of a file as they come, a block of bytes at a time: no more than one block and one
// row (of at most `longestRow` bytes) is ever held, however long the file. Lines may end in
// CR LF or LF (or a lone CR), the last one may lack its end, a quoted field may hold line ends,
// and a byte-order mark at the start is passed over. Lines with nothing on them are left out.
class CsvReader {
public:
    CsvReader(std::unique_ptr<CsvSource> sourceIn, size_t longestRowIn, size_t mostBytesIn);
    // The next row; `row.line` is where it starts (for End, the line after the last).
    CsvRead Next(CsvRow& row);
    int16_t FailureCode() const { return failure; }

private:
    enum class Status : uint8_t { Reading, Ended, TooLarge, Failed };

    bool Peek(char& c);
    bool ReadMore();
    void PassLineEnd(char end);
    CsvRead Stopped() const;

    std::unique_ptr<CsvSource> source;
    size_t longestRow;
    size_t mostBytes;
    std::vector<char> block;
    size_t at = 0;
    size_t filled = 0;
    size_t bytesRead = 0;
    int line = 1;
    bool started = false;
    Status status = Status::Reading;
    int16_t failure = 0;
};

}  // namespace tlh
