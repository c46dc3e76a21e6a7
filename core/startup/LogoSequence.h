#pragma once
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <vector>

namespace NuroGame {

class DataLoader;

// The logo scene's start-up work until the logo window of the UI takes it over: the first client-log
// record (which creates the registry), the first-run wipe, the first funnel steps, then the logos and, side
// by side, the version chain; after the last logo it hands over to the DataLoader.
class LogoSequence : public host::Component {
public:
    void Awake() override;
    void Start() override;

    host::Ref<DataLoader> dataLoader;
    // Real seconds each logo stays up; no logo art exists yet, so the screen simply waits.
    std::vector<float> logoSeconds{1.0f};

private:
    host::Routine ShowLogos();
    void ActivateLoader();
};

} // namespace NuroGame
