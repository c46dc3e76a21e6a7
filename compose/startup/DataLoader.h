#pragma once
#include "host/loop/Routine.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Sits inactive in the logo scene; once the logo scene activates it, it loads the title scene at the end
// of that frame.
class DataLoader : public host::Component {
public:
    static constexpr const char *TitleScene = "home";
    void OnEnable() override;

private:
    host::Routine LoadTitle();
};

} // namespace NuroGame
