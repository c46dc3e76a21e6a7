#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <vector>

namespace NuroGame {

// The server calls being waited for; while any is, the sync window shows its waiting indicator.
class NetworkErrorModule : public host::Component, public BaseModule {
public:
    static NetworkErrorModule *Instance();
    void Init() override { connectlist.clear(); }

    void AddWaiting(int id) { connectlist.push_back(id); }
    void StopWaiting(int id);
    bool Waiting() const { return !connectlist.empty(); }

    std::vector<int> connectlist;
};

} // namespace NuroGame
