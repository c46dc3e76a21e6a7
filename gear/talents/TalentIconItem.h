#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Armature;
class Button;
class Image;
class Object;
class Text;
class Toggle;
class ToggleGroup;
} // namespace host

namespace NuroGame {

// One node of the talent tree: the talent of the current hero at the node's index (hero id x 100 + index),
// its icon (grey until raised), its level, a blue circle while it can be raised, and its own level-up button
// while it is chosen.
class TalentIconItem : public host::Component {
public:
    int index = 0;
    int talentid = 0;
    int heroid = 0;
    bool lighting = false;

    host::Ref<host::Toggle> toggle;
    host::Ref<host::Image> icon;
    host::Ref<host::Text> leveltext;
    host::Ref<host::Object> bluecircle;
    host::Ref<host::Button> levelupbtn;
    host::Ref<host::Armature> anim;

    bool Lighting() const { return lighting; }
    void Init();
    void LevelUp();

    void OnTalentLevelUp(NoticeID id, Args *args);
    void OnHeroLevelUp(NoticeID id, Args *args);
    void OnReset(NoticeID id, Args *args);

    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    bool CanLevelUp() const;
    void SetLit(bool on);
    host::Ref<host::ToggleGroup> group_;
    bool inited_ = false;
};

} // namespace NuroGame
