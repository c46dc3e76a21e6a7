#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <string>

namespace host {
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

// The compact practice window the top bar opens (FRAME_ID_PRACTICE_NEW): level, experience bar, title and the
// attack bonus, drawn once when it opens.
class PracticeNewFrame : public host::Component, public iFrameLogic {
public:
    // The bar's visible length when full; the art leaves the rest of the image for its frame.
    static constexpr float BarFull = 0.84f;

    host::Ref<host::Button> close;
    host::Ref<host::Text> level;
    host::Ref<host::Image> expBar;
    host::Ref<host::Text> title;
    host::Ref<host::Text> info;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    // Practice level x k_practice2atk as a percentage with one decimal: level 5 gives "5.0".
    static std::string AtkPercentText(int practice);
};

} // namespace NuroGame
