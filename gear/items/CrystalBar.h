#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <vector>

namespace host {
class Text;
}

namespace NuroGame {

// The player's crystals, one text per colour, following every change while shown.
class CrystalBar : public host::Component {
public:
    std::vector<host::Ref<host::Text>> values;

    void UpdateUI();
    void OnHandler(NoticeID id, Args *args);

    void Awake() override { UpdateUI(); }
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
