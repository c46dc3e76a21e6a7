// Texts from tables, saves and the server reach these parsers: none of them may crash on any input.
#include "host/codec/Base64.h"
#include "host/codec/DateTime.h"
#include "host/codec/Format.h"

#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {
// Bad formats are logged to stderr; silence them so a long run does not fill the disk with log lines.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(2)) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~QuietStderr() {
        dup2(saved_, 2);
        close(saved_);
    }

private:
    int saved_;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string_view text(reinterpret_cast<const char *>(data), size);
    if (auto decoded = host::Base64::Decode(text)) {
        if (host::Base64::Encode(*decoded).size() != size)
            __builtin_trap();
    }
    if (auto parsed = host::DateTime::Parse(text))
        (void)parsed->ToString("o");
    (void)host::DateTime(2024, 2, 29, 13, 5, 9, 7).ToString(text);
    QuietStderr quiet;
    (void)host::Format(text, {1, -2.5, "x", 0.125f, int64_t(-9007199254740993), true});
    (void)host::FormatNumber(1234.5678, text);
    (void)host::FormatNumber(-0.000123f, text);
    (void)host::FormatNumber(INT64_MIN, text);
    return 0;
}
