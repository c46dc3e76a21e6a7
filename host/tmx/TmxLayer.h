#pragma once
#include "host/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// A tile or image layer of an imported map, for the ground's drawing.
class TmxLayer : public Component {
public:
    std::string kind; // "tiles" or "image"
    std::string image;
    int width = 0, height = 0;
    std::vector<uint32_t> gids;

    void Load(const nlohmann::json &props) override;
};

} // namespace host
