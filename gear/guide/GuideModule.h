#pragma once
#include "base/registry/BaseModule.h"
#include "gear/guide/GuideConditionType.h"
#include "host/scene/Component.h"

#include <tsl/ordered_map.h>

#include <string>

namespace NuroGame {

// The finger guide's flags: named ints kept whole in the local save (GuideDict), and the rule that says whether
// a GuideData step is ready. Every change is saved and announced once with GUIDE_UPDATE, which every tag on
// screen answers by checking itself again.
class GuideModule : public host::Component, public BaseModule {
public:
    static GuideModule *Instance();
    // Loads the flags, then UpdateFlag.
    void Init() override;

    // Raises the "owns equipment" and "has materials" flags from the gear; never writes a 0.
    void UpdateFlag();
    // Stores the value under the member's name, saves and broadcasts GUIDE_UPDATE, also when nothing changed.
    void ChangeDictValue(GuideConditionType type, int value);
    // The same under a plain name, for callers that hold the flag as text.
    void ChangeDictValue(const std::string &name, int value);
    // 0 when the flag was never written.
    int GetDictValue(GuideConditionType type) const;
    int GetDictValue(const std::string &name) const;

    // Every condition of the step holds: an empty name, the exact value stored, or nothing stored and 0 wanted.
    // Guide 0 and a step without a row are never ready.
    bool IsPrepared(int guideID) const;
    // Writes the step's flags, saves and broadcasts GUIDE_UPDATE once (also when it wrote nothing).
    void Active(int guideID);
    // The step's finger template and tip text; "" without a row.
    std::string Template(int guideID) const;
    std::string Note(int guideID) const;

    tsl::ordered_map<std::string, int> guidedict;

private:
    void Save();
};

} // namespace NuroGame
