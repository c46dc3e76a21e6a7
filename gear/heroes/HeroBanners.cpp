/*
 * Runs the banners shown after a level-up or a new service, each as a chain of armature animations
 * that ends in FRAME_CLOSE. The level title leads on to the skill banner by broadcasting ADD_FRAME
 * with the skill found for that level. The gains window and the skill banner are tied by
 * CLOSE_GETSKILL: the window sends it when it closes, and the banner sends it when its own "start"
 * ends and leaves on receiving it.
 */
#include "gear/heroes/HeroBanners.h"

#include "base/bus/NoticeUI.h"
#include "core/config/ConfigInGame.h"
#include "core/locale/LocalModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HeroUpgradeModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/GearUI.h"
#include "gear/skills/SkillModule.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureEvent.h"
#include "host/codec/Format.h"
#include "host/loop/Routine.h"
#include "host/scene/ComponentFactory.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/PhysiqueData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/windows/ServiceData.h"

namespace NuroGame {

namespace {

void Close(int frameID) {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

// Runs the action when the armature completes the named animation.
void OnComplete(host::Armature *anim, const std::string &name, std::function<void()> action) {
    if (!anim)
        return;
    // The Complete event arrives for whichever animation has ended, so the name check keeps the
    // "start" and "disappear" steps of one armature apart.
    anim->AddListener(host::ArmatureEvent::Complete, [name, action](const host::ArmatureEvent &e) {
        if (e.animationName == name)
            action();
    });
}

} // namespace

// ---- level title

void UpgradeTitleLogic::Load(const nlohmann::json &props) {
    GearUI::Bind(title, GetObject(), props, "title");
    GearUI::Bind(anim, GetObject(), props, "anim");
}

int UpgradeTitleLogic::SkillAtLevel(int heroID, int level) {
    HeroUpgradeModule *upgrades = HeroUpgradeModule::Instance();
    if (!upgrades)
        return 0;
    std::vector<int> skills = upgrades->GetSkills(heroID);
    std::vector<int> levels = upgrades->GetSkillMinLevel(heroID);
    int found = 0;
    // The two lists run in parallel and the shorter one bounds the loop. With unlock levels 1, 5,
    // 5 and level 5, the third skill is returned, as a later match overwrites an earlier one.
    for (size_t i = 0; i < skills.size() && i < levels.size(); ++i)
        if (levels[i] == level)
            found = skills[i];
    return found;
}

void UpgradeTitleLogic::InitWithObjects(int frameID, Args *) {
    frameID_ = frameID;
    HerosModule *heros = HerosModule::Instance();
    int hero = heros ? heros->GetCurrentHero() : 0;
    int level = heros ? heros->GetHeroLv(hero) : 1;
    GearUI::Plain(title.Get(), host::Format(LocalModule::Local("level{0}", "level{0}"), level));
    host::Armature *a = anim.Get();
    // Without an armature no Complete event would ever come to close the frame, so it closes at
    // once, and no skill banner is opened.
    if (!a) {
        Close(frameID);
        return;
    }
    // The listener keeps a Ref, which reads as null once the armature is gone, where a raw pointer
    // would dangle.
    host::Ref<host::Armature> keep(a);
    OnComplete(a, "start", [keep] {
        if (host::Armature *x = keep.Get())
            x->Play("disappear", -1);
    });
    // Hero and level are captured by value: the skill looked up belongs to the level shown, even
    // if the current hero changes during the animation.
    OnComplete(a, "disappear", [frameID, hero, level] {
        int skill = SkillAtLevel(hero, level);
        if (skill > 0)
            NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_GETSKILLTITLE, skill});
        Close(frameID);
    });
    // Played last, so that both listeners are in place before the animation can complete.
    a->Play("start", -1);
}

// ---- level gains

void UpgradeDataLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(atktext, root, props, "atktext");
    GearUI::Bind(hptext, root, props, "hptext");
    GearUI::Bind(speedtext, root, props, "speedtext");
    GearUI::Bind(closebtn, root, props, "closebtn");
}

