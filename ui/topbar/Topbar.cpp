/*
 * Draws the hero's values on the bar and turns its buttons into window requests. Load resolves the
 * widgets from the template, OnEnable subscribes the handlers to the notice bus, and Start wires
 * the buttons and sets the card and mail badges. A Birth event draws the hero's values once
 * softdata is bound. After that a notice handler calls the refresh of its value, which reads the
 * current state from softdata or a module; the boss bar alone takes its numbers from the notice
 * itself. Hit points, experience, gold and diamonds are not drawn without softdata.
 */
#include "ui/topbar/Topbar.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/creature/Creature.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/layout/TemplateRefs.h"
#include "kit/widgets/NuroCoinText.h"
#include "kit/widgets/NuroMultiprogressbar.h"
#include "modes/logic/LogicModule.h"
#include "online/live/MonthlyModule.h"
#include "online/live/PostModule.h"
#include "online/live/WeeklyModule.h"
#include "tables/rows/creatures/CreatureData.h"

#include <nlohmann/json.hpp>

namespace NuroGame {

namespace {

// Null when no world is current, so the module is not asked for then and callers fall back to zero
// values.
HerosModule *Heros() {
    return host::World::Current() ? HerosModule::Instance() : nullptr;
}
DataModule *Data() {
    return host::World::Current() ? DataModule::Instance() : nullptr;
}
// Returns 0 without a hero module. UpdateIconAndLv still looks up row 0 in that case.
int CurrentHero() {
    HerosModule *heros = Heros();
    return heros ? heros->GetCurrentHero() : 0;
}
// An unset reference is skipped, so a template may leave a node out.
void Show(const host::Ref<host::Object> &o, bool shown) {
    if (o)
        o->SetActive(shown);
}

// A card's badge: days of the card left, or rewards of lapsed days still waiting.
bool CardBadge(const CardModule *card) {
    // A null card gives no badge. With 0 days left and a reward still to collect the badge stays
    // on.
    return card && (card->VipLeft() > 0 || card->CanGet());
}

} // namespace

// BingSoftdata has to come before Birth: without softdata the event is dropped and nothing is
// drawn.
void Topbar::CreatureEvent(CreatureStateEvent event, float) {
    if (!_softdata)
        return;
    switch (event) {
    // Draws all of the hero's values in one go. The card and mail badges do not depend on the hero
    // and are set in Start.
    case CreatureStateEvent::Birth:
        UpdateExp();
        UpdateGold();
        UpdateDiamond();
        UpdateIconAndLv();
        UpdatePractice();
        UpdateHP();
        break;
    case CreatureStateEvent::ChangeHp:
        UpdateHP();
        break;
    case CreatureStateEvent::Death:
        break;
    }
}

// ---------------------------------------------------------------- refreshes

void Topbar::UpdateHP() {
    // The room binds the bar while it is still switched off (sliding in), and a switched-off bar hears no
    // notice and cannot run a routine: it draws the hit points now, or it would show none until the first hit.
    if (IsActiveAndEnabled())
        StartRoutine(HPAtEndOfFrame());
    else
        DrawHP();
}

// Requests are not merged: three hit point notices in one frame start three routines, each reading
// the values as they stand at the end of that frame.
host::Routine Topbar::HPAtEndOfFrame() {
    co_await host::EndOfFrame{};
    DrawHP();
}

// Reads softdata at the moment of drawing, so a delayed call shows the newest values. If softdata
// or either widget is unset, it logs an error and draws nothing.
void Topbar::DrawHP() {
    if (!_softdata || !hp || !hptext) {
        DebugTool::LogError("Softdata != null && hp != null && hptext != null");
        return;
    }
    const float current = _softdata->HP(), max = _softdata->MaxHP();
    hp->SetMaxValue(max);
    hp->SetFrontValue(current);
    // Both numbers are shown without decimals: 350 of 500 reads as 350/500.
    hptext->SetText(host::FormatNumber(current, "F0") + "/" + host::FormatNumber(max, "F0"));
}

// Softdata only decides whether to draw here; the numbers come from HerosModule for the current
// hero.
void Topbar::UpdateExp() {
    if (!_softdata || !exp || !exptext) {
        DebugTool::LogError("Softdata != null && exp != null && exptext != null");
        return;
    }
    HerosModule *heros = Heros();
    const int hero = CurrentHero();
    const float have = heros ? static_cast<float>(heros->GetHeroExp(hero)) : 0.0f;
    // Without a hero module this is 0 as well, so the bar then reads full, just as at the cap.
    const float need = heros ? static_cast<float>(heros->GetUpgradeExp(hero)) : 0.0f;
    // A level that needs nothing more (the cap) reads as a full bar rather than a division by zero.
    const float ratio = need > 0 ? have / need : 1.0f;
    // With 30 of 120 the ratio is 0.25: a quarter of the bar and the text 25.0%. Both operands are
    // floats, as an integer division would give 0 here.
    exp->SetFillAmount(ratio);
    exptext->SetText(host::FormatNumber(ratio * 100, "0.0") + "%");
}

// The amount comes from DataModule and reads 0 without one; softdata is only the condition for
// drawing.
void Topbar::UpdateGold() {
    if (!_softdata || !goldtext) {
        DebugTool::LogError("Softdata != null && goldtext != null");
        return;
    }
    DataModule *data = Data();
    goldtext->SetValue(data ? data->Gold() : 0);
}

void Topbar::UpdateDiamond() {
    if (!_softdata || !diamondtext) {
        DebugTool::LogError("Softdata != null && diamondtext != null");
        return;
    }
    DataModule *data = Data();
    // Written as plain text, unlike gold, which is handed to its widget as a number.
    diamondtext->SetText(std::to_string(data ? data->Diamond() : 0));
}

// Needs no softdata, and treats icon and text separately, so one may be unset. A hero without a
// CreatureData row keeps the icon already shown.
void Topbar::UpdateIconAndLv() {
    const int hero = CurrentHero();
    if (icon)
        if (std::shared_ptr<const CreatureData> row = CreatureData::GetData(hero))
            icon->SetSprite(row->Icon);
    if (lvtext) {
        HerosModule *heros = Heros();
        // The level is filled in after the lookup, so one locale key serves all levels and a
        // translation can place {0} where it likes.
        lvtext->SetText(host::Format(LocalModule::Local("Pow.{0}"), heros ? heros->GetHeroLv(hero) : 0));
    }
}

// The ring fills in proportion up to PracticeRing: 50 of 200 gives 0.25 * 0.84 = 0.21. The float
// casts matter, as an integer division would give 0 for anything below the maximum. Without a
// player module the level reads 0 and the ring is full.
void Topbar::UpdatePractice() {
    PlayerModule *player = host::World::Current() ? PlayerModule::Instance() : nullptr;
    const int level = player ? player->Practice() : 0;
    const int have = player ? player->PracticeExp() : 0;
    const int max = player ? player->PracticeExpMax() : 0;
    if (practicelvtext)
        practicelvtext->SetText("Lv." + std::to_string(level));
    // At the cap (no experience left to gain) the ring stays at its full arc.
    if (practiceexp)
        practiceexp->SetFillAmount(max > 0 ? static_cast<float>(have) / static_cast<float>(max) * PracticeRing
                                           : PracticeRing);
}

// Brings up the bar that Start switched off. Nothing here switches it off again, not even a value
// of 0.
void Topbar::UpdateBossHP(float value, float max) {
    if (bosshp) {
        bosshp->GetObject()->SetActive(true);
        bosshp->SetFrontValue(value);
        bosshp->SetMaxValue(max);
    }
    // Zero or less counts as beaten. A later positive value hides boss_over again, so the same bar
    // can serve another boss.
    Show(boss_over, value <= 0);
}

// Without a world the card is null and the node is hidden. UpdateWeekly works the same way on its
// own module.
void Topbar::UpdateMonthly() {
    Show(monthlynode, CardBadge(host::World::Current() ? MonthlyModule::Instance() : nullptr));
}

void Topbar::UpdateWeekly() {
    Show(weeklynode, CardBadge(host::World::Current() ? WeeklyModule::Instance() : nullptr));
}

void Topbar::UpdateMail() {
    // Mail is read in the home city only; elsewhere the badge stays off whatever waits.
    LogicModule *logic = host::World::Current() ? LogicModule::Instance() : nullptr;
    // Outside ProcessType::Normal the mail box is not asked at all; the null post then hides the
    // badge.
    PostModule *post = logic && logic->PType() == ProcessType::Normal ? PostModule::Instance() : nullptr;
    Show(mailnode, post && post->HaveNotRead());
}

// ---------------------------------------------------------------- notices

void Topbar::OnHP(NoticeID, Args *) {
    UpdateHP();
}
void Topbar::OnExp(NoticeID, Args *) {
    UpdateExp();
}
void Topbar::OnGold(NoticeID, Args *) {
    UpdateGold();
}
void Topbar::OnDiamond(NoticeID, Args *) {
    UpdateDiamond();
}
void Topbar::OnLv(NoticeID, Args *) {
    UpdateIconAndLv();
}
void Topbar::OnPractice(NoticeID, Args *) {
    UpdatePractice();
}
void Topbar::OnBossHP(NoticeID, Args *args) {
    // Argument 0 is the current value and argument 1 the maximum. A missing one counts as 0, and a
    // current value of 0 shows boss_over.
    UpdateBossHP(ArgsTool::Get<float>(args, 0, 0.0f), ArgsTool::Get<float>(args, 1, 0.0f));
}
void Topbar::OnMail(NoticeID, Args *) {
    UpdateMail();
}
void Topbar::OnMonthly(NoticeID, Args *) {
    UpdateMonthly();
}
void Topbar::OnWeekly(NoticeID, Args *) {
    UpdateWeekly();
}

// One table drives both registering and unregistering, so the two lists cannot drift apart; a new
// notice needs only a row here. Six of the rows lead to OnHP, because gear and talent changes
// redraw the hit points too.
#define NURO_TOPBAR_NOTICES(X)                                                                                         \
    X(VALUE_HP, OnHP)                                                                                                  \
    X(EQUIPIT, OnHP)                                                                                                   \
    X(EQUIPLV, OnHP)                                                                                                   \
    X(EQUIPSTAR, OnHP)                                                                                                 \
    X(TALENT_LEVELUP, OnHP)                                                                                            \
    X(TALENT_RESET, OnHP)                                                                                              \
    X(VALUE_EXP, OnExp)                                                                                                \
    X(VALUE_GOLD, OnGold)                                                                                              \
    X(VALUE_DIAMOND, OnDiamond)                                                                                        \
    X(VALUE_LV, OnLv)                                                                                                  \
    X(VALUE_PRACTICE, OnPractice)                                                                                      \
    X(VALUE_BOSSHP, OnBossHP)                                                                                          \
    X(EMAIL_UPDATE, OnMail)                                                                                            \
    X(MONTHLY_UPDATE, OnMonthly)                                                                                       \
    X(WEEKLY_UPDATE, OnWeekly)

// The flag keeps a repeated call from registering the handlers twice, which could run a refresh
// twice per notice.
void Topbar::OnEnable() {
    if (registered_)
        return;
// X turns each table row into one registration bound to this object, and is undefined right after
// so that OnDisable can give it another meaning.
#define X(id, method) NoticeUI::RegisterNotice(NoticeID::id, NoticeCall::Of<&Topbar::method>(this));
    NURO_TOPBAR_NOTICES(X)
#undef X
    registered_ = true;
}

// Takes back the same method and object pairs that OnEnable handed over, so the bus keeps no call
// bound to a bar that is switched off.
void Topbar::OnDisable() {
    if (!registered_)
        return;
#define X(id, method) NoticeUI::UnRegisterNotice(NoticeID::id, NoticeCall::Of<&Topbar::method>(this));
    NURO_TOPBAR_NOTICES(X)
#undef X
    registered_ = false;
}

// Adds listeners without removing earlier ones, so it must run once per bar; Start is its only
// caller. A second run would send every request twice.
void Topbar::Wire() {
    // Takes a function instead of a finished list, so the arguments are built at each tap. That
    // way headbtn sends the hero who is current then, not the one at wiring time.
    auto open = [](host::Ref<host::Button> &button, std::function<Args()> args) {
        if (!button)
            return;
        button->AddListener([args = std::move(args)] { NoticeUI::Broadcast(NoticeID::ADD_FRAME, args()); });
    };
    open(setbtn, [] { return Args{Tools::FRAME_ID_SETTING}; });
    open(headbtn, [] { return Args{Tools::FRAME_ID_HERO, CurrentHero()}; });
    open(practicebtn, [] { return Args{Tools::FRAME_ID_PRACTICE_NEW}; });
    open(mailicon, [] { return Args{Tools::FRAME_ID_POST_FRAME}; });
    open(monthlyicon, [] { return Args{Tools::FRAME_ID_MONTHLY_FRAME}; });
    open(weeklyicon, [] { return Args{Tools::FRAME_ID_WEEKLY_FRAME}; });
    // The store only opens in a safe area: a fight room keeps the player in the fight.
    auto store = [] {
        // Looked up at each tap, since the controlled hero and its surroundings can change after
        // wiring. Without a hero or softdata the tap does nothing.
        Creature *hero = Creature::ViewControlCreature();
        if (hero && hero->softdata && hero->softdata->Safe())
            NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_STORE, 1});
    };
    // Both plus buttons send the same store request, so they share one listener.
    if (addgold)
        addgold->AddListener(store);
    if (adddiamond)
        adddiamond->AddListener(store);
}

