#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

namespace NuroGame {

// The talents' overrides of table cells. SetModifyList patches private deep copies of the named rows;
// every lookup of an int-keyed table asks here first, so the copies stand in for the loaded rows for every
// caller until the next SetModifyList. The loaded rows are never changed.
class ModifyExcelModule : public host::Component, public BaseModule {
public:
    // The registry's module, made on first request; null when no registry can exist (no world).
    static ModifyExcelModule *Instance();

    void Init() override;

    std::shared_ptr<const void> GetModifyedData(std::string_view table, int key) const;
    // Text- and float-keyed tables never have overrides.
    std::shared_ptr<const void> GetModifyedData(std::string_view, const std::string &) const { return nullptr; }
    std::shared_ptr<const void> GetModifyedData(std::string_view, float) const { return nullptr; }

    // Replaces every standing override by those of the list, each patch starting from the loaded row.
    // A bad override row throws (after the ones before it were applied).
    void SetModifyList(const std::vector<int> &ids);

private:
    std::unordered_map<std::string, std::unordered_map<int, std::shared_ptr<void>>> exceldict;
};

} // namespace NuroGame