void UpgradeDataLogic::InitWithObjects(int frameID, Args *) {
    frameID_ = frameID;
    HerosModule *heros = HerosModule::Instance();
    int hero = heros ? heros->GetCurrentHero() : 0;
    int lv = heros ? heros->GetHeroLv(hero) : 1;
    std::shared_ptr<const HeroData> row = HeroData::GetData(hero);
    int physique = row ? row->PhysiqueIndex.Value() : 0;
    std::shared_ptr<PhysiqueData> before = PhysiqueData::GetData(physique, lv - 1);
    std::shared_ptr<PhysiqueData> now = PhysiqueData::GetData(physique, lv);
    // Both rows are needed for a difference: Atk 12 before and 15 now shows "+3". At level 1 the
    // earlier row asked for is level 0; if either row is missing, the texts stay as the template
    // has them.
    if (before && now) {
        GearUI::Plain(atktext.Get(), "+" + std::to_string(now->Atk - before->Atk));
        GearUI::Plain(hptext.Get(), "+" + std::to_string(now->Hp - before->Hp));
        GearUI::Plain(speedtext.Get(), "+" + std::to_string(now->Speed - before->Speed));
    }
    // A nonzero timer_ means the closing routine is pending, so a repeated call does not start a
    // second one.
    if (timer_ == 0)
        timer_ = StartRoutine(CloseLater(ConfigInGame::UpgradeFrameShowTime));
    GearUI::OnClick(closebtn.Get(), [this] {
        Close();
        if (timer_ != 0) {
            // Stops the pending routine, which would otherwise close the frame and broadcast
            // CLOSE_GETSKILL a second time.
            StopRoutine(timer_);
            timer_ = 0;
        }
    });
}

void UpgradeDataLogic::Close() {
    // The qualifier is needed: inside the class a bare Close finds the member, which takes no
    // argument.
    NuroGame::Close(frameID_);
    NoticeUI::Broadcast(NoticeID::CLOSE_GETSKILL);
}

host::Routine UpgradeDataLogic::CloseLater(float seconds) {
    co_await host::WaitRealSeconds(seconds);
    // Cleared first, so TimerRunning already reads false while the close notices go out.
    timer_ = 0;
    // Takes the tap listener off before closing, so a late tap cannot close the window again.
    if (host::Button *b = closebtn.Get())
        b->RemoveAllListeners();
    Close();
}

// ---- skill banner

void GetSkillTitleLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(text, root, props, "text");
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(anim, root, props, "anim");
}

void GetSkillTitleLogic::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::CLOSE_GETSKILL, NoticeCall::Of<&GetSkillTitleLogic::OnCloseGetSkill>(this));
}

void GetSkillTitleLogic::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::CLOSE_GETSKILL, NoticeCall::Of<&GetSkillTitleLogic::OnCloseGetSkill>(this));
}

void GetSkillTitleLogic::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    // Argument 0 is the frame id, so the skill id sits at 1; a missing one reads as 0, which means
    // no skill.
    int skillID = ArgsTool::Get<int>(args, 1, 0);
    SkillModule *skills = SkillModule::Instance();
    // Without a skill the banner shows nothing of its own and leaves with the others.
    if (std::shared_ptr<const SkillData> skill = skills && skillID > 0 ? skills->GetSkill(skillID) : nullptr) {
        GearUI::Key(text.Get(), skill->Name);
        GearUI::Sprite(icon.Get(), skill->Icon);
    }
    // Goes through the notice instead of playing "disappear" directly, so this banner and any
    // other on screen leave by the same handler.
    OnComplete(anim.Get(), "start", [] { NoticeUI::Broadcast(NoticeID::CLOSE_GETSKILL); });
    OnComplete(anim.Get(), "disappear", [frameID] { Close(frameID); });
}

void GetSkillTitleLogic::OnCloseGetSkill(NoticeID, Args *) {
    // The notice can arrive several times, from this banner's own "start", from another banner and
    // from the gains window. Only the first starts the exit; a repeat would play "disappear" again
    // from a banner already leaving.
    if (going_)
        return;
    going_ = true;
    if (host::Armature *a = anim.Get())
        a->Play("disappear", -1);
    else
        Close(frameID_);
}

// ---- service banner

void GetServiceTitleLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(title, root, props, "title");
    GearUI::Bind(info, root, props, "info");
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(anim, root, props, "anim");
}

void GetServiceTitleLogic::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    // An unknown key leaves the template's texts and icon in place, and the animations still run
    // to the close.
    if (std::shared_ptr<const ServiceData> row = ServiceData::GetData(ArgsTool::Get<int>(args, 1, 0))) {
        GearUI::Key(title.Get(), row->service_title);
        GearUI::Key(info.Get(), row->service_info);
        GearUI::Sprite(icon.Get(), row->service_icon);
    }
    host::Armature *a = anim.Get();
    if (!a) {
        Close(frameID);
        return;
    }
    host::Ref<host::Armature> keep(a);
    OnComplete(a, "start", [keep] {
        if (host::Armature *x = keep.Get())
            x->Play("disappear", -1);
    });
    OnComplete(a, "disappear", [frameID] { Close(frameID); });
    a->Play("start", -1);
}

NURO_COMPONENT(UpgradeTitleLogic);
NURO_COMPONENT(UpgradeDataLogic);
NURO_COMPONENT(GetSkillTitleLogic);
NURO_COMPONENT(GetServiceTitleLogic);

} // namespace NuroGame
