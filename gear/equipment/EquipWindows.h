#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "gear/equipment/EquipStruct.h"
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

class ButtonFastLock;
class EquipDetail;
class EquipIcon;

// The two buttons of a slot filter: the one shown while the slot is listed switches it off, the other on.
struct EquipSlotSwitch {
    host::Ref<host::Button> on;
    host::Ref<host::Button> off;
};

// One cell of the equipment bag: the piece (grey while not owned) with its worn mark; a tap opens its details.
class EquipBagItem : public host::Component {
public:
    host::Ref<EquipIcon> icon;
    host::Ref<host::Button> button;
    host::Ref<host::Object> wornmark;
    host::Ref<host::Object> newmark;
    int equipID = 0;

    // 0 for an empty cell.
    void Init(int equipID);
    void Redraw();
    void OnChanged(NoticeID id, Args *args);
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;
};

// The equipment bag (FRAME_ID_EQUIPBAG): every piece of the switched-on slots, owned or (unless the eye says
// only owned) not, in at least 20 cells.
class EquipBagLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Object> heronode;
    host::Ref<host::Button> close;
    host::Ref<host::Object> content;
    host::Ref<EquipBagItem> item_templete;
    std::vector<EquipSlotSwitch> switches;
    host::Ref<host::Button> eye;
    host::Ref<host::Object> eyeon;
    host::Ref<host::Object> eyeoff;
    std::array<bool, 4> checks{true, true, true, true};
    bool onlyhave = false;

    // max(20, n) cells, whole rows of 5 above 20.
    static int CellCount(int pieces);
    void InitWithObjects(int frameID, Args *args) override;
    void Redraw();
    const std::vector<host::Ref<EquipBagItem>> &Cells() const { return cells_; }
    void Load(const nlohmann::json &props) override;

private:
    std::vector<host::Ref<EquipBagItem>> cells_;
};

// The picker's board: the chosen piece, its texts and its random attributes.
class SelectedInfoBoard_Equip : public host::Component {
public:
    host::Ref<host::Image> icon;
    host::Ref<host::Text> name;
    host::Ref<host::Text> desc;
    std::vector<host::Ref<host::Text>> randtexts;
    host::Ref<host::Object> norandmark;

    void SetInfo(int equipID);
    void Load(const nlohmann::json &props) override;
};

// The equipment picker of the reroll window (FRAME_ID_EQUIP_SELECT_FRAME): owned pieces of the switched-on
// slots; only a piece with random attributes can be chosen (a second tap chooses too).
class SelectEquipLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> close;
    host::Ref<host::Button> selectbtn;
    host::Ref<host::Object> content;
    host::Ref<EquipBagItem> item_templete;
    host::Ref<host::Object> select_tag;
    host::Ref<host::Object> emptymark;
    host::Ref<SelectedInfoBoard_Equip> infoboard;
    std::vector<EquipSlotSwitch> switches;
    std::array<bool, 4> checks{true, true, true, true};
    bool onlyhave = true;
    int selectedID = -1;

    // 30 cells, whole rows of 5 above 30.
    static int CellCount(int pieces);
    void InitWithObjects(int frameID, Args *args) override;
    void Redraw();
    void Tap(int equipID, host::Object *cell);
    const std::vector<host::Ref<EquipBagItem>> &Cells() const { return cells_; }
    void Load(const nlohmann::json &props) override;

private:
    void Choose();
    int frameID_ = 0;
    std::vector<host::Ref<EquipBagItem>> cells_;
};

// The details window (FRAME_ID_EQUIPDETAILS_FRAME) [id, piece]: the piece with its star-up, level-up and
// compare pages, each showing the piece beside what the step or the swap makes of it.
class EquipDetailsFrame : public host::Component, public iFrameLogic {
public:
    static constexpr int MaxStar = 5;
    static constexpr int MaxLevel = 10;
    static constexpr float ButtonDelay = 0.5f;

    EquipStruct baseequip;
    EquipStruct compequip;
    int Page = 0;
    int prevPage = 0;

    host::Ref<EquipDetail> basepanel;
    host::Ref<EquipDetail> comppanel;
    // Index 0: the overview's set; 1: the other pages' set.
    std::array<host::Ref<host::Button>, 2> starbtns;
    std::array<host::Ref<host::Button>, 2> lvbtns;
    std::array<host::Ref<host::Button>, 2> compbtns;
    std::array<host::Ref<host::Object>, 2> canstartags, fullstartags, canlvtags, fulllvtags;
    std::array<host::Ref<host::Object>, 2> equiptags, downtags, comparetags;
    host::Ref<host::Button> replacebtn;
    host::Ref<host::Button> upgradebtn;
    host::Ref<host::Button> backbtn;
    host::Ref<host::Text> costtext;
    host::Ref<host::Object> crystalbar;
    std::array<host::Ref<host::Object>, 3> pagetitles;
    host::Ref<ButtonFastLock> fastlock;

    void InitWithObjects(int frameID, Args *args) override;
    void GoPage(int page, bool animate);
    void Draw(bool animate);
    void Compare();
    void Back();
    void Replace();
    void Upgrade();
    void OnChanged(NoticeID id, Args *args);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    int WornInSlot() const;
    void Buttons(bool animate);
    void Layout(bool animate);
    int frameID_ = 0;
};

// The single-piece page of the reward reveal (FRAME_ID_EQUIP_SINGLE_FRAME) [id, item]: the piece, or what a
// repeat copy turns into.
class EquipSingleFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<EquipDetail> detail;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
};

// The star-up (FRAME_ID_EQUIP_STARUP_FRAME) and level-up (FRAME_ID_EQUIP_LEVELUP_FRAME) popups [id, piece]:
// the piece's picture under an effect; they go when it ends or when tapped, and say so as they go.
class EquipUpgradeEffect : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Image> icon;
    host::Ref<host::Button> catcher;
    host::Ref<host::Armature> anim;
    host::Ref<host::Text> leveltext;

    void InitWithObjects(int frameID, Args *args) override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

protected:
    virtual NoticeID Notice() const = 0;
    virtual bool ShowsLevel() const = 0;

private:
    void Finish();
    int frameID_ = 0;
    int equipID_ = 0;
    bool closing_ = false;
    bool told_ = false;
};

class EquipStarupEffect : public EquipUpgradeEffect {
protected:
    NoticeID Notice() const override { return NoticeID::EQUIPSTAR; }
    bool ShowsLevel() const override { return false; }
};

class EquipLevelupEffect : public EquipUpgradeEffect {
protected:
    NoticeID Notice() const override { return NoticeID::EQUIPLV; }
    bool ShowsLevel() const override { return true; }
};

// Reads the two buttons of each slot filter: arrays "switchon" and "switchoff" of four paths.
std::vector<EquipSlotSwitch> ReadSwitches(host::Object *root, const nlohmann::json &props);
// Shows the button matching each slot's state and wires both to flip it, then runs the redraw.
void WireSwitches(std::vector<EquipSlotSwitch> &switches, std::array<bool, 4> &checks, std::function<void()> redraw);
void ShowSwitches(std::vector<EquipSlotSwitch> &switches, const std::array<bool, 4> &checks);

} // namespace NuroGame
