#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <string>

namespace host {
class Slider;
class Text;
} // namespace host

namespace NuroGame {

// A two-layer bar: the front shows the value, the back trails it (eases down after a fall, jumps up with a
// rise) so a hit reads as a shrinking shadow. Values are redrawn once a frame, only the parts that changed.
class NuroMultiprogressbar : public host::Component {
public:
    enum class BARType { SHADOW_MOVE = 0, PREDICT_MOVE, SINGLE };
    enum class TextType { MULTI = 0, SINGLE, PERCENT };

    host::Ref<host::Slider> frontbar;
    host::Ref<host::Slider> backbar;
    BARType bartype = BARType::SHADOW_MOVE;
    host::Ref<host::Text> text;
    TextType indextype = TextType::MULTI;
    float frontvalue = 0;
    float backvalue = 0;
    float maxvalue = 0;
    bool newfront = true;
    bool newback = true;
    bool newtext = true;

    float FrontValue() const { return frontvalue; }
    void SetFrontValue(float v);
    float BackValue() const { return backvalue; }
    void SetBackValue(float v);
    float MaxValue() const { return maxvalue; }
    void SetMaxValue(float v);

    // The text the bar shows for its present values.
    std::string ValueText() const;

    void Awake() override;
    void Update() override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
