#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <string>

namespace host {
class Text;
}

namespace NuroGame {

// The test-build label: version, server time and player id, refreshed a second after it shows and then every
// minute. It hides itself when made; nothing shows it in a normal build.
class InfoText : public host::Component {
public:
    host::Ref<host::Text> text;

    void UpdateUI();
    // The label for the given parts.
    static std::string Compose(const std::string &version, const std::string &time, const std::string &gid);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
