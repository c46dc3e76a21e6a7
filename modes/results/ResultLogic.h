#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <array>
#include <span>
#include <vector>

namespace host {
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

class ItemList;

// The end of a stage, an experience stage or a gold stage (FRAME_ID_RESULT, FRAME_ID_MONEY_RESULT)
// [id, success, portal, stage name]: victory or defeat, the time, the fight records, the grade, what was
// collected and the hero. Everything shown was granted when it was picked up; closing decides where the
// player goes: portal -1 stays in the room (the last chest comes out), any other portal leads home there.
class ResultLogic : public host::Component, public iFrameLogic {
public:
    static constexpr int ValueCount = 9;

    host::Ref<host::Text> title;
    host::Ref<host::Text> closeBtnText;
    host::Ref<host::Text> levelName;
    // time, best dps, best kill streak, best experience streak, elites, others, experience, gold, diamonds
    std::array<host::Ref<host::Text>, ValueCount> values;
    host::Ref<host::Image> scoreImage;
    host::Ref<host::Image> bgImage;
    host::Ref<ItemList> itemlist;
    host::Ref<host::Button> close;
    host::Ref<host::Object> creature_node;
    // Optional: one mark per grade point, shown for the points reached.
    std::vector<host::Ref<host::Object>> stars;

    int frameID = 0;
    bool success = false;
    int portal = -1;
    int grade = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnClose();

    // 0 to 5 from the stage time against a par of ten seconds plus five per elite and three per other kill;
    // the first twenty seconds are free. A failure is always 0.
    static int Grade(bool success, float time, float elite, float puppy);
    static constexpr int MaxGrade = 5;
    static std::string ScoreSprite(int grade) { return "Images/ui/result/score" + std::to_string(grade); }

    // What the stage and the roguelike results share: the figures their template lists under key by index
    // (a template may leave any of them out, null or ""), and the current hero standing on node.
    static void ReadTexts(host::Object *root, const nlohmann::json &props, const char *key,
                          std::span<host::Ref<host::Text>> texts);
    static void ShowHero(host::Object *node);
};

} // namespace NuroGame
