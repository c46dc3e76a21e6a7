#pragma once
#include "kit/widgets/BSNotice.h"
#include "modes/stages/StagePickLogic.h"

namespace NuroGame {

class SnapScroll;

// A stage-picking window whose stages stand in a snapping list (the stage ladder, the gold and experience
// stages): the arrows beside the list, which stop at the last stage the player may pick, the hero walking
// while the list is dragged, and the focused stage's boss standing on its node.
class StageListLogic : public StagePickLogic, public BSNotice {
public:
    host::Ref<host::Object> creatureindex_node; // the current hero's figure
    host::Ref<host::Object> creaturenode;       // the focused stage's boss
    host::Ref<host::Text> levelname;
    host::Ref<host::Text> bossinfo;
    host::Ref<host::Button> leftBtn;
    host::Ref<host::Button> rightBtn;
    host::Ref<host::Object> passed_mask;

    host::Ref<host::Armature> creature_enimy;
    host::Ref<host::Armature> creature_index;
    int select_creatureID = 0;
    int max_select_level = 1;
    int max_show_level = 1;

    void Load(const nlohmann::json &props) override;
    void NoticeBeginDrag() override;
    void NoticeEndDrag() override;

protected:
    virtual SnapScroll *List() const = 0;
    // Names the window as the list's listener (the list sits inside it, so the template cannot) and sets how
    // far it may be picked and shown.
    void InitList(SnapScroll *list);
    void WireArrows();
    void ShowHero();
    // The boss's figure, built again only when the focused stage has another boss.
    void ShowBoss(int creatureID);
};

} // namespace NuroGame
