#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"

#include <string>

namespace NuroGame {

// Shows or hides a map object on the notices its NPCData row names. Unlike other components it keeps
// listening while its object is hidden (a hidden object must still hear the notice that shows it), from
// 0.1 s of real time after Init until the object is destroyed.
class MapNode : public host::Component {
public:
    static constexpr double ListenDelay = 0.1;

    int showEventID = 0;
    int hideEventID = 0;

    void Init(const std::string &key);
    void HandleEvent(NoticeID id, Args *args);
    bool Listening() const;

    void OnDestroy() override;
    ~MapNode() override;

private:
    void Unregister();
    double readyAt_ = 0;
    bool registered_ = false;
};

} // namespace NuroGame
