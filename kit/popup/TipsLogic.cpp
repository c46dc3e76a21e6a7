/*
 * Fills a message box from its argument list. Load binds the parts from the template, then
 * InitWithObjects sets the title and text, adds the buttons, swaps in a content page and decides
 * whether the background closes the box. AddButton turns one argument into a copy of the template
 * button.
 */
#include "kit/popup/TipsLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/ButtonData.h"
#include "core/tools/Tools.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Templates.h"
#include "host/widgets/Button.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void TipsLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "text"));
    maskbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "maskbtn"));
    tempbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "tempbtn"));
    Obj = host::Ref<host::Object>(FrameParts::FindObject(root, props, "Obj"));
    // A missing or non-numeric value leaves the default margin in place.
    if (auto it = props.find("wadd"); it != props.end() && it->is_number())
        wadd = it->get<int>();
    if (auto it = props.find("hadd"); it != props.end() && it->is_number())
        hadd = it->get<int>();
}

void TipsLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    FrameParts::SetKey(title.Get(), ArgsTool::Get<std::string>(args, 1));
    FrameParts::SetKey(text.Get(), ArgsTool::Get<std::string>(args, 2));

    const size_t count = ArgsTool::Count(args);
    if (count > 3)
        AddButton((*args)[3]);
    if (count > 4)
        AddButton((*args)[4]);

    if (count > 5) {
        std::string path = ArgsTool::Get<std::string>(args, 5);
        if (!path.empty() && Obj.Get()) {
            // Straight from the resources: content pages are shown once and not worth a cache entry.
            if (host::Object *content = host::Templates::Instantiate(path, Obj.Get())) {
                auto *contentRect = content->GetComponent<host::RectTransform>();
                // The parent of Obj is the part resized, not Obj itself. With the default margins,
                // content of 500 x 300 makes it 552 x 365.
                host::Object *frame = Obj.Get()->Parent();
                auto *frameRect = frame ? frame->GetComponent<host::RectTransform>() : nullptr;
                if (contentRect && frameRect) {
                    host::Vec2 size = contentRect->Size();
                    frameRect->SetSize({size.x + static_cast<float>(wadd), size.y + static_cast<float>(hadd)});
                }
                // Reached only when the content was created, so a failed template leaves the text
                // showing.
                if (text.Get())
                    text.Get()->GetObject()->SetActive(false);
            }
        }
    }

    // Only a box without button arguments closes on a tap beside it.
    if (count <= 3 && maskbtn.Get()) {
        // The id is copied, so the listener does not reach back into this component. The test
        // above counts arguments, not buttons made: an empty slot 3 still turns off closing by the
        // background.
        int closeId = frameID;
        maskbtn.Get()->AddListener([closeId] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{closeId}); });
    }
}

void TipsLogic::AddButton(const std::any &element) {
    // The pointer form of any_cast yields null on another type instead of throwing, so an empty
    // slot simply makes no button.
    auto *data = std::any_cast<std::shared_ptr<ButtonData>>(&element);
    if (!data || !*data || !tempbtn.Get())
        return;
    host::Object *templateObject = tempbtn.Get()->GetObject();
    // The copy joins the template under the same parent; the template itself stays as it is for
    // the second button.
    host::Object *copy = Tools::AddObject(templateObject->Parent(), templateObject);
    if (!copy)
        return;
    copy->SetActive(true);
    // Named after its text, so a script's tap finds the one it means.
    copy->SetName((*data)->text);
    if (auto *label = copy->GetComponentInChildren<host::Text>(true))
        FrameParts::SetKey(label, (*data)->text);
    auto *button = copy->GetComponent<host::Button>();
    if (!button)
        return;
    // The record is kept by the button, so the opener may drop its own copy.
    std::shared_ptr<ButtonData> record = *data;
    button->AddListener([record] {
        // A record without an action makes a button whose tap does nothing here.
        if (record->action)
            record->action();
    });
    buttons_.emplace_back(button);
}

NURO_COMPONENT(TipsLogic);

} // namespace NuroGame
