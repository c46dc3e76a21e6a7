#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <string>

namespace host {
class Text;
}

namespace NuroGame {

// The fight analysis overlay (FRAME_ID_ANALYSIS): the recorded statistics of every room up to the current one,
// rebuilt whenever a value is recorded.
class AnalysisLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> context;

    void InitWithObjects(int frameID, Args *args) override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

    void OnUpdate(NoticeID id, Args *args);
    static std::string BuildText();

private:
    void Refresh();
};

} // namespace NuroGame
