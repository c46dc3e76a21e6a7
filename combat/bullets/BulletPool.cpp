/*
 * Keeps finished bullet objects in one list per bullet id and reuses them before building new
 * ones. Spawn takes an object out of its list and counts the use, and Recycle puts it back under
 * the pool's own object. The counts are kept per object, not per id, and decide in ClearUnused
 * which parked objects survive.
 */
#include "combat/bullets/BulletPool.h"

#include "base/registry/RootModule.h"
#include "combat/bullets/Bullet.h"
#include "core/tools/FrameTools.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"

#include <algorithm>

namespace NuroGame {

BulletPool *BulletPool::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<BulletPool>() : nullptr;
}

host::Object *BulletPool::Create(host::Object *parent, int bulletID) {
    host::Object *o = FrameTools::CreateTemplate(parent, TemplatePath);
    if (!o)
        return nullptr;
    ++created_;
    if (auto *b = o->GetComponent<Bullet>())
        b->LoadArmature(bulletID);
    return o;
}

host::Object *BulletPool::Spawn(host::Object *parent, int bulletID) {
    auto &list = Objects[bulletID];
    // Takes from the back, so the object parked last goes out first. Entries whose object was
    // destroyed are dropped on the way.
    while (!list.empty()) {
        host::Object *o = list.back().Get();
        list.pop_back();
        if (!o)
            continue;
        o->SetParent(parent, false);
        // The reset runs while the object is still inactive, so it wakes with the template's pose
        // and without an old orbit.
        if (auto *b = o->GetComponent<Bullet>())
            b->ResetForUse();
        o->GetTransform().SetLocalPosition({0, 0, 0});
        o->SetActive(true);
        Used(o);
        return o;
    }
    host::Object *o = Create(parent, bulletID);
    if (o)
        Used(o);
    return o;
}

host::Object *BulletPool::Spawn(host::Transform *parent, int bulletID) {
    return Spawn(parent ? parent->GetObject() : nullptr, bulletID);
}

void BulletPool::Recycle(int bulletID, host::Object *object) {
    if (!object)
        return;
    // The id given here decides which Spawn finds the object again, so it has to match the art the
    // bullet carries.
    Objects[bulletID].emplace_back(object);
    object->SetActive(false);
    object->SetParent(GetObject(), false);
    object->SetName(std::to_string(bulletID));
}

void BulletPool::Used(host::Object *object) {
    ++usedict[object];
}

void BulletPool::Preload(int bulletID, int num) {
    auto &list = Objects[bulletID];
    // Tops the list up to num and does not add num: with 2 parked and num 5 it makes 3. These
    // objects get no use count until Spawn hands them out.
    for (int i = static_cast<int>(list.size()); i < num; ++i) {
        host::Object *o = Create(GetObject(), bulletID);
        if (!o)
            return;
        o->SetActive(false);
        o->SetName(std::to_string(bulletID));
        list.emplace_back(o);
    }
}

void BulletPool::ClearUnused() {
    host::Object *self = GetObject();
    // Runs backwards because DestroyImmediate shortens the child list during the loop.
    for (size_t i = self->ChildCount(); i-- > 0;) {
        host::Object *child = self->Child(i);
        if (!child)
            continue;
        auto it = usedict.find(child);
        // An object with 3 uses stays, one with 2 goes. Bullets in flight under another parent are
        // not children here and are not touched.
        if (it != usedict.end() && it->second > 2)
            continue;
        auto *b = child->GetComponent<Bullet>();
        if (b) {
            auto found = Objects.find(b->BulletID());
            if (found != Objects.end()) {
                auto &list = found->second;
                list.erase(std::remove(list.begin(), list.end(), host::Ref<host::Object>(child)), list.end());
            }
        }
        host::Object::DestroyImmediate(child);
    }
    // An object parked under another id than its bullet says would be left as a dead entry: drop those too.
    for (auto &[id, list] : Objects)
        list.erase(std::remove_if(list.begin(), list.end(), [](const host::Ref<host::Object> &r) { return !r; }),
                   list.end());
    // The keys are raw pointers, some now to destroyed objects; a new object at the same address
    // would inherit the old count.
    usedict.clear();
}

// Destroys only what is parked under the pool. A bullet still out can be recycled later, which
// starts a new list for its id.
void BulletPool::Clear() {
    host::Object *self = GetObject();
    for (size_t i = self->ChildCount(); i-- > 0;)
        host::Object::DestroyImmediate(self->Child(i));
    Objects.clear();
    usedict.clear();
}

size_t BulletPool::ParkedCount(int bulletID) const {
    auto it = Objects.find(bulletID);
    if (it == Objects.end())
        return 0;
    return static_cast<size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const host::Ref<host::Object> &r) { return bool(r); }));
}

int BulletPool::UseCount(const host::Object *object) const {
    auto it = usedict.find(object);
    return it == usedict.end() ? 0 : it->second;
}

} // namespace NuroGame
