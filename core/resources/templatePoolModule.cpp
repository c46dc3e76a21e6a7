/*
 * Keeps lists of parked template instances, one list per path. Spawn takes from the end of a list
 * and falls back to Create; Recycle puts instances back at the end. The path given to Recycle must
 * be the one the object was spawned with, or a later Spawn hands out the wrong template. Init has
 * to run first, since it makes the two parents that Create uses. Spawn takes an instance off its
 * list, so the clearing methods do not touch objects in use.
 */
#include "core/resources/templatePoolModule.h"

#include "base/registry/RootModule.h"
#include "core/tools/FrameTools.h"
#include "host/scene/ComponentFactory.h"

#include <algorithm>

namespace NuroGame {

templatePoolModule *templatePoolModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<templatePoolModule>() : nullptr;
}

void templatePoolModule::Init() {
    host::Object *mesh = host::Object::Create("mesh", GetObject());
    mesh->GetTransform().SetLocalPosition({0, 0, 0});
    meshtrans = &mesh->GetTransform();
    host::Object *canvus = host::Object::Create("canvus", GetObject());
    // The drawing canvas comes from the widgets, when the build has them.
    if (auto canvas = host::ComponentFactory::Create("Canvas"))
        canvus->AddComponent(std::move(canvas));
    canvus->GetTransform().SetLocalPosition({0, 0, 0});
    canvustrans = &canvus->GetTransform();
}

host::Object *templatePoolModule::Create(bool isGUI, const std::string &path) {
    return FrameTools::CreateTemplate(isGUI ? canvustrans : meshtrans, path);
}

host::Object *templatePoolModule::Spawn(bool isGUI, const std::string &path) {
    auto &list = Objects[path];
    // Taken from the end, so taking shifts nothing. An instance destroyed by someone else while parked is
    // dropped on the way.
    while (!list.empty()) {
        host::Object *o = list.back().Get();
        list.pop_back();
        if (!o || o->IsDestroying())
            continue;
        // Recycle switches off instances parked beyond kActiveLimit, so those need waking here.
        if (!o->ActiveSelf())
            o->SetActive(true);
        return o;
    }
    // isGUI matters only here: a reused instance keeps the parent it had.
    return Create(isGUI, path);
}

void templatePoolModule::Recycle(const std::string &path, host::Object *object) {
    if (!object)
        return;
    auto &list = Objects[path];
    // Searched from the end, where an object parked a moment ago is found soonest.
    if (std::find(list.rbegin(), list.rend(), host::Ref<host::Object>(object)) != list.rend())
        return;
    list.emplace_back(object);
    if (list.size() > kActiveLimit)
        object->SetActive(false);
    object->GetTransform().SetPosition(pos);
}

void templatePoolModule::Preload(const std::string &path, bool isGUI, int count) {
    auto &list = Objects[path];
    // Counted in int: with 10 parked and a count of 4 this is -6 and the loop makes nothing, where
    // unsigned arithmetic would wrap to a huge number.
    int missing = count - static_cast<int>(list.size());
    for (int i = 0; i < missing; ++i) {
        host::Object *o = Create(isGUI, path);
        if (!o)
            continue; // the template is missing: logged by CreateTemplate
        o->GetTransform().SetPosition(pos);
        Objects[path].emplace_back(o);
    }
}

void templatePoolModule::DestroyParked(host::Object *object) {
    if (!object)
        return;
    object->SetParent(nullptr);
    host::Object::DestroyImmediate(object);
}

// With 50 parked, the 15 at the end of the list go and 35 stay.
void templatePoolModule::ClearTooMuch() {
    for (auto &[path, list] : Objects) {
        while (list.size() > kTrimTo) {
            DestroyParked(list.back().Get());
            list.pop_back();
        }
    }
}

void templatePoolModule::Clear() {
    for (auto &[path, list] : Objects)
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            DestroyParked(it->Get());
    Objects.clear();
}

size_t templatePoolModule::ParkedCount(const std::string &path) const {
    auto it = Objects.find(path);
    return it == Objects.end() ? 0 : it->second.size();
}

} // namespace NuroGame
