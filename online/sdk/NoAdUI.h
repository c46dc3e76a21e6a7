#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Text;
}

namespace NuroGame {

// The label of the no-ad vouchers the player holds. It starts hidden; while shown it follows VALUE_NOAD.
class NoAdUI : public host::Component {
public:
    host::Ref<host::Text> text;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnNoad(NoticeID id, Args *args);
    void Fill();
};

} // namespace NuroGame
