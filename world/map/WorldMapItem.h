/*
 * Declares a map point component that keeps references to its image and two texts beside two
 * integer ids, all filled by Load from JSON properties.
 */
#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

#include <array>

namespace host {
class Image;
class Text;
} // namespace host

namespace NuroGame {

// One floor point on the world map, placed by the window template.
class WorldMapItem : public host::Component {
public:
    host::Ref<host::Image> point;
    host::Ref<host::Text> text;
    host::Ref<host::Text> title;
    int pointID = 0;
    int themeID = 0;
    // Seven entries shared by all instances at compile time, so an index must stay within 0 to 6;
    // index 0 is black and index 5 is white.
    static constexpr std::array<host::Color, 7> colors{host::Color{0, 0, 0, 1},
                                                       host::Color{0.33f, 0.7f, 0.43f, 1},
                                                       host::Color{0.87f, 0.77f, 0.49f, 1},
                                                       host::Color{0.34f, 0.3f, 0.35f, 1},
                                                       host::Color{0.83f, 0.23f, 0.14f, 1},
                                                       host::Color{1, 1, 1, 1},
                                                       host::Color{1, 0, 1, 1}};

    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
