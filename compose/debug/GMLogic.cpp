/*
 * Runs developer commands from a panel whose button positions are the GMCmd numbers. A click goes
 * to OnButtonClick, which carries out the immediate commands, and then to UpdateInfoBar, which
 * hides the input bar or sets it up for a command that takes a value. Such a command does its work
 * only when the confirm button hands the typed text to RunInput. InputOf decides which commands
 * these are, so a new one needs a case in both InputOf and RunInput.
 */
#include "compose/debug/GMLogic.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/creature/HeroGrant.h"
#include "core/profile/DataModule.h"
#include "core/time/TimeLeftCountModule.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/items/ItemModule.h"
#include "gear/weapons/BagModule.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Button.h"
#include "host/widgets/InputField.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"
#include "tables/rows/equipment/A_EquipData.h"

#include <charconv>

namespace NuroGame {

namespace {

constexpr int MaxEquipStar = 5;
constexpr int MaxEquipLv = 10;

int CurrentHero() {
    HerosModule *heros = HerosModule::Instance();
    return heros ? heros->GetCurrentHero() : 0;
}

// Splits at every space; two spaces in a row give an empty part.
std::vector<std::string> SplitSpaces(const std::string &text) {
    // Starting with one part means parts[0] exists even for empty text, which GrantDrop relies on.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ' ')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

void UpgradeHero() {
    HerosModule *heros = HerosModule::Instance();
    if (!heros)
        return;
    const int hero = heros->GetCurrentHero();
    // Grants what is missing plus one: with 100 needed and 30 held, the hero gains 71.
    heros->GainExp(hero, heros->GetUpgradeExp(hero) - heros->GetHeroExp(hero) + 1);
}

void MaxEquipAll() {
    DataModule *data = DataModule::Instance();
    EquipModule *equip = EquipModule::Instance();
    if (!data || !equip)
        return;
    for (int id : A_EquipData::GetKeys()) {
        // A piece not yet owned is lit first; the star and level are then written for every id in
        // the table, owned before or not.
        if (!data->GetEquipHave(id))
            equip->Light(id);
        data->SetEquipStar(id, MaxEquipStar);
        data->SetEquipLv(id, MaxEquipLv);
    }
    // The worn pieces changed under the hero and the gear windows.
    NoticeUI::Broadcast(NoticeID::EQUIPUPDATE);
}

void GrantDrop(const std::string &text) {
    std::vector<std::string> parts = SplitSpaces(text);
    std::optional<int> group = GMLogic::ParseInt(parts[0]);
    if (!group) {
        DebugTool::LogError("输入错误 参数1无法解析");
        return;
    }
    // The level stays 1 when only the group is typed. Because every space splits, "12 3" gives
    // group 12 and level 3, while "12 " has an empty second part and is refused. Parts after the
    // second are ignored.
    int weaponLevel = 1;
    if (parts.size() > 1) {
        std::optional<int> lv = GMLogic::ParseInt(parts[1]);
        if (!lv) {
            DebugTool::LogError("输入错误 参数2无法解析");
            return;
        }
        weaponLevel = *lv;
    }
    HeroGrant::Grant(ItemModule::GetDrops(*group, weaponLevel), CostReason::Dr);
}

} // namespace

std::optional<int> GMLogic::ParseInt(const std::string &text) {
    size_t begin = text.find_first_not_of(' ');
    // Empty text and text of spaces alone end here, so *first below always has a character to
    // read.
    if (begin == std::string::npos)
        return std::nullopt;
    size_t end = text.find_last_not_of(' ') + 1;
    const char *first = text.data() + begin;
    const char *last = text.data() + end;
    // from_chars takes a minus only; a plus goes first, and may not be followed by another sign.
    if (*first == '+') {
        ++first;
        if (first == last || *first == '-')
            return std::nullopt;
    }
    int value = 0;
    // from_chars stops at the first character that is no digit, so the ptr test is what refuses
    // "12a"; a number too large for int comes back as an error in ec.
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

std::optional<GMLogic::InputText> GMLogic::InputOf(GMCmd cmd) {
    switch (cmd) {
    case Gold:
        return InputText{"数据", "复制账号"};
    case Diamond:
        return InputText{"整数", "增减钻石"};
    case Drop:
        return InputText{"DropGroupID (和武器等级)", "掉落"};
    case Practice:
        return InputText{"整数", "熟练度变化"};
    case MaxStarLevel:
        return InputText{"[1,15]", "最大星级"};
    case TalentExp:
        return InputText{"整数", "当前英雄天赋经验"};
    case TalentLv:
        return InputText{"整数", "当前英雄天赋等级到达多少级，天赋相关请重启测试"};
    case SelectTowerLevel:
        return InputText{"整数", "从第几层开始冲塔"};
    default:
        return std::nullopt;
    }
}

void GMLogic::RunInput(GMCmd cmd, const std::string &text) {
    DataModule *data = DataModule::Instance();
    // Gold and Drop take text that need not be a single integer, so both are handled before
    // ParseInt could refuse it.
    if (cmd == Gold) {
        if (!data)
            return;
        // Text that raises DataParseError is logged here instead of leaving the button's callback
        // as an exception.
        try {
            data->GMSetData(text);
        } catch (const DataParseError &e) {
            DebugTool::LogError(std::string("输入错误 ") + e.what());
        }
        return;
    }
    if (cmd == Drop) {
        GrantDrop(text);
        return;
    }
    std::optional<int> n = ParseInt(text);
    if (!n) {
        DebugTool::LogError("输入错误");
        return;
    }
    // Practice and TalentExp add the number to the current value, so practice 40 with -15 typed
    // becomes 25. MaxStarLevel, TalentLv and SelectTowerLevel pass the number on as the value
    // itself.
    switch (cmd) {
    case Diamond:
        if (data)
            data->ChangeDiamond(*n, CostReason::GM);
        break;
    case Practice:
        if (PlayerModule *player = PlayerModule::Instance()) {
            // The value is set before the sync and the notice, so listeners to VALUE_PRACTICE run
            // after the change.
            player->SetPractice(player->Practice() + *n);
            player->SyncPracticeAndExp();
            NoticeUI::Broadcast(NoticeID::VALUE_PRACTICE);
        }
        break;
    case MaxStarLevel:
        if (data)
            data->SetLevelStarMax(*n);
        break;
    case TalentExp:
        if (data) {
            const int hero = CurrentHero();
            data->SetPlayerTalentExp(hero, data->GetPlayerTalentExp(hero) + *n);
        }
        break;
    case TalentLv:
        if (data)
            data->SetPlayerTalentLv(CurrentHero(), *n);
        break;
    case SelectTowerLevel:
        if (data)
            data->SetTopTower(*n);
        break;
    default:
        break;
    }
}

void GMLogic::Load(const nlohmann::json &props) {
    infoobj = host::Ref<host::Object>(TemplateRefs::FindObject(GetObject(), props, "infoobj"));
    TemplateRefs::Read(GetObject(), props, "desc", desc);
    TemplateRefs::Read(GetObject(), props, "input", input);
    TemplateRefs::Read(GetObject(), props, "active", active);
    TemplateRefs::Read(GetObject(), props, "close", close);
    buttons.clear();
    if (auto it = props.find("buttons"); it != props.end() && it->is_array())
        for (const auto &path : *it) {
            host::Ref<host::Button> b;
            if (path.is_string())
                if (host::Object *o = GetObject()->Find(path.get<std::string>()))
                    b = host::Ref<host::Button>(o->GetComponent<host::Button>());
            // A path that is no string or finds no object still adds an empty entry. Dropping it
            // would shift the later buttons onto the wrong commands, since the index is the
            // command number.
            buttons.push_back(b);
        }
}

void GMLogic::InitWithObjects(int frameID, Args *) {
    frameID_ = frameID;
    if (close)
        close->AddListener([this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_}); });
    // Buttons beyond CommandCount get no listener, which keeps the cast to GMCmd within the enum.
    // The index is captured by value because the loop is over when the click comes.
    for (size_t i = 0; i < buttons.size() && i < size_t(CommandCount); ++i)
        if (host::Button *b = buttons[i].Get())
            b->AddListener([this, i] { OnButtonClick(static_cast<GMCmd>(i)); });
    if (host::Object *bar = infoobj.Get())
        bar->SetActive(false);
}

void GMLogic::OnButtonClick(GMCmd cmd) {
    switch (cmd) {
    case Upgrade:
        UpgradeHero();
        break;
    case OpenDoor:
        NoticeUI::Broadcast(NoticeID::GM_DOOR_EVENT, Args{true});
        break;
    case MaxEquip:
        MaxEquipAll();
        break;
    case SwitchFPS:
        NoticeUI::Broadcast(NoticeID::SHOWFPS);
        break;
    case SwitchCFG:
        NoticeUI::Broadcast(NoticeID::SHOWCFG);
        break;
    case ClearWeapon:
        if (BagModule *bag = BagModule::Instance())
            bag->RemoveBagData();
        break;
    case HeroDie:
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_EQUIPBAG});
        break;
    case GetAllDrops:
        NoticeUI::Broadcast(NoticeID::GM_ROGUELIKE_GETALLDROPS);
        break;
    case NextFloor:
        NoticeUI::Broadcast(NoticeID::GM_ROGUELIKE_NEXTFLOOR);
        break;
    case RemoveSave:
        // Empties the whole default store, not just selected keys.
        host::KeyValueStore::Default().DeleteAll();
        break;
    case ToFinalLevel:
        NoticeUI::Broadcast(NoticeID::GM_GOTO_FINAL_LEVEL);
        break;
    case AllPass:
        NoticeUI::Broadcast(NoticeID::GM_ALL_ROOM_PASS);
        break;
    case ResetTowerLTC:
        if (TimeLeftCountModule *counts = TimeLeftCountModule::Instance())
            counts->Reset(TimeLeftCountModule::Tower);
        break;
    default: // the input commands act on confirm; GetTaskDrops does nothing
        break;
    }
    // Runs after every command, so an immediate one also hides a bar left open by an earlier input
    // command.
    UpdateInfoBar(cmd);
}

