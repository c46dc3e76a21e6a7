#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <vector>

namespace host {
class Armature;
class Button;
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

class EquipIcon;
class WeaponDesc;

// The current hero at a glance, built into the bag, forge, practice, talent and equipment windows: its figure
// and name, its weapon, its four worn pieces and its attack, hit points, attack speed and range split by
// where they come from. It follows weapon, equipment and talent changes while shown.
class HeroShortDesc : public host::Component {
public:
    static constexpr const char *TemplatePath = "Prefabs/HeroShortDesc";

    host::Ref<host::Object> creature_node;
    host::Ref<host::Text> heroname;
    host::Ref<WeaponDesc> weapondesc;
    host::Ref<host::Image> weaponbg;
    host::Ref<host::Button> weaponbtn;
    std::vector<host::Ref<host::Text>> atk_texts;
    std::vector<host::Ref<host::Text>> hp_texts;
    std::vector<host::Ref<host::Text>> speed_texts;
    std::vector<host::Ref<host::Text>> range_texts;
    std::vector<host::Ref<EquipIcon>> equipicons;
    std::vector<host::Ref<host::Button>> equipbtns;
    std::vector<host::Ref<host::Armature>> equipanims;

    // A panel from its template under the node; null when there is no node or no template.
    static HeroShortDesc *Create(host::Object *node);
    // The hero's figure from its creature row ("未发现" and the path logged when the data is missing), at
    // local position zero with the scale given, playing "stand1" in a loop.
    static host::Armature *BuildFigure(int heroID, host::Object *parent, float scale);

    void UpdateUI();
    void OnRefresh(NoticeID id, Args *args);
    void OnEquipAnim(NoticeID id, Args *args);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
