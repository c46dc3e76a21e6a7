#pragma once
#include "host/scene/Math.h"

namespace host {

class Object;

// What a pointer handler is told. Positions are screen pixels, y up from the bottom-left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta; // since the pointer's last event
    bool dragging = false;
    Object *pressed = nullptr; // what took the press (the down handler's object)
    Object *dragged = nullptr; // what takes the drag
    Object *current = nullptr; // the topmost raycast target under the pointer now
    // A handler may mark the event used; the event system does not read it, game code may.
    mutable bool used = false;
};

// Handler interfaces for the components of UI objects. An event goes to the topmost raycast target's nearest
// object (itself or an ancestor) with a component that implements the interface.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent &e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent &e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent &e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent &e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent &e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent &e) = 0;
};
// Told as a press starts on it, before a drag may begin (scroll views stop their inertia here).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEvent &e) = 0;
};

} // namespace host
