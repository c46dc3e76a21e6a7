/*
 * Walks through the page templates of one tutorial row. Opening the window shows the page at
 * pageindex, reports the tutorial event and starts the routine that holds "next" back. Each tap on
 * "next" advances pageindex, and the first index without a page broadcasts the close. Enabling and
 * disabling the component raise and lower the shared pause count, with the pause flag tying the
 * two together.
 */
#include "ui/guide/TutorialFrame.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/PauseCountModule.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/creature/Creature.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "host/loop/Time.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "kit/layout/TemplateRefs.h"
#include "tables/rows/windows/TutorialData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace NuroGame {

void TutorialFrame::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    tutorialID = ArgsTool::Get<int>(args, 1);
    Page(pageindex);
    if (next)
        next->AddListener([this] { OnNext(); });
    if (DataModule *data = DataModule::Instance())
        data->PushEvent(REvent::tutorial, tutorialID);
    StartRoutine(ShowNextButtonLater());
}

bool TutorialFrame::Page(int index) {
    auto row = TutorialData::GetData(tutorialID);
    // An empty template name ends the tutorial just as the end of the list does. With two pages,
    // the second tap asks for index 2, which equals the size, so OnNext closes the window.
    if (!row || index < 0 || index >= static_cast<int>(row->Template.size()) ||
        row->Template[static_cast<size_t>(index)].empty()) {
        // Only the reference is dropped; the page object is not destroyed and stays on screen.
        page.Reset();
        return false;
    }
    if (page)
        host::Object::DestroyImmediate(page.Get());
    host::Object *made = FrameTools::CreateTemplate(GetObject(), row->Template[static_cast<size_t>(index)]);
    // The page goes beneath the next button, which must stay tappable on top of it.
    if (made && next && next->GetObject()->Parent() == GetObject())
        made->SetSiblingIndex(next->GetObject()->SiblingIndex());
    page = made;
    return true;
}

void TutorialFrame::OnNext() {
    ++pageindex;
    if (!Page(pageindex))
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
}

// Frame times of 0.4 s add up to 0.4, 0.8 and then a capped 1.0, so the button wakes after the
// third frame.
host::Routine TutorialFrame::ShowNextButtonLater() {
    if (next)
        next->SetInteractable(false);
    float shown = 0;
    while (shown < 1.0f) {
        co_await host::NextFrame{};
        shown = std::min(1.0f, shown + host::Time::UnscaledDeltaTime());
    }
    if (next)
        next->SetInteractable(true);
}

void TutorialFrame::OnEnable() {
    // Out of a safe area the fight would go on behind the pages; with no hero, or a safe one, it keeps running.
    Creature *hero = Creature::ViewControlCreature();
    if (hero && hero->softdata && !hero->softdata->Safe()) {
        pause = true;
        if (PauseCountModule *p = PauseCountModule::Instance())
            p->SetPauseCount(p->PauseCount() + 1);
    }
}

void TutorialFrame::OnDisable() {
    // Only a window that raised the count lowers it again. With another holder at 1, opening makes
    // it 2 and closing returns it to 1.
    if (!pause)
        return;
    pause = false;
    if (PauseCountModule *p = PauseCountModule::Instance(); p && p->PauseCount() > 0)
        p->SetPauseCount(p->PauseCount() - 1);
}

void TutorialFrame::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "next", next);
}

NURO_COMPONENT(TutorialFrame);

} // namespace NuroGame
