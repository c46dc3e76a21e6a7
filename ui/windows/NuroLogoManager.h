#pragma once
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace NuroGame {

class NuroFade;

// One logo of the start-up sequence; all times in real seconds.
struct LogoStruct {
    host::Ref<NuroFade> animation;
    float start_delay = 0;
    float fadein = 0;
    float dur = 0;
    float fadeout = 0;
};

// The logic of the start-up scene "logo": the first client-log record (which makes the module registry), the
// first-run wipe and the first funnel steps at creation; then the logos one after another beside the version
// chain, and at the end the data loader, which moves on to the title scene. After an account switch the logos
// are skipped.
class NuroLogoManager : public host::Component {
public:
    std::vector<LogoStruct> logos;
    // The inactive object that carries the DataLoader.
    host::Ref<host::Object> dataLoader;

    void Awake() override;
    void Start() override;
    // Template properties: "logos": [{"animation": path, "start_delay", "fadein", "dur", "fadeout"}],
    // "dataLoader": path; paths below this component's object.
    void Load(const nlohmann::json &props) override;

    host::Routine activelogo();

private:
    void ActivateLoader();
};

} // namespace NuroGame
