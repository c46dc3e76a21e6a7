#pragma once
#include <string>
#include <string_view>

namespace NuroGame {

// The developer log. LogError is the game's one error channel; Log is the trace we compile out.
class DebugTool {
public:
    static void Log(std::string_view) {}
    static void LogError(std::string_view text);
    // The call stack at the point of the call, one frame a line, for logging beside an exception's message.
    static std::string StackTrace(int skip = 1);
};

} // namespace NuroGame
