#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/MaterialIcon.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <array>
#include <functional>
#include <vector>

namespace host {
class Armature;
class Button;
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

class SelectedInfoBoard_Material;
class WeaponDesc;

// The forge (window 3 of the window table, opened from its map object): a weapon and a material from the bag; forging
// spends the material and, by its chance, adds the material's fire to the weapon; splitting gives the forged
// fires back as materials.
class MakeweaponLogic : public host::Component, public iFrameLogic {
public:
    static constexpr int FireRows = 3;

    int select_weaponID = 0;
    int select_materialID = 0;

    host::Ref<host::Object> heronode;
    host::Ref<host::Object> select_weapon_page;
    host::Ref<host::Object> select_material_page;
    host::Ref<host::Object> ready_page;
    host::Ref<host::Object> cantpage;
    host::Ref<host::Button> weapon_select_btn1;
    host::Ref<host::Button> weapon_select_btn2;
    host::Ref<host::Button> material_select_btn;
    host::Ref<host::Button> combine;
    host::Ref<host::Button> splitweapon;
    host::Ref<host::Button> close;
    host::Ref<WeaponDesc> desc;
    host::Ref<host::Object> link;
    host::Ref<host::Object> indexTag;
    host::Ref<host::Object> select_node;
    host::Ref<host::Object> material_node;
    host::Ref<host::Image> select_material_icon;
    host::Ref<host::Text> select_material_num;
    host::Ref<host::Text> select_fire_name;
    host::Ref<host::Text> select_fire_info;
    host::Ref<host::Text> combine_percent_text;
    std::vector<host::Ref<host::Object>> firelights;
    std::vector<host::Ref<host::Object>> fireinputs;
    std::vector<host::Ref<host::Object>> firebgs;
    std::vector<host::Ref<host::Object>> fireindexes;

    void InitWithObjects(int frameID, Args *args) override;
    void UpdateUI();
    // Forging with the chosen weapon and material; false when either is missing.
    bool Combine();
    void Split();
    // The chance text: "*probability_of_success{0}%" with the chance in percent, up to seven digits.
    static std::string PercentText(float chance);

    void OnSelectWeapon(NoticeID id, Args *args);
    void OnSelectMaterial(NoticeID id, Args *args);
    void OnUpdateMake(NoticeID id, Args *args);
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    int ExtraFires() const;
    int frameID_ = 0;
};

// One cell of the weapon picker.
class SelectWeaponItem : public host::Component {
public:
    host::Ref<WeaponDesc> desc;
    host::Ref<host::Button> button;
    host::Ref<host::Object> item_havelocked;
    host::Ref<host::Object> item_haveselected;
    host::Ref<host::Object> item_haveequiped;
    host::Ref<host::Object> newobj;
    host::Ref<host::Object> equiptag;
    int weaponID = 0;

    void Init(int weaponID, bool locked, bool chosen, bool held, bool heldChoosable, std::function<void()> action);
    void Load(const nlohmann::json &props) override;
};

class SelectedInfoBoard_Weapon : public host::Component {
public:
    host::Ref<WeaponDesc> desc;

    void SetInfo(int weaponID);
    void Load(const nlohmann::json &props) override;
};

// The weapon picker (FRAME_ID_SELECT_WEAPON) [id, weapons chosen elsewhere or none, the held weapon may be
// chosen]: the held weapon, then the bag's; it answers SELECT_WEAPON [weapon]. Also practice's slot picker.
class SelectweaponLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> close;
    host::Ref<host::Button> selectbtn;
    host::Ref<host::Object> content;
    host::Ref<SelectWeaponItem> item_templete;
    host::Ref<host::Object> select_tag;
    host::Ref<SelectedInfoBoard_Weapon> infoboard;
    int selectedID = -1;

    void InitWithObjects(int frameID, Args *args) override;
    void Tap(int weaponID, host::Object *cell);
    // The select button slides in from the right.
    void Carton();
    void MoveButton(float width);
    const std::vector<host::Ref<SelectWeaponItem>> &Cells() const { return cells_; }

    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    void Choose();
    int frameID_ = 0;
    std::vector<host::Ref<SelectWeaponItem>> cells_;
};

class SelectMaterialItem : public MaterialCell {
public:
    void InitNone();
};

// The material picker (FRAME_ID_SELECT_MATERIAL): the bag's stacks; it answers SELECT_MATERIAL [material].
class SelectMaterialLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> close;
    host::Ref<host::Button> selectbtn;
    host::Ref<host::Object> content;
    host::Ref<SelectMaterialItem> item_templete;
    host::Ref<host::Object> select_tag;
    host::Ref<SelectedInfoBoard_Material> infoboard;
    int selectedID = -1;

    // With n stacks: 24 cells, or n rounded up to whole rows of 6 above 24.
    static int CellCount(int stacks);
    void InitWithObjects(int frameID, Args *args) override;
    void Tap(int materialID, host::Object *cell);
    const std::vector<host::Ref<SelectMaterialItem>> &Cells() const { return cells_; }

    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    void Choose();
    int frameID_ = 0;
    std::vector<host::Ref<SelectMaterialItem>> cells_;
};

// The forge's result (FRAME_MAKE_FINISH) [id, weapon, material, success, chance, quality before, remakes left]:
// an effect, then success or failure; a rewarded video buys a remake that rolls again without material.
class MakefinishLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Object> successnode;
    host::Ref<host::Object> failnode;
    host::Ref<WeaponDesc> effectdesc;
    host::Ref<WeaponDesc> desc;
    host::Ref<MaterialIcon> material;
    host::Ref<host::Button> remakebtn;
    host::Ref<host::Button> fail_get;
    host::Ref<host::Button> success_get;
    host::Ref<host::Button> closeeffect;
    host::Ref<host::Armature> effect;
    bool success = false;

    void InitWithObjects(int frameID, Args *args) override;
    void StopEffect();
    // What a rewarded video's end does: a success rolls again and opens the next result.
    void Remake(bool watched);
    bool EffectPlaying() const;
    void Load(const nlohmann::json &props) override;

private:
    void Press(std::function<void()> action);
    void ResultSound();
    int frameID_ = 0;
    int weaponID_ = 0;
    int materialID_ = 0;
    float chance_ = 0;
    int qualityBefore_ = 0;
    int remakes_ = 0;
};

} // namespace NuroGame
