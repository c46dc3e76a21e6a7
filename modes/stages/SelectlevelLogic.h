#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "modes/stages/StageListLogic.h"

#include <vector>

namespace host {
class Armature;
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

class NuroBlockScroll;
struct ZZZ_StageNewData;

// The stage ladder's entrance in the home city (FRAME_ID_SELECTLEVEL): a snapping row of stages, the focused
// stage's boss, background, drops and gold cost, the multiplier for stages already passed, and the start
// button that pays and switches to the stage mode. The player can focus the first stage not yet passed and
// sees two more beyond it.
class SelectlevelLogic : public StageListLogic {
public:
    static constexpr int MaxMultiple = 5;

    host::Ref<NuroBlockScroll> scroll;
    host::Ref<host::Text> counttext;
    host::Ref<host::Text> costtext;
    host::Ref<host::Button> addBtn;
    host::Ref<host::Button> delBtn;
    host::Ref<host::Image> unpassed_mask;
    std::vector<host::Ref<host::Object>> multibg; // entry i stands for multiplier i + 1
    host::Ref<host::Object> drop_material_content;
    host::Ref<host::Button> drop_material_temp;
    host::Ref<host::Object> drop_weapon_content;
    host::Ref<host::Button> drop_weapon_icon_temp;
    host::Ref<host::Text> drop_weapon_text_temp;

    void InitWithObjects(int frameID, Args *args) override;
    void NoticeIndex(int index) override;

    void ShowTop(int level);
    int GetCost(int level) const;
    // The stage the scroll rests on, from 1.
    int FocusedLevel() const;
    void OnStart();
    void OnAdd() { ChangeMultiple(1); }
    void OnDel() { ChangeMultiple(-1); }

    void Load(const nlohmann::json &props) override;

protected:
    SnapScroll *List() const override;

private:
    int MultipleCap() const;
    void ChangeMultiple(int delta);
    // The stage's name, boss, background, multiplier, cost and the buttons' looks.
    void ShowTexts(const ZZZ_StageNewData &row, int level, int passed);
    void ShowMaterials(const std::vector<int> &ids);
    void ShowWeaponLevels(const std::vector<int> &levels);
};

} // namespace NuroGame
