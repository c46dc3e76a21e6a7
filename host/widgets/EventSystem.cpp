#include "host/widgets/EventSystem.h"

namespace host {
void EventSystem::Start(World&) {}
void EventSystem::Stop() {}
void EventSystem::Process() {}
float EventSystem::DragThreshold() { return 10; }
void EventSystem::SetDragThreshold(float) {}
std::vector<Graphic*> EventSystem::RaycastAll(Vec2) { return {}; }
Object* EventSystem::Selected() { return nullptr; }
void EventSystem::SetSelected(Object*) {}
} // namespace host
