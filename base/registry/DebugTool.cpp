/*
 * Passes error text to the host log and builds readable stack traces: StackTrace captures the
 * frames, and Demangle reduces each symbol line to its C++ name or keeps the raw line.
 */
#include "base/registry/DebugTool.h"

#include "host/log/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>

namespace NuroGame {

void DebugTool::LogError(std::string_view text) {
    host::Log::Error(text);
}

namespace {
// backtrace_symbols gives "binary(mangled+0x12) [0xaddr]"; the demangled name is what a reader wants.
std::string Demangle(const char *line) {
    std::string text = line;
    auto open = text.find('(');
    auto plus = text.find('+', open == std::string::npos ? 0 : open);
    // A frame without a symbol, such as "app(+0x12)", has nothing between the parenthesis and the
    // plus, so the whole line is kept.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return text;
    std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    char *name = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    if (status != 0 || !name)
        return text;
    std::string out = name;
    std::free(name);
    return out;
}
} // namespace

std::string DebugTool::StackTrace(int skip) {
    void *frames[48];
    int count = backtrace(frames, 48);
    char **lines = backtrace_symbols(frames, count);
    std::string out;
    if (!lines)
        return out;
    // With the default skip of 1, frame 0, StackTrace itself, is left out.
    for (int i = skip; i < count; ++i)
        out += "\n  at " + Demangle(lines[i]);
    // The array and its strings are one allocation, so the strings are not freed singly.
    std::free(lines);
    return out;
}

} // namespace NuroGame
