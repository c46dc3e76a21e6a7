/*
 * Builds windows on ADD_FRAME, tracks their shells and takes them down on DEL_FRAME. AddFrame
 * makes the shell and the window, lists the shell, lets it load the window, then restores the
 * stacking order; OnAddFrame alone starts the move-in. DelFrame undoes this once a shell's close
 * routine has broadcast its id. The references to shells may go null by themselves, so they are
 * checked or pruned before use.
 */
#include "kit/frame/NuroFrameManager.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "host/scene/ComponentFactory.h"
#include "kit/frame/NuroFrame.h"
#include "tables/rows/windows/FrameTolvekData.h"

#include <algorithm>

namespace NuroGame {

host::Ref<NuroFrameManager> NuroFrameManager::shared;

NuroFrameManager *NuroFrameManager::GetShared() {
    return shared.Get();
}

void NuroFrameManager::Awake() {
    // Set before the sync window is built, so that window's init can already reach GetShared.
    shared = host::Ref<NuroFrameManager>(this);
    AddFrame(Tools::FRAME_ID_SYNC, nullptr);
}

void NuroFrameManager::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&NuroFrameManager::OnAddFrame>(this));
    NoticeUI::RegisterNotice(NoticeID::DEL_FRAME, NoticeCall::Of<&NuroFrameManager::OnDelFrame>(this));
}

void NuroFrameManager::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&NuroFrameManager::OnAddFrame>(this));
    NoticeUI::UnRegisterNotice(NoticeID::DEL_FRAME, NoticeCall::Of<&NuroFrameManager::OnDelFrame>(this));
}

void NuroFrameManager::OnDestroy() {
    // Leaves the reference alone if another manager has taken it over in its own Awake.
    if (shared.Get() == this)
        shared = host::Ref<NuroFrameManager>();
}

void NuroFrameManager::OnAddFrame(NoticeID, Args *args) {
    if (ArgsTool::Count(args) == 0)
        return;
    int frameID = ArgsTool::Get<int>(args, 0, 0);
    // The top bar and the controller are only built through GetTopbar / GetBottom.
    if (frameID <= 0) {
        Tools::ShowTipsFrame("tips", "not_yet");
        return;
    }
    if (NuroFrame *frame = AddFrame(frameID, args))
        frame->MoveIn();
}

void NuroFrameManager::OnDelFrame(NoticeID, Args *args) {
    if (ArgsTool::Count(args) == 0)
        return;
    DelFrame(ArgsTool::Get<int>(args, 0, 0));
}

NuroFrame *NuroFrameManager::AddFrame(int frameID, Args *objects) {
    std::shared_ptr<const FrameTolvekData> row = FrameTolvekData::GetData(frameID);
    if (!row)
        return nullptr;
    host::Object *shellObject = FrameTools::CreateTemplate(GetObject(), FrameTemplate);
    NuroFrame *frame = shellObject ? shellObject->GetComponent<NuroFrame>() : nullptr;
    if (!frame) {
        if (shellObject) {
            DebugTool::LogError(std::string("窗口外壳没有NuroFrame: ") + FrameTemplate);
            host::Object::DestroyImmediate(shellObject);
        }
        return nullptr;
    }
    host::Object *window = FrameTools::CreateTemplate(GetObject(), row->frames_name);
    if (!window) {
        // A shell without its window would only sit in the stack: nothing is built.
        host::Object::DestroyImmediate(shellObject);
        return nullptr;
    }
    // Listed before loading, because loading runs the window's init, and FramesOf should find the
    // shell from there.
    framelist.emplace_back(frame);
    frame->LoadWithMoveName(frameID, window, objects);

    std::string name = row->frames_name;
    const std::string prefix = Tools::TemplateFolder;
    // Cuts the folder only where it leads the name; a match further in stays.
    if (name.compare(0, prefix.size(), prefix) == 0)
        name.erase(0, prefix.size());
    shellObject->SetName(name);

    // keep_top is tested first, so a sync row with it set would be held as topframe, not
    // syncframe.
    if (row->keep_top)
        topframe = host::Ref<host::Object>(shellObject);
    else if (frameID == Tools::FRAME_ID_SYNC)
        syncframe = host::Ref<host::Object>(shellObject);
    UpdateTopFrame();
    return frame;
}

// The order of the two calls decides the result: from siblings sync, top, new, the first gives
// sync, new, top and the second new, top, sync.
void NuroFrameManager::UpdateTopFrame() {
    if (host::Object *top = topframe.Get())
        top->SetAsLastSibling();
    if (host::Object *sync = syncframe.Get())
        sync->SetAsLastSibling();
}

void NuroFrameManager::Prune() {
    std::erase_if(framelist, [](const host::Ref<NuroFrame> &f) { return !f.Get(); });
}

NuroFrame *NuroFrameManager::GetTopbar() {
    // Empty both before the first build and after the shell is destroyed; a failed build leaves it
    // null, so the next call tries again.
    if (!topbarframe.Get())
        topbarframe = host::Ref<NuroFrame>(AddFrame(Tools::FRAME_ID_TOPBAR, nullptr));
    return topbarframe.Get();
}

NuroFrame *NuroFrameManager::GetBottom() {
    if (!bottomframe.Get())
        bottomframe = host::Ref<NuroFrame>(AddFrame(Tools::FRAME_ID_CONTROL, nullptr));
    return bottomframe.Get();
}

std::vector<NuroFrame *> NuroFrameManager::FramesOf(int frameID) const {
    std::vector<NuroFrame *> out;
    for (auto &ref : framelist)
        if (NuroFrame *f = ref.Get(); f && f->FrameID() == frameID)
            out.push_back(f);
    return out;
}

void NuroFrameManager::DelFrame(int frameID) {
    // Must come first: the search below dereferences each entry without a null check.
    Prune();
    // Takes the first match, the oldest shell. With two shells of one id open, one call removes
    // one, and each closing shell sends its own DEL_FRAME.
    auto it = std::find_if(framelist.begin(), framelist.end(),
                           [frameID](const host::Ref<NuroFrame> &f) { return f.Get()->FrameID() == frameID; });
    if (it == framelist.end())
        return;
    host::Object *shellObject = it->Get()->GetObject();
    // Cleared now because destruction is deferred: a later UpdateTopFrame must not raise a shell
    // on its way out.
    if (topframe.Get() == shellObject)
        topframe = host::Ref<host::Object>();
    if (syncframe.Get() == shellObject)
        syncframe = host::Ref<host::Object>();
    // Invalidates the iterator, which is why the shell's object was fetched above.
    framelist.erase(it);
    // DEL_FRAME comes from the shell's own close routine, so the object goes at the end of the frame.
    shellObject->SetParent(nullptr, true);
    host::Object::Destroy(shellObject);
}

NURO_COMPONENT(NuroFrameManager);

} // namespace NuroGame
