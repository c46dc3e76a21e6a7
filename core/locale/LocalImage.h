#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "host/widgets/Image.h"

#include <string>

namespace NuroGame {

// An image widget whose picture differs per language: the localisation key's text is the sprite's path.
class LocalImage : public host::Component {
public:
    host::Ref<host::Image> image;
    std::string filepathkey;

    // Template properties: "filepathkey", and "image" as a path below this object (this object's own image
    // when absent).
    void Load(const nlohmann::json &props) override;
    void Awake() override;
};

} // namespace NuroGame
