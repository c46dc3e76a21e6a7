#pragma once
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <vector>

namespace NuroGame {

// A floor marker of the world map's panel: one of its looks is shown.
class LevelIndexItem : public host::Component {
public:
    std::vector<host::Ref<host::Object>> tags;

    void Load(const nlohmann::json &props) override;
    void SetTag(int i);
};

} // namespace NuroGame
