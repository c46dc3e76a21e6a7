/*
 * Handles the window where the player types a nickname and confirms it. Load binds the parts,
 * InitWithObjects keeps the opener's optional action and wires the two buttons, and OnOk does the
 * checking. A name passes through Strip, the word check and the length check before DataModule
 * stores it. Only then is the close notice sent and the action run, so closing with the other
 * button never runs the action.
 */
#include "ui/windows/InputNameLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/locale/SensitiveModule.h"
#include "core/profile/DataModule.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/InputField.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

#include <algorithm>

namespace NuroGame {

void InputNameLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    inputField = host::Ref<host::InputField>(FrameParts::Find<host::InputField>(root, props, "inputField"));
    ok = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "ok"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    tips = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "tips"));
}

// The action may arrive as a plain std::function or as a shared pointer to one. An element of
// another type leaves action_ empty, and ok then just stores the name and closes.
void InputNameLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    action_ = nullptr;
    if (ArgsTool::Has(args, 1)) {
        const std::any &element = (*args)[1];
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, which is
        // what lets the two forms be tried in turn.
        if (auto *fn = std::any_cast<std::function<void()>>(&element))
            action_ = *fn;
        else if (auto *shared = std::any_cast<std::shared_ptr<std::function<void()>>>(&element); shared && *shared)
            action_ = **shared;
    }
    if (host::Button *button = ok.Get())
        button->AddListener([this] { OnOk(); });
    if (host::Button *button = close.Get())
        button->AddListener([id] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id}); });
}

std::string InputNameLogic::Strip(const std::string &text) {
    std::string out = text;
    std::erase_if(out, [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; });
    return out;
}

// An empty name, also one made only of blanks, is ignored without a message. The word check comes
// before the length check, so a name failing both shows name_not_pass.
void InputNameLogic::OnOk() {
    std::string name = Strip(inputField.Get() ? inputField.Get()->GetText() : std::string());
    if (name.empty())
        return;
    // The word check gets this copy, so the name stored below stays exactly what Strip returned.
    std::string masked = name;
    std::string found;
    SensitiveModule *words = SensitiveModule::Instance();
    DataModule *data = DataModule::Instance();
    if (!words || !data)
        return;
    if (words->IsContainSensitiveWords(masked, found)) {
        FrameParts::SetKey(tips.Get(), "name_not_pass");
        return;
    }
    // Counted in code points: ten Chinese characters take 30 bytes in UTF-8 and still pass, an
    // eleventh is refused.
    if (host::InputField::CodePoints(name) > MaxNameLength) {
        FrameParts::SetKey(tips.Get(), "name_too_long");
        return;
    }
    data->SetNickName(name);
    // The action may open the next window at once, so this one is on its way out first.
    std::function<void()> action = action_;
    // The action was copied to a local first, so it can still be called even if closing destroys
    // this window.
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    if (action)
        action();
}

NURO_COMPONENT(InputNameLogic);

} // namespace NuroGame
