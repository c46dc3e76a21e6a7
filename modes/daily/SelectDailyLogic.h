#pragma once
#include "core/bus/Args.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "modes/logic/ProcessType.h"
#include "ui/frame/iFrameLogic.h"
#include "ui/widgets/BSNotice.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Armature;
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

class NuroSelectScroll;
class DailyEntryCounter;

// What the gold and experience stage rows share, as the selection windows read them.
struct DailyStageRow {
    int Index = 0;
    std::string StageName;
    int OpenLevel = 0;
    std::string SelectBg;
    int SelectCreatureID = 0;
    std::string Info;
    std::vector<int> ItemIDArray;
};

// Which of the two daily stages a window or list cell stands for.
enum class DailyStage { Money, Exp };

// The rows of a daily stage table in the table's key order; the row for a stage number, or none.
std::vector<DailyStageRow> DailyStageRows(DailyStage kind);
std::optional<DailyStageRow> DailyStageRowOf(DailyStage kind, int index);

// A stage in the selection window's list: its number, or the hero level it opens at while locked.
class SelectDailyItem : public host::Component {
public:
    host::Ref<host::Text> text;
    host::Ref<host::Object> passpoint;
    host::Ref<host::Object> unpasspoint;
    host::Ref<host::Object> mask;

    void Init(int position);
    void Load(const nlohmann::json &props) override;

protected:
    explicit SelectDailyItem(DailyStage kind) : kind(kind) {}

private:
    DailyStage kind;
};

class SelectMoneyItem : public SelectDailyItem {
public:
    SelectMoneyItem() : SelectDailyItem(DailyStage::Money) {}
};

class SelectExpItem : public SelectDailyItem {
public:
    SelectExpItem() : SelectDailyItem(DailyStage::Exp) {}
};

// The gold and experience stage windows of the home city: a snapping list of stages unlocked by the best
// hero level, the focused stage's art, boss and drops, the entries left today and the start, which spends
// an entry and switches mode.
class SelectDailyLogic : public host::Component, public iFrameLogic, public BSNotice {
public:
    host::Ref<NuroSelectScroll> scroll;
    std::vector<host::Ref<SelectDailyItem>> items;
    host::Ref<host::Object> creaturenode;
    host::Ref<host::Object> creatureindex_node;
    host::Ref<host::Image> bg;
    host::Ref<host::Text> levelname;
    host::Ref<host::Text> bossinfo;
    host::Ref<host::Text> infotext;
    host::Ref<host::Text> startbtntext;
    host::Ref<host::Button> leftBtn;
    host::Ref<host::Button> rightBtn;
    host::Ref<host::Button> start;
    host::Ref<host::Button> close;
    host::Ref<host::Object> unpassed_mask;
    host::Ref<host::Object> passed_mask;
    host::Ref<host::Object> drop_item_content;
    host::Ref<host::Button> drop_item_temp;
    host::Ref<host::Object> tabbar;
    host::Ref<host::Text> tabtitle;
    host::Ref<host::Text> tabinfo;
    host::Ref<host::Button> tabbtn;

    host::Ref<host::Armature> creature_enimy;
    host::Ref<host::Armature> creature_index;
    int select_creatureID = 0;
    int select_stageID = 0;
    int maxStageID = 1;
    int max_select_level = 1;
    int max_show_level = 1;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void NoticeIndex(int index) override;
    void NoticeBeginDrag() override;
    void NoticeEndDrag() override;
    void Load(const nlohmann::json &props) override;

    void ShowTop(int stage);
    void ShowMessage(host::Object *icon, int itemType);
    void OnStart();

    // The stage a window focuses first: the one with the highest opening level the hero reached, else the
    // lowest one below level 50.
    static int BestStage(const std::vector<DailyStageRow> &rows, int heroLevel);
    // Builds a creature's figure under the node, standing; null when there is no row or node.
    static host::Armature *MakeFigure(int creatureID, host::Object *parent);

protected:
    SelectDailyLogic(DailyStage kind, ProcessType mode, const char *leftKey)
        : kind(kind), mode(mode), leftKey(leftKey) {}
    DailyEntryCounter *Counter() const;

private:
    host::Routine MoveLater(int index);
    void HideBubble();
    DailyStage kind;
    ProcessType mode;
    const char *leftKey;
};

class SelectMoneyLogic : public SelectDailyLogic {
public:
    SelectMoneyLogic() : SelectDailyLogic(DailyStage::Money, ProcessType::Money, "moneytimesleft{0}") {}
};

class SelectExpLogic : public SelectDailyLogic {
public:
    SelectExpLogic() : SelectDailyLogic(DailyStage::Exp, ProcessType::Exp, "exptimesleft{0}") {}
};

// Shared by the three daily windows: one drop icon per item type above 0 under the row, a tap shows the
// type's name and info in the bubble.
void ShowDailyDrops(host::Object *content, host::Button *temp, const std::vector<int> &types,
                    std::function<void(host::Object *, int)> onTap);

} // namespace NuroGame
