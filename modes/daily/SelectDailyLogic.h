#pragma once
#include "base/bus/Args.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "modes/logic/ProcessType.h"
#include "modes/stages/StageListLogic.h"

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
class SelectDailyLogic : public StageListLogic {
public:
    host::Ref<NuroSelectScroll> scroll;
    std::vector<host::Ref<SelectDailyItem>> items;
    host::Ref<host::Text> infotext;
    host::Ref<host::Text> startbtntext;
    host::Ref<host::Object> unpassed_mask;
    host::Ref<host::Object> drop_item_content;
    host::Ref<host::Button> drop_item_temp;

    int select_stageID = 0;
    int maxStageID = 1;

    void InitWithObjects(int frameID, Args *args) override;
    void NoticeIndex(int index) override;
    void Load(const nlohmann::json &props) override;

    void ShowTop(int stage);
    void OnStart();

    // The stage a window focuses first: the one with the highest opening level the hero reached, else the
    // lowest one below level 50.
    static int BestStage(const std::vector<DailyStageRow> &rows, int heroLevel);

protected:
    SelectDailyLogic(DailyStage kind, ProcessType mode, const char *leftKey)
        : kind(kind), mode(mode), leftKey(leftKey) {}
    DailyEntryCounter *Counter() const;
    SnapScroll *List() const override;

private:
    host::Routine MoveLater(int index);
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

} // namespace NuroGame
