/*
 * Hands out a one-time outcome per code button. Load fills two lists matched by position,
 * InitWithObjects disables the codes already spent and wires the others, and OnCode marks a code
 * as spent before it sends the statue notice or grants a drop. The spent marks live in DataModule,
 * not in this window.
 */
#include "ui/windows/EasterEggTipsLogic2.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/creature/HeroGrant.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/items/ItemModule.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "kit/frame/FrameParts.h"

using namespace NuroGame;

void EasterEggTipsLogic2::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    Closebtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "Closebtn"));
    Codebtns.clear();
    if (auto it = props.find("Codebtns"); it != props.end() && it->is_array())
        for (const auto &path : *it) {
            host::Object *o = path.is_string() ? root->Find(path.get<std::string>()) : nullptr;
            // A bad path still takes a slot with an empty reference. Skipping it would shift the
            // later buttons onto wrong code numbers.
            Codebtns.emplace_back(o ? o->GetComponent<host::Button>() : nullptr);
        }
    // Entries that are not integers become 0 for the same reason: each position must keep matching
    // its button.
    DropIDs.clear();
    if (auto it = props.find("DropIDs"); it != props.end() && it->is_array())
        for (const auto &id : *it)
            DropIDs.push_back(id.is_number_integer() ? id.get<int>() : 0);
}

void EasterEggTipsLogic2::InitWithObjects(int frameID, Args *) {
    DataModule *data = DataModule::Instance();
    host::Ref<EasterEggTipsLogic2> self(this);
    for (size_t i = 0; i < Codebtns.size(); ++i) {
        host::Button *b = Codebtns[i].Get();
        if (!b)
            continue;
        b->RemoveAllListeners();
        const int code = static_cast<int>(i);
        // A spent code gets no listener, since its old ones were removed just above.
        if (data && data->GetEasteregg(code)) {
            SetDisable(b);
            continue;
        }
        b->AddListener([self, code] {
            if (EasterEggTipsLogic2 *logic = self.Get())
                logic->OnCode(code);
        });
    }
    if (host::Button *b = Closebtn.Get()) {
        b->RemoveAllListeners();
        b->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    }
}

void EasterEggTipsLogic2::SetDisable(host::Button *button) {
    if (!button)
        return;
    button->interactable = false;
    FrameTools::SetGray(button->GetObject(), true);
}

void EasterEggTipsLogic2::OnCode(int code) {
    DataModule *data = DataModule::Instance();
    // A code is spent once, also across restarts: a second tap before the redraw does nothing.
    if (!data || data->GetEasteregg(code))
        return;
    // Marked before anything is handed out, so a repeated call during the grant is turned away by
    // the check above.
    data->Seteasteregg(code);
    if (code < static_cast<int>(Codebtns.size()))
        SetDisable(Codebtns[static_cast<size_t>(code)].Get());
    // Returns before the drop lookup, so this code needs no usable entry in DropIDs.
    if (code == StatueCode) {
        NoticeUI::Broadcast(NoticeID::NPC_BRENLO);
        return;
    }
    // With five entries, codes 0 to 4 have a group, while code 6 ends here with only a log entry.
    if (code >= static_cast<int>(DropIDs.size())) {
        DebugTool::LogError("EasterEggTipsLogic2: code " + std::to_string(code) + " has no drop group");
        return;
    }
    // One list serves both steps: it is granted first, then shown in the reward window.
    ItemObjList result = ItemModule::GetDrops(DropIDs[static_cast<size_t>(code)], -1);
    HeroGrant::Grant(result, CostReason::Dr);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 1, result});
}

NURO_COMPONENT(EasterEggTipsLogic2);
