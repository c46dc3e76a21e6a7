#pragma once
#include "base/bus/Args.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/MaterialIcon.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <functional>
#include <vector>

namespace host {
class Button;
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

class WeaponDesc;

// One weapon cell of the bag and the weapon picker's board: the weapon, and a button that a locked weapon
// leaves invisible and dead.
class BagWeaponItem : public host::Component {
public:
    host::Ref<WeaponDesc> desc;
    host::Ref<host::Button> item_btn;
    int weaponID = 0;

    void Init(int weaponID, std::function<void()> action);
    void UpdateUI(int weaponID);
    void Load(const nlohmann::json &props) override;
};

// The bag's weapon page: one cell per bag weapon in bag order, built when the page is first shown; a tap
// opens the weapon view with its equip button. Hiding the page clears the weapons' new marks.
class BagWeaponNode : public host::Component {
public:
    host::Ref<host::Object> content;
    host::Ref<BagWeaponItem> item_templete;
    host::Ref<host::Object> bagempty_tips;

    void Build();
    bool Built() const { return built_; }
    const std::vector<host::Ref<BagWeaponItem>> &Cells() const { return cells_; }

    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    bool built_ = false;
    std::vector<host::Ref<BagWeaponItem>> cells_;
};

// One material cell: the stack with its count and new mark, or an empty cell.
class BagMaterialItem : public MaterialCell {
public:
    void InitNone();
};

// The picture, name and text of the chosen material; hidden while none is chosen.
class SelectedInfoBoard_Material : public host::Component {
public:
    host::Ref<host::Image> select_info_image;
    host::Ref<host::Text> select_info_title;
    host::Ref<host::Text> select_info_text;

    void SetInfo(int materialID);
    void Load(const nlohmann::json &props) override;
};

// The bag's material page: at least 24 cells, whole rows of 6 beyond; a tap on a stack shows it on the info
// board and puts the selection mark on it. Hiding the page clears the materials' new marks.
class BagMaterialNode : public host::Component {
public:
    host::Ref<host::Object> content;
    host::Ref<BagMaterialItem> item_templete;
    host::Ref<host::Object> select_tag;
    host::Ref<SelectedInfoBoard_Material> infoboard;
    int selectedID = -1;

    // With n stacks: 24 cells, or n rounded up to whole rows of 6 above 24.
    static int CellCount(int stacks);
    void Build();
    void Select(int materialID, host::Object *cell);
    const std::vector<host::Ref<BagMaterialItem>> &Cells() const { return cells_; }

    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    bool built_ = false;
    std::vector<host::Ref<BagMaterialItem>> cells_;
};

// The bag window (FRAME_ID_BAG): the hero summary panel over a weapon page and a material page.
class BagLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Object> heronode;
    host::Ref<host::Button> close;
    host::Ref<host::Button> weaponBtn;
    host::Ref<host::Button> materialBtn;
    host::Ref<BagWeaponNode> weaponNode;
    host::Ref<BagMaterialNode> materialNode;

    void InitWithObjects(int frameID, Args *args) override;
    void ShowPage(bool weapons);
    void Load(const nlohmann::json &props) override;
};

// The weapon view (FRAME_ID_BAG_ITEM) [id, weapon, equippable]: the weapon in full; a bag weapon can be taken
// in hand from here.
class BagShowLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<WeaponDesc> desc;
    host::Ref<host::Button> equip;
    host::Ref<host::Button> okbtn;
    host::Ref<host::Button> ok2btn;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

private:
    int frameID_ = 0;
    int weaponID_ = 0;
};

} // namespace NuroGame
