#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <vector>

namespace host {
class ContentSizeFitter;
class Object;
class Text;
} // namespace host

namespace NuroGame {

class CrystalIcon;
class EquipIcon;
struct EquipStruct;

// One piece in full: icon, name and either its attribute lines (with arrows against a compared list) or,
// for a repeat copy, what the copy turns into.
class EquipDetail : public host::Component {
public:
    host::Ref<EquipIcon> icon;
    host::Ref<host::Text> nametext;
    host::Ref<host::Text> attrstext;
    host::Ref<host::Object> crystalcontent;
    host::Ref<CrystalIcon> crystalicontemp;
    host::Ref<host::Object> maskframe;
    host::Ref<host::ContentSizeFitter> attrtextfilter;
    host::Ref<host::ContentSizeFitter> crystalfilter;
    host::Ref<host::Object> bgframe;

    // comparison: the list the arrows compare with, or null for none.
    void SetEquip(const EquipStruct &equip, const std::vector<int> *comparison, bool repeat);
    // The attribute lines of a list, each in its quality's colour, with an arrow where diffs say so.
    static std::string AttrText(const std::vector<int> &list, const std::vector<float> *diffs);

    // The reward lines made for the last repeat view (tests read them).
    const std::vector<host::Ref<CrystalIcon>> &Rewards() const { return rewards_; }

    void Load(const nlohmann::json &props) override;

private:
    std::vector<host::Ref<CrystalIcon>> rewards_;
};

} // namespace NuroGame
