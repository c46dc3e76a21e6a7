#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// On the templates of queued windows: the window's destruction sends the queue's next notice.
class PopNoticeCloseNext : public host::Component {
public:
    void OnDestroy() override;
};

} // namespace NuroGame
