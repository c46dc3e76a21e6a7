/*
 * Shows a hero's talents as icons joined by lines, using levels handed in by the caller rather
 * than read from the profile. The panel's Init gives each icon a talent and level, then decides
 * which lines are visible. A tapped icon broadcasts CLICK_TALENT, to which the enabled icons
 * respond by clearing their marks; the panel itself only logs the choice. Both classes register
 * for the notice while enabled and must unregister with the same handler.
 */
#include "gear/talents/RankTopnTalent.h"

#include "base/bus/NoticeUI.h"
#include "core/locale/LocalModule.h"
#include "core/tools/FrameTools.h"
#include "gear/talents/TalentModule.h"
#include "host/codec/Format.h"
#include "host/log/Log.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentLineData.h"

namespace NuroGame {

void RankToponTalentIcon::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "icon", icon);
    TemplateRefs::Read(root, props, "lvtext", lvtext);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "select"))
        select = o;
    TemplateRefs::Read(root, props, "button", button);
}

void RankToponTalentIcon::Init(int id, int lv) {
    talentID = id;
    level = lv;
    if (host::Text *t = lvtext.Get()) {
        // Level 0 hides the text, so an unlearnt talent shows only its grey icon.
        t->GetObject()->SetActive(lv > 0);
        FrameParts::SetPlain(t, host::Format(LocalModule::Local("Lv.{0}"), lv));
    }
    if (host::Image *image = icon.Get()) {
        if (auto row = TalentData::GetData(id))
            image->SetSprite(row->Icon);
        FrameTools::SetImageGray(image, lv == 0);
    }
    if (host::Object *mark = select.Get())
        mark->SetActive(false);
    if (host::Button *b = button.Get()) {
        // Init can run again on the same icon; without this each run would add another OnClick,
        // and one tap would broadcast several times.
        b->RemoveAllListeners();
        b->AddListener([this] { OnClick(); });
    }
}

void RankToponTalentIcon::OnClick() {
    // The notice goes first because this icon clears its own mark on it too; marking before the
    // broadcast would lose the mark.
    NoticeUI::Broadcast(NoticeID::CLICK_TALENT, Args{talentID, level, level == 0});
    if (host::Object *mark = select.Get())
        mark->SetActive(true);
}

void RankToponTalentIcon::OnClickTalent(NoticeID, Args *) {
    if (host::Object *mark = select.Get())
        mark->SetActive(false);
}

void RankToponTalentIcon::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::CLICK_TALENT, NoticeCall::Of<&RankToponTalentIcon::OnClickTalent>(this));
}

void RankToponTalentIcon::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::CLICK_TALENT, NoticeCall::Of<&RankToponTalentIcon::OnClickTalent>(this));
}

void RankTopnTalent::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    icons.clear();
    lines.clear();
    if (auto it = props.find("icons"); it != props.end() && it->is_array())
        for (const auto &path : *it)
            if (path.is_string())
                if (host::Object *o = root->Find(path.get<std::string>()))
                    icons.emplace_back(o->GetComponent<RankToponTalentIcon>());
    // A path that finds nothing still takes a place here, unlike with the icons, because Init
    // pairs lines with table rows by position.
    if (auto it = props.find("lines"); it != props.end() && it->is_array())
        for (const auto &path : *it)
            if (path.is_string())
                lines.emplace_back(root->Find(path.get<std::string>()));
}

void RankTopnTalent::Init(int heroID, const std::vector<int> &levels) {
    std::vector<int> ids;
    // Only the ids and their order are used; the levels stored with them are ignored in favour of
    // the caller's.
    if (TalentModule *talents = TalentModule::Instance())
        for (const auto &[id, lv] : talents->GetTalentByHeroID(heroID))
            ids.push_back(id);
    for (size_t i = 0; i < icons.size(); ++i)
        if (RankToponTalentIcon *icon = icons[i].Get()) {
            // A hero with fewer talents than the panel has places leaves the rest empty.
            icon->GetObject()->SetActive(i < ids.size());
            if (i < ids.size())
                icon->Init(ids[i], i < levels.size() ? levels[i] : 0);
        }
    const std::vector<int> keys = TalentLineData::GetKeys();
    // Lines and rows are matched by position, so on unequal counts the lines are left as they
    // were.
    if (keys.size() != lines.size())
        return;
    for (size_t l = 0; l < keys.size(); ++l) {
        host::Object *line = lines[l].Get();
        auto row = TalentLineData::GetData(keys[l]);
        if (!line || !row)
            continue;
        // With indexes 0 and 2 and levels 3, 1, 0 the line is hidden, since levels[2] is below 1.
        // An index outside the levels also hides it, and a row without indexes leaves it shown.
        bool shown = true;
        for (const Xint &at : row->ItemIndexArray) {
            const int i = at;
            if (i < 0 || i >= static_cast<int>(levels.size()) || levels[i] < 1)
                shown = false;
        }
        line->SetActive(shown);
    }
}

void RankTopnTalent::OnClickTalent(NoticeID, Args *args) {
    host::Log::Info("选择了" + std::to_string(ArgsTool::Get<int>(args, 0, 0)) + "," +
                    std::to_string(ArgsTool::Get<int>(args, 1, 0)));
}

void RankTopnTalent::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::CLICK_TALENT, NoticeCall::Of<&RankTopnTalent::OnClickTalent>(this));
}

void RankTopnTalent::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::CLICK_TALENT, NoticeCall::Of<&RankTopnTalent::OnClickTalent>(this));
}

NURO_COMPONENT(RankToponTalentIcon);
NURO_COMPONENT(RankTopnTalent);

} // namespace NuroGame
