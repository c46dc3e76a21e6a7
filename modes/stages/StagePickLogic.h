#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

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

// What the home city's stage-picking windows share (the stage ladder, the gold and experience stages, the
// tower): the row of drop icons copied from a hidden template, the bubble a tapped icon opens with its name
// and info, the start and close buttons and the figures standing on their nodes.
class StagePickLogic : public host::Component, public iFrameLogic {
public:
    // A drop icon: its picture (none keeps the template's) and the keys its bubble shows.
    struct Drop {
        std::optional<std::string> icon;
        std::string title;
        std::string info;
    };

    host::Ref<host::Image> bg;
    host::Ref<host::Button> start;
    host::Ref<host::Button> close;
    host::Ref<host::Object> tabbar; // the bubble
    host::Ref<host::Text> tabtitle;
    host::Ref<host::Text> tabinfo;
    host::Ref<host::Button> tabbtn; // taps the bubble away
    int frameID = 0;

    void Load(const nlohmann::json &props) override;

    // The item types above 0 as drops: each type's select icon, name and info.
    static std::vector<Drop> ItemDrops(const std::vector<int> &types);
    // Builds a creature's figure under the node, standing; null when there is no row or node.
    static host::Armature *MakeFigure(int creatureID, host::Object *parent);
    // Removes every child of the row but the template itself.
    static void ClearCopies(host::Object *content, host::Object *templateObject);

    void ShowBubble(host::Object *at, const std::string &title, const std::string &info);
    void HideBubble();

protected:
    // Keeps the window's id, hides the bubble and lets its button and the close button act.
    void InitPick(int frameID);
    // Replaces the row's copies with one copy of the template a drop; a tap on one opens its bubble.
    void ShowDrops(host::Object *content, host::Button *temp, const std::vector<Drop> &drops);
};

} // namespace NuroGame
