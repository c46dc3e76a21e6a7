/*
 * Builds and changes the object tree. Each object is owned by one list, its parent's children or
 * its scene's roots, and moves between lists without being destroyed. Active state is cached down
 * the tree; when it changes, the flags of the whole subtree are updated first and the world then
 * runs the callbacks. Destruction is handed to the world, either queued or at once.
 */
#include "host/scene/Object.h"

#include "host/log/Log.h"
#include "host/scene/Scene.h"
#include "host/scene/World.h"

#include <algorithm>

namespace host {

Object::Object(std::string name, World *world) : name_(std::move(name)), world_(world) {}

Object::~Object() {
    // Children first, then components: a component's destructor may still look at its object.
    children_.clear();
    components_.clear();
}

// The returned pointer is borrowed; the parent or the scene owns the object. A child takes its
// parent's scene and active state, while a root goes into the active scene and starts active.
Object *Object::Create(std::string name, Object *parent) {
    World *world = parent ? parent->world_ : World::Current();
    if (!world) {
        Log::Error("Object::Create without a world: " + name);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    auto owned = std::unique_ptr<Object>(new Object(std::move(name), world));
    Object *o = owned.get();
    if (parent) {
        o->parent_ = parent;
        o->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
        o->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        Scene &scene = world->ActiveScene();
        o->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
        o->activeInHierarchy_ = true;
    }
    return o;
}

void Object::SetLayerRecursive(int layer) {
    layer_ = layer;
    for (auto &c : children_)
        c->SetLayerRecursive(layer);
}

// Recomputes the cached flag for the whole subtree without running callbacks. A child that is
// itself switched on still ends up inactive under an inactive parent.
void Object::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_ && !constructing_ && !dead_;
    for (auto &c : children_)
        c->UpdateActiveInHierarchy(activeInHierarchy_);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // A root has no parent to ask, so belonging to a scene counts as an active parent.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    bool before = activeInHierarchy_;
    UpdateActiveInHierarchy(parentActive);
    // Under an inactive parent only activeSelf_ has changed, so no callbacks are due.
    if (before == activeInHierarchy_ || !world_)
        return;
    if (activeInHierarchy_)
        world_->ActivateCallbacks(this);
    else
        world_->DeactivateCallbacks(this);
}

int Object::SiblingIndex() const {
    const auto &list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return int(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto &list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = SiblingIndex();
    if (cur < 0)
        return;
    auto owned = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // The index counts positions after the removal: in A, B, C, D, moving A to 2 leaves B, C, D
    // and inserts it as B, C, A, D. Negative values go first and too large ones last, which
    // SetAsLastSibling relies on.
    size_t at = index < 0 ? 0 : std::min<size_t>(size_t(index), list.size());
    list.insert(list.begin() + at, std::move(owned));
}

bool Object::IsChildOf(const Object *ancestor) const {
    for (const Object *p = this; p; p = p->parent_)
        if (p == ancestor)
            return true;
    return false;
}

// Hands ownership to the caller, who must put the object into another list or it is destroyed with
// the pointer. parent_ and scene_ stay as they were.
std::unique_ptr<Object> Object::Detach() {
    auto &list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            auto owned = std::move(list[i]);
            list.erase(list.begin() + i);
            return owned;
        }
    }
    return nullptr;
}

namespace {
// The setter is a lambda written inside a member function, which may reach the private scene_
// where this free function may not.
void SetSceneRecursive(Object *o, Scene *scene, void (*setter)(Object *, Scene *)) {
    setter(o, scene);
    for (size_t i = 0; i < o->ChildCount(); ++i)
        SetSceneRecursive(o->Child(i), scene, setter);
}
} // namespace