void GMLogic::UpdateInfoBar(GMCmd cmd) {
    host::Object *bar = infoobj.Get();
    if (bar)
        bar->SetActive(true);
    // The confirm button is shared by all input commands. Without this, choosing Diamond and then
    // Practice would make one press run both. It comes before the test of the command's text, so
    // an immediate command leaves the button with nothing to run.
    if (active)
        active->RemoveAllListeners();
    std::optional<InputText> text = InputOf(cmd);
    if (!text) {
        if (bar)
            bar->SetActive(false);
        return;
    }
    FrameParts::SetKey(desc.Get(), text->description);
    if (host::InputField *field = input.Get()) {
        // Each command starts from an empty bar: the text typed for the one before would not parse here.
        field->SetText("");
        // The hint is set only when the placeholder really is a Text; with any other kind, or
        // none, it is skipped.
        if (auto *placeholder = dynamic_cast<host::Text *>(field->placeholder.Get()))
            FrameParts::SetKey(placeholder, text->hint);
    }
    if (active)
        active->AddListener([this, cmd] {
            // The field is read when confirm is pressed, so the command gets the text as it stands
            // then. The command itself was fixed when its button was clicked.
            if (host::InputField *field = input.Get())
                RunInput(cmd, field->GetText());
        });
}

NURO_COMPONENT(GMLogic);

} // namespace NuroGame
