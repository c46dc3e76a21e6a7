/*
 * Replays scripted pointer and text events into Input, frame by frame. Start reads a file, Parse
 * turns it into events sorted by frame, and StartEvents adds an input hook to the world that
 * injects the events due and then advances the frame counter. The single global State holds the
 * running replay, so starting another one stops the first.
 */
#include "host/input/InputReplay.h"

#include "host/log/Log.h"
#include "host/render/Screen.h"
#include "host/scene/World.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace host {
namespace {
struct State {
    World *world = nullptr;
    int hook = 0;
    int frame = 0;
    size_t next = 0;
    std::vector<InputReplay::Event> events;
};
State g;
} // namespace

std::vector<InputReplay::Event> InputReplay::Parse(const std::string &text) {
    std::vector<Event> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The comment is cut before anything else is read, so a text event cannot contain '#'
        // either.
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream ls(line);
        Event e;
        std::string kind;
        if (!(ls >> e.frame)) {
            // Blank and comment-only lines end up here too and are skipped without an error.
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                Log::Error("input replay line " + std::to_string(number) + ": no frame number");
            continue;
        }
        if (!(ls >> kind) || e.frame < 0) {
            Log::Error("input replay line " + std::to_string(number) + ": no event kind");
            continue;
        }
        if (kind == "text") {
            e.isText = true;
            std::getline(ls, e.text);
            // The rest of the line still starts with the separating space. Only that one is
            // dropped, so further leading spaces belong to the text.
            if (!e.text.empty() && e.text[0] == ' ')
                e.text.erase(0, 1);
            while (!e.text.empty() && (e.text.back() == '\r'))
                e.text.pop_back();
            out.push_back(std::move(e));
            continue;
        }
        if (kind == "down")
            e.pointer.phase = PointerPhase::Down;
        else if (kind == "move")
            e.pointer.phase = PointerPhase::Move;
        else if (kind == "up")
            e.pointer.phase = PointerPhase::Up;
        else {
            Log::Error("input replay line " + std::to_string(number) + ": unknown kind \"" + kind + "\"");
            continue;
        }
        float x = 0, y = 0;
        if (!(ls >> e.pointer.pointerId >> x >> y) || e.pointer.pointerId < 0) {
            Log::Error("input replay line " + std::to_string(number) + ": needs a pointer id, x and y");
            continue;
        }
        e.pointer.position = Vec2{x, y};
        out.push_back(std::move(e));
    }
    // Stable, so events of the same frame keep their order in the file and a down listed before
    // its up is injected first.
    std::stable_sort(out.begin(), out.end(), [](const Event &a, const Event &b) { return a.frame < b.frame; });
    return out;
}

// One factor, taken from the width, scales both axes, and y is flipped. With a design width of 750
// and a 1500 x 3000 screen the factor is 2, so (100, 200) becomes (200, 2600).
Vec2 InputReplay::DesignToScreen(Vec2 design) {
    float s = Screen::Width() / static_cast<float>(Screen::DesignWidth);
    return {design.x * s, Screen::Height() - design.y * s};
}

bool InputReplay::Start(World &world, const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("input replay: cannot read " + path);
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    auto events = Parse(ss.str());
    Log::Info("input replay: " + std::to_string(events.size()) + " events from " + path);
    return StartEvents(world, std::move(events));
}

bool InputReplay::StartEvents(World &world, std::vector<Event> events) {
    Stop();
    g.world = &world;
    g.events = std::move(events);
    g.frame = 0;
    g.next = 0;
    // Before the event system's routing, after the window's own events.
    g.hook = world.AddHook(
        Phase::Input,
        [] {
            // Several events can fall on one frame, and the <= also lets through any whose frame
            // has already passed.
            while (g.next < g.events.size() && g.events[g.next].frame <= g.frame) {
                const Event &e = g.events[g.next++];
                if (e.isText)
                    Input::InjectText(e.text);
                else
                    Input::InjectPointer(e.pointer.phase, e.pointer.pointerId, DesignToScreen(e.pointer.position));
            }
            ++g.frame;
        },
        -50);
    return true;
}

void InputReplay::Stop() {
    // The stored pointer is compared with the current world before it is used, as the world it was
    // started on may be gone by now.
    if (g.world && World::Current() == g.world)
        g.world->RemoveHook(g.hook);
    g = State{};
}

} // namespace host
