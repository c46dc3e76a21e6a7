/*
 * Shows the network dialog, the error line and the waiting indicator, the first two driven by
 * notices and the last polled in Update. Load resolves the widgets from the frame's properties,
 * and the notices are heard only between OnEnable and OnDisable. For a dialog, OnSyncWindow clears
 * the previous buttons and clones the template button for those passed in the arguments. The
 * clones live beside the template under one parent, which is also where Buttons looks for them.
 */
#include "online/server/SyncFrame.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/tools/ButtonData.h"
#include "core/tools/Tools.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/server/NetworkErrorModule.h"

namespace NuroGame {

void SyncFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    windowobj = host::Ref<host::Object>(FrameParts::FindObject(root, props, "windowobj"));
    windowtitle = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "windowtitle"));
    windowtext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "windowtext"));
    tempbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "tempbtn"));
    errorobj = host::Ref<host::Object>(FrameParts::FindObject(root, props, "errorobj"));
    errortext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "errortext"));
    waitingobj = host::Ref<host::Object>(FrameParts::FindObject(root, props, "waitingobj"));
}

void SyncFrame::InitWithObjects(int id, Args *) {
    frameID = id;
    // Both stay hidden until a notice arrives to fill them.
    if (windowobj)
        windowobj->SetActive(false);
    if (errorobj)
        errorobj->SetActive(false);
}

void SyncFrame::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::SYNC_WINDOW, NoticeCall::Of<&SyncFrame::OnSyncWindow>(this));
    NoticeUI::RegisterNotice(NoticeID::SYNC_ERROR, NoticeCall::Of<&SyncFrame::OnSyncError>(this));
}

void SyncFrame::OnDisable() {
    // Built from the same method and object as in OnEnable, since that pair is what identifies the
    // registration to remove.
    NoticeUI::UnRegisterNotice(NoticeID::SYNC_WINDOW, NoticeCall::Of<&SyncFrame::OnSyncWindow>(this));
    NoticeUI::UnRegisterNotice(NoticeID::SYNC_ERROR, NoticeCall::Of<&SyncFrame::OnSyncError>(this));
}

void SyncFrame::Update() {
    if (!waitingobj)
        return;
    // Asking for the module would make one during a teardown; an absent one waits for nothing.
    RootModule *root = RootModule::Instance();
    bool waiting = root && root->HasModule<NetworkErrorModule>() && root->GetModule<NetworkErrorModule>()->Waiting();
    // Update runs constantly, so the object is touched only when the state really changes.
    if (waitingobj->ActiveSelf() != waiting)
        waitingobj->SetActive(waiting);
}

std::vector<host::Button *> SyncFrame::Buttons() const {
    std::vector<host::Button *> out;
    host::Button *templateButton = tempbtn.Get();
    host::Object *parent = templateButton ? templateButton->GetObject()->Parent() : nullptr;
    if (!parent)
        return out;
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        host::Object *child = parent->Child(i);
        // The template shares the parent with its copies and is not a dialog button itself. Hidden
        // or dying children belong to an earlier dialog.
        if (child == templateButton->GetObject() || !child->ActiveSelf() || child->IsDestroying())
            continue;
        if (auto *button = child->GetComponent<host::Button>())
            out.push_back(button);
    }
    return out;
}

void SyncFrame::OnSyncWindow(NoticeID, Args *args) {
    if (windowobj)
        windowobj->SetActive(true);
    host::Button *templateButton = tempbtn.Get();
    host::Object *parent = templateButton ? templateButton->GetObject()->Parent() : nullptr;
    if (parent) {
        // The buttons of an earlier dialog leave the dialog at once (the one being pressed may be among them,
        // so the objects themselves go at the end of the frame).
        std::vector<host::Object *> old;
        // Only collects here: detaching a child changes the parent's child list, and doing it
        // inside this loop would skip siblings.
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            host::Object *child = parent->Child(i);
            if (child != templateButton->GetObject() && child->ActiveSelf())
                old.push_back(child);
        }
        for (host::Object *o : old) {
            o->SetActive(false);
            o->SetParent(nullptr, false);
            host::Object::Destroy(o);
        }
    }
    FrameParts::SetKey(windowtitle.Get(), ArgsTool::Get<std::string>(args, 0));
    FrameParts::SetKey(windowtext.Get(), ArgsTool::Get<std::string>(args, 1));
    if (!parent)
        return;
    size_t count = ArgsTool::Count(args);
    // Arguments 0 and 1 are the title and the text, so buttons sit at 2 to 4. With two buttons the
    // count is 4 and i takes 2 and 3; anything from index 5 on is ignored.
    for (size_t i = 2; i < count && i < 5; ++i) {
        // The pointer form of any_cast gives null for an argument of another type instead of
        // throwing, so such an entry, or an empty pointer, just adds no button.
        auto *data = std::any_cast<std::shared_ptr<ButtonData>>(&(*args)[i]);
        if (!data || !*data)
            continue;
        host::Object *copy = Tools::AddObject(parent, templateButton->GetObject());
        if (!copy)
            continue;
        copy->SetActive(true);
        // Named after its label, so a script's tap finds it.
        copy->SetName((*data)->text);
        if (auto *label = copy->GetComponentInChildren<host::Text>(true))
            FrameParts::SetKey(label, (*data)->text);
        auto *button = copy->GetComponent<host::Button>();
        if (!button)
            continue;
        // The listener outlives this call and its arguments. It therefore shares ownership of the
        // button data, and holds the frame through a Ref that it tests at the press.
        std::shared_ptr<ButtonData> record = *data;
        host::Ref<SyncFrame> self(this);
        button->AddListener([self, record] {
            // Hidden first, so an action that opens a new dialog shows it.
            if (SyncFrame *frame = self.Get(); frame && frame->windowobj)
                frame->windowobj->SetActive(false);
            // Runs even when the frame is gone, because the action belongs to whoever opened the
            // dialog.
            if (record->action)
                record->action();
        });
    }
}

void SyncFrame::OnSyncError(NoticeID, Args *args) {
    FrameParts::SetKey(errortext.Get(), ArgsTool::Get<std::string>(args, 0));
    if (errorobj)
        errorobj->SetActive(true);
    StartRoutine(HideErrorLater());
}

// Runs beside the caller: OnSyncError returns at once and the line is hidden ErrorSeconds later.
host::Routine SyncFrame::HideErrorLater() {
    co_await host::WaitRealSeconds{ErrorSeconds};
    // Tested again after the wait, as the object may have been destroyed in the meantime.
    if (errorobj)
        errorobj->SetActive(false);
}

NURO_COMPONENT(SyncFrame);

} // namespace NuroGame
