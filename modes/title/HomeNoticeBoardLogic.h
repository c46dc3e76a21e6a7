#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// The title scene's notice window (FRAME_ID_HOME_NOTICE): the server announcement or the version record's
// notice. Its destruction tells the title scene which one was read, so the scene goes on from there.
class HomeNoticeBoardLogic : public host::Component, public iFrameLogic {
public:
    enum class SourcesType { NoticeModule = 0, VersionModule = 1 };

    host::Ref<host::Button> close;
    host::Ref<host::Text> text;
    SourcesType sourcesType = SourcesType::NoticeModule;

    // args[1] is the SourcesType.
    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnDestroy() override;

    // The payload element as a SourcesType, boxed as the enumeration or as its int.
    static SourcesType SourceOf(const Args *args, size_t index);

private:
    int frameID = 0;
    bool inited = false;
};

} // namespace NuroGame
