#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace NuroGame {

class BehaviorTreeLinker;

// One parked template per tree name and a pool of instances made from it. Every tree of the enemy table is
// made at start-up, so a spawn only reuses a free instance or copies a ready template.
class BehaviorTreeModule : public host::Component, public BaseModule {
public:
    static constexpr const char *LinkerTemplate = "Prefabs/BehaviorTreeLinker";

    static BehaviorTreeModule *Instance();
    void Init() override;

    void AddBehaviorType(const std::string &treeName);
    // A free instance of the tree (or a new copy of its template), still switched off; bind it at once.
    BehaviorTreeLinker *GetBehaviorTreeLinker(const std::string &treeName);
    // Destroys every free instance now; templates and instances bound to living creatures stay.
    void Clear();

    size_t InstanceCount(const std::string &treeName) const;

    tsl::ordered_map<std::string, host::Ref<BehaviorTreeLinker>> treetemple;
    tsl::ordered_map<std::string, std::vector<host::Ref<BehaviorTreeLinker>>> treedict;

private:
    host::Object *MakeLinkerObject(const std::string &name);
};

} // namespace NuroGame
