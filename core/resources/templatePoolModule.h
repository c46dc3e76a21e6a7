#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace NuroGame {

// Instances of templates made and thrown away at a high rate in fights (floating numbers, birth marks),
// parked out of sight to be handed out again. Parked instances stay active: handing one out costs no
// activation.
class templatePoolModule : public host::Component, public BaseModule {
public:
    static constexpr size_t kActiveLimit = 200; // beyond this many parked, a recycled instance is deactivated
    static constexpr size_t kTrimTo = 35;       // what ClearTooMuch keeps per template

    static templatePoolModule *Instance();
    void Init() override;

    // A parked instance of the template (the last parked, where it was parked), else a new one under
    // "canvus" (isGUI) or "mesh"; null when the template is missing.
    host::Object *Spawn(bool isGUI, const std::string &path);
    // Parks the object at the park position; it keeps its parent. An object already parked is not parked
    // twice, so one Spawn can never hand it out while it is still parked.
    void Recycle(const std::string &path, host::Object *object);
    // Fills the path's list up to count parked instances.
    void Preload(const std::string &path, bool isGUI, int count);
    void ClearTooMuch();
    void Clear();

    size_t ParkedCount(const std::string &path) const;
    host::Transform *MeshTransform() const { return meshtrans; }
    host::Transform *CanvusTransform() const { return canvustrans; }

    std::unordered_map<std::string, std::vector<host::Ref<host::Object>>> Objects;
    host::Vec3 pos{-10000, 0, 0};

private:
    host::Object *Create(bool isGUI, const std::string &path);
    static void DestroyParked(host::Object *object);

    host::Transform *meshtrans = nullptr;
    host::Transform *canvustrans = nullptr;
};

} // namespace NuroGame