void Object::SetParent(Object *parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // IsChildOf also answers true for the object itself, so this refuses self-parenting too.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent would make a cycle: " + name_);
        return;
    }
    // The world pose is read before the move, since afterwards it would be worked out from the new
    // parent.
    Vec3 pos = transform_.Position();
    float rot = transform_.Rotation();
    Vec3 scale = transform_.LossyScale();
    auto owned = Detach();
    if (!owned)
        return;
    // Changed only after Detach, which uses the old parent_ to find the owning list.
    parent_ = parent;
    Scene *scene = parent ? parent->scene_ : (scene_ ? scene_ : &world_->ActiveScene());
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        scene->roots_.push_back(std::move(owned));
    SetSceneRecursive(this, scene, [](Object *o, Scene *s) { o->scene_ = s; });
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        Vec3 ps = parent ? parent->transform_.LossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of scale 2 gives local scale 3. A parent scale of 0 can't
        // be divided out, so the world value is then kept as the local one.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.SetLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
    }
    bool before = activeInHierarchy_;
    // The new parent may be inactive where the old one was active, or the reverse, so moving an
    // object can run its callbacks.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    if (before != activeInHierarchy_ && world_) {
        if (activeInHierarchy_)
            world_->ActivateCallbacks(this);
        else
            world_->DeactivateCallbacks(this);
    }
}

// Goes down one name per path part, taking the first living child that matches and never returning
// to try a later child of the same name. Empty parts are skipped, so "A//B" works like "A/B".
Object *Object::Find(std::string_view path) const {
    const Object *cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty())
            continue;
        const Object *next = nullptr;
        for (auto &c : cur->children_) {
            if (c->name_ == part && !c->dead_) {
                next = c.get();
                break;
            }
        }
        cur = next;
    }
    // Still at the start means the path held no names, which counts as not found.
    return const_cast<Object *>(cur == this ? nullptr : cur);
}

// A match is checked before its own subtree, but an earlier sibling's whole subtree comes before
// later siblings. The object itself is not considered.
Object *Object::FindDeep(std::string_view name) const {
    for (auto &c : children_) {
        if (c->name_ == name && !c->dead_)
            return c.get();
        if (Object *o = c->FindDeep(name))
            return o;
    }
    return nullptr;
}

std::string Object::Path() const {
    std::string p = name_;
    for (const Object *o = parent_; o; o = o->parent_)
        p = o->name_ + "/" + p;
    return p;
}

// Takes ownership and returns a borrowed pointer. On an active object Awake and OnEnable run
// before this returns; on an inactive one neither runs here.
Component *Object::AddComponent(std::unique_ptr<Component> component) {
    if (!component)
        return nullptr;
    Component *c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    if (world_) {
        world_->RegisterComponent(c);
        if (activeInHierarchy_) {
            c->awoken_ = true;
            World::Guard("Awake", [c] { c->Awake(); });
            // Awake may have disabled the component, deactivated the object or marked the
            // component for destruction, so all are checked again. It may also have toggled
            // SetEnabled, which already calls OnEnable; enableCalled_ prevents a second call.
            if (c->enabled_ && !c->enableCalled_ && activeInHierarchy_ && !c->destroying_) {
                c->enableCalled_ = true;
                World::Guard("OnEnable", [c] { c->OnEnable(); });
                world_->pendingStarts_.push_back(c);
            }
        }
    }
    return c;
}

void Object::Destroy(Object *object, float delay) {
    if (!object || object->dead_)
        return;
    // A delayed request leaves destroying_ unset, so a later call without delay can still destroy
    // the object sooner.
    if (delay > 0) {
        object->world_->QueueDestroy(object, delay);
        return;
    }
    if (object->destroying_)
        return;
    object->destroying_ = true;
    object->world_->QueueDestroy(object, 0);
}

void Object::Destroy(Component *component) {
    if (!component || component->destroying_)
        return;
    // Marked at once, so GetComponent stops finding it although it exists until the world handles
    // the queue.
    component->destroying_ = true;
    if (World *w = component->GetWorld())
        w->QueueDestroy(component);
}

void Object::DestroyImmediate(Object *object) {
    if (object && object->world_)
        object->world_->DestroyNow(object);
}

void Object::DestroyImmediate(Component *component) {
    if (component && component->GetWorld())
        component->GetWorld()->DestroyNow(component);
}

void Object::DontDestroyOnLoad() {
    if (parent_) {
        Log::Error("DontDestroyOnLoad only works for root objects: " + Path());
        return;
    }
    Scene *persistent = &world_->PersistentScene();
    if (scene_ == persistent)
        return;
    // Only the owning list and the scene pointers of the subtree change; active state stays and no
    // callbacks run.
    auto owned = Detach();
    if (!owned)
        return;
    persistent->roots_.push_back(std::move(owned));
    SetSceneRecursive(this, persistent, [](Object *o, Scene *s) { o->scene_ = s; });
}

Scene *Object::GetScene() const {
    return scene_;
}

} // namespace host
