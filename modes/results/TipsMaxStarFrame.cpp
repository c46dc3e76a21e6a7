/*
 * Announces the highest monster star reached and draws a row with one coloured star for each step
 * up to it. InitWithObjects takes the number from LevelModule rather than from the args, clears
 * the row, then copies the template once per star, with StarColor choosing the colour by position.
 */
#include "modes/results/TipsMaxStarFrame.h"

#include "base/bus/NoticeUI.h"
#include "core/config/ConfigInGame.h"
#include "core/locale/LocalModule.h"
#include "core/progress/LevelModule.h"
#include "core/tools/FrameTools.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

// The magenta threshold is tested first because a star that reaches it would also pass the red
// test if it lies higher. Stars below both are yellow.
host::Color TipsMaxStarFrame::StarColor(int n) {
    if (n >= ConfigInGame::LevelStarMagentaStart)
        return {1, 0, 1, 1};
    if (n >= ConfigInGame::LevelStarRedStart)
        return {1, 0, 0, 1};
    return {1, 235.0f / 255, 4.0f / 255, 1};
}

void TipsMaxStarFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "text"));
    starcontent = host::Ref<host::Object>(FrameParts::FindObject(root, props, "starcontent"));
    staritemtemp = host::Ref<host::Object>(FrameParts::FindObject(root, props, "staritemtemp"));
}

void TipsMaxStarFrame::InitWithObjects(int id, Args *) {
    frameID = id;
    LevelModule *level = LevelModule::Instance();
    // Without a LevelModule the window still shows one star.
    const int highest = level ? level->LevelStarMax() : 1;
    FrameParts::SetPlain(text.Get(), host::Format(LocalModule::Local("max_monster_star_to{0}"), highest));
    host::Object *row = starcontent.Get();
    host::Object *temp = staritemtemp.Get();
    if (row && temp) {
        // Walks from the end so that removing a child cannot shift the ones still to be visited.
        // The template is spared because the copies below are made from it.
        for (size_t i = row->ChildCount(); i-- > 0;)
            if (host::Object *child = row->Child(i); child != temp)
                host::Object::Destroy(child);
        // The count starts at 1 to match StarColor's thresholds: a highest star of 3 gives three
        // copies, coloured for 1, 2 and 3.
        for (int n = 1; n <= highest; ++n) {
            host::Object *star = FrameTools::CopyObject(row, temp);
            if (!star)
                continue;
            star->SetActive(true);
            if (auto *image = star->GetComponentInChildren<host::Image>(true))
                image->color = StarColor(n);
        }
        // The template sits in the row itself and would otherwise count as one star too many.
        temp->SetActive(false);
    }
    if (host::Button *b = close.Get())
        b->AddListener([this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
}

NURO_COMPONENT(TipsMaxStarFrame);

} // namespace NuroGame
