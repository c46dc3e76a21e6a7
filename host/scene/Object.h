#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "host/scene/Transform.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Scene;
class World;

// A scene object: name, active state, layer, tag, transform, components and children, all owned here.
class Object : public Tracked {
public:
    // Makes an object at the root of the world's active scene, or under the parent.
    static Object *Create(std::string name = "GameObject", Object *parent = nullptr);
    ~Object() override;
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    const std::string &Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string &Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursive(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform &GetTransform() { return transform_; }
    const Transform &GetTransform() const { return transform_; }

    Object *Parent() const { return parent_; }
    // Moves the object under a parent (null: the root of its scene). worldPositionStays keeps its world pose.
    void SetParent(Object *parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    Object *Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    bool IsChildOf(const Object *ancestor) const;
    // A child by name or by path below this object ("BodyImage/ActivityPicBg/Text"), inactive ones included.
    Object *Find(std::string_view path) const;
    // Depth-first search of the whole subtree by name.
    Object *FindDeep(std::string_view name) const;
    std::string Path() const;

    template <class T, class... A> T *AddComponent(A &&...args) {
        return static_cast<T *>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component *AddComponent(std::unique_ptr<Component> component);
    template <class T> T *GetComponent() const {
        for (auto &c : components_)
            if (auto *t = dynamic_cast<T *>(c.get()); t && !c->IsDestroying())
                return t;
        return nullptr;
    }
    template <class T> std::vector<T *> GetComponents() const {
        std::vector<T *> out;
        for (auto &c : components_)
            if (auto *t = dynamic_cast<T *>(c.get()); t && !c->IsDestroying())
                out.push_back(t);
        return out;
    }
    template <class T> T *GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (auto *t = GetComponent<T>())
            return t;
        for (auto &ch : children_)
            if (auto *t = ch->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T *> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T *> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T *GetComponentInParent() const {
        for (const Object *o = this; o; o = o->parent_)
            if (auto *t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>> &Components() const { return components_; }

    // Destroyed at the end of the frame (or after a delay in scaled seconds); Immediate at once.
    static void Destroy(Object *object, float delay = 0);
    static void Destroy(Component *component);
    static void DestroyImmediate(Object *object);
    static void DestroyImmediate(Component *component);
    bool IsDestroying() const { return destroying_; }

    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad();
    Scene *GetScene() const;
    World *GetWorld() const { return world_; }

    // The template an object was instantiated from, when it was; Clone copies it again from there.
    const std::shared_ptr<const nlohmann::json> &Source() const { return source_; }
    void SetSource(std::shared_ptr<const nlohmann::json> source) { source_ = std::move(source); }

private:
    friend class World;
    friend class Scene;
    friend class Templates;
    explicit Object(std::string name, World *world);
    template <class T> void CollectInChildren(std::vector<T *> &out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (auto *t : GetComponents<T>())
            out.push_back(t);
        for (auto &ch : children_)
            ch->CollectInChildren<T>(out, includeInactive);
    }
    void UpdateActiveInHierarchy(bool parentActive);
    std::unique_ptr<Object> Detach();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool dead_ = false; // being torn down now
    bool constructing_ = false;
    World *world_ = nullptr;
    Scene *scene_ = nullptr;
    Object *parent_ = nullptr;
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    std::shared_ptr<const nlohmann::json> source_;
};

} // namespace host
