// The quoted-field line of default.dft and Select.dft from raw bytes. What must hold for any
// bytes and any field count: no more fields than asked, success exactly when all were read;
// the line written from any fields reads back to them (a double quote, which the form cannot
// hold, as an apostrophe); and what was read writes and reads back to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/textline.h"
#include "fuzz/harness.h"

namespace tlh::fuzz {

namespace {

std::vector<std::string> Writable(std::vector<std::string> fields) {
    for (std::string& field : fields) {
        for (char& c : field) {
            c = c == '"' ? '\'' : c;
        }
    }
    return fields;
}

void RequireRoundTrip(const std::vector<std::string>& fields, std::string_view what) {
    std::vector<std::string> back;
    const int16_t code = ReadQuotedFields(QuotedLine(fields), fields.size(), back);
    Require(code == 0 && back == Writable(fields), what);
}

}  // namespace

}  // namespace tlh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tlh;
    using namespace tlh::fuzz;
    if (size == 0) {
        return 0;
    }
    const size_t count = data[0] % 24;
    const std::string_view text = Bytes(data + 1, size - 1);
    std::vector<std::string> fields;
    const int16_t code = ReadQuotedFields(text, count, fields);
    Require(fields.size() <= count, "no more fields than asked");
    Require((code == 0) == (fields.size() == count), "success exactly when all were read");
    Require(code == 0 || code == 62, "a short line is input past the end");
    RequireRoundTrip(fields, "what was read writes and reads back");

    // Any fields: the input cut at each byte equal to the first one.
    std::vector<std::string> made(1);
    for (char c : text) {
        if (static_cast<uint8_t>(c) == data[0]) {
            made.emplace_back();
        } else {
            made.back().push_back(c);
        }
    }
    RequireRoundTrip(made, "any fields write and read back");
    return 0;
}
