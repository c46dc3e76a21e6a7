#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <string>

namespace NuroGame {

// Authoring aid on the world map layout: writes its floor points out as "mapdata.txt" (point id, theme id
// and title, tab-separated, one line each). Nothing in the game sends its notices.
class WorldMapEdite : public host::Component {
public:
    host::Ref<host::Object> ItemRoot;

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnNotice(NoticeID id, Args *args);
    // The file's text for the points under ItemRoot, in hierarchy order.
    std::string MapData() const;
};

} // namespace NuroGame
