#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace host {
class Object;
class Transform;
} // namespace host

namespace NuroGame {

// Finished bullets are parked here (inactive children of the pool's object) and handed out again to the next
// fire of the same bullet id, so a fight makes no bullet objects once its pools are warm. Trimmed when a fight
// room loads, emptied when the player goes home.
class BulletPool : public host::Component, public BaseModule {
public:
    static constexpr const char *TemplatePath = "Prefabs/bullet";

    static BulletPool *Instance();
    void Init() override {}

    // A bullet object under parent at local position zero: the last one parked for the id, else a new one.
    host::Object *Spawn(host::Object *parent, int bulletID);
    host::Object *Spawn(host::Transform *parent, int bulletID);
    void Recycle(int bulletID, host::Object *object);
    void Used(host::Object *object);
    void Preload(int bulletID, int num);
    // Keeps only the parked objects handed out three times or more since the last trim; counts start again.
    void ClearUnused();
    void Clear();

    size_t ParkedCount(int bulletID) const;
    int UseCount(const host::Object *object) const;
    // Objects made from the template since the pool was created.
    size_t CreatedCount() const { return created_; }

private:
    host::Object *Create(host::Object *parent, int bulletID);

    // Most recently parked last; a parked object destroyed behind our back reads as null and is skipped.
    std::unordered_map<int, std::vector<host::Ref<host::Object>>> Objects;
    std::unordered_map<const host::Object *, int> usedict;
    size_t created_ = 0;
};

} // namespace NuroGame