// Load must have run before this, as Wire skips buttons that are still unset.
void Topbar::Start() {
    Wire();
    // Stays hidden until the first VALUE_BOSSHP notice reaches UpdateBossHP.
    if (bosshp)
        bosshp->GetObject()->SetActive(false);
    UpdateMonthly();
    UpdateWeekly();
    UpdateMail();
}

void Topbar::Load(const nlohmann::json &props) {
    host::Object *self = GetObject();
    TemplateRefs::Read(self, props, "icon", icon);
    TemplateRefs::Read(self, props, "practiceexp", practiceexp);
    TemplateRefs::Read(self, props, "hp", hp);
    TemplateRefs::Read(self, props, "bosshp", bosshp);
    // Assigned only when the object is found; otherwise the field keeps its value.
    if (host::Object *o = TemplateRefs::FindObject(self, props, "boss_over"))
        boss_over = o;
    TemplateRefs::Read(self, props, "exp", exp);
    TemplateRefs::Read(self, props, "hptext", hptext);
    TemplateRefs::Read(self, props, "exptext", exptext);
    TemplateRefs::Read(self, props, "diamondtext", diamondtext);
    TemplateRefs::Read(self, props, "lvtext", lvtext);
    TemplateRefs::Read(self, props, "practicelvtext", practicelvtext);
    TemplateRefs::Read(self, props, "goldtext", goldtext);
    TemplateRefs::Read(self, props, "headbtn", headbtn);
    TemplateRefs::Read(self, props, "setbtn", setbtn);
    TemplateRefs::Read(self, props, "practicebtn", practicebtn);
    TemplateRefs::Read(self, props, "mailicon", mailicon);
    TemplateRefs::Read(self, props, "monthlyicon", monthlyicon);
    TemplateRefs::Read(self, props, "weeklyicon", weeklyicon);
    TemplateRefs::Read(self, props, "addgold", addgold);
    TemplateRefs::Read(self, props, "adddiamond", adddiamond);
    // Both rings are filled images by what they are (a template's "type" names the component).
    for (auto &ring : {exp, practiceexp})
        if (ring)
            ring->type = host::Image::Type::Filled;
    // The pairs hold pointers to the fields, so the loop assigns the members themselves and not
    // copies.
    for (auto [key, field] : {std::pair{"monthlynode", &monthlynode}, std::pair{"weeklynode", &weeklynode},
                              std::pair{"mailnode", &mailnode}})
        if (host::Object *o = TemplateRefs::FindObject(self, props, key))
            *field = o;
}

NURO_COMPONENT(Topbar);

} // namespace NuroGame
