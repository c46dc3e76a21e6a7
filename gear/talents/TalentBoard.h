#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Image;
class Text;
} // namespace host

namespace NuroGame {

// The description of a talent clicked in a talent panel elsewhere (CLICK_TALENT [talent, level, next]).
class TalentBoard : public host::Component {
public:
    host::Ref<host::Text> text;
    host::Ref<host::Image> icon;

    void OnClickTalent(NoticeID id, Args *args);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
