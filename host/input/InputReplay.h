#pragma once
#include "host/input/Input.h"

#include <string>
#include <vector>

namespace host {

class World;

// A recorded list of pointer events by frame (the --input file). One event a line, '#' starts a comment:
//   <frame> <down|move|up> <pointer id> <x> <y>
//   <frame> text <utf-8 text to the end of the line>
// Frames count from 0, the first frame run; x and y are design pixels (750 wide) from the top-left, as on a
// screenshot, and are scaled to the screen's width.
class InputReplay {
public:
    struct Event {
        int frame = 0;
        bool isText = false;
        PointerInput pointer; // position in design pixels from the top-left
        std::string text;
    };
    // Malformed lines are logged with their number and skipped.
    static std::vector<Event> Parse(const std::string &text);
    // Reads the file and feeds its events into Input on their frames; false (logged) when it cannot be read.
    static bool Start(World &world, const std::string &path);
    static bool StartEvents(World &world, std::vector<Event> events);
    static void Stop();
    static Vec2 DesignToScreen(Vec2 design);
};

} // namespace host
