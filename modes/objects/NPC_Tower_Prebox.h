#pragma once
#include "modes/objects/NPC_RoomChest.h"

#include <string>

namespace host {
class Text;
}

namespace NuroGame {

// The tower's begin chest, holding the rewards of the floors skipped at the start; its label says which.
class NPC_Tower_Prebox : public NPC_RoomChest {
public:
    host::Ref<host::Text> text;

    void SetText(const std::string &value);
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
