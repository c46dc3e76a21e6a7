#pragma once
#include "host/input/PointerEvent.h"

#include <vector>

namespace host {

class World;
class Object;
class Graphic;

// Routes the frame's pointer input to the UI: each press goes to the topmost raycast target under it, then up
// the parents to the nearest handler; moving past the drag threshold begins a drag on the nearest drag handler
// (which cancels the click); every pointer id has its own press and drag.
class EventSystem {
public:
    // Hooks the routing into the world's input phase (the renderer does this; tests call it directly).
    static void Start(World &world);
    static void Stop();
    // Runs the routing for what Input holds now (the hook calls this).
    static void Process();
    // Screen pixels a pointer must travel before a drag begins.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);
    // Every raycast target under a screen point, topmost first.
    static std::vector<Graphic *> RaycastAll(Vec2 screen);
    // The object that has keyboard focus (an input field), or null.
    static Object *Selected();
    static void SetSelected(Object *o);
};

} // namespace host
