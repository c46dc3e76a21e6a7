/*
 * Fills a level notice from its args, with a floor count found through two task tables and one
 * picture chosen by level. Load must run first, as InitWithObjects works on the references it
 * collects.
 */
#include "modes/results/TipsMaxLevelFrame.h"

#include "base/bus/NoticeUI.h"
#include "core/locale/LocalModule.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "tables/rows/roguelike/Roguelike_RandomTaskID.h"
#include "tables/rows/roguelike/Roguelike_TaskData.h"

namespace NuroGame {

void TipsMaxLevelFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "text"));
    // An entry that is not a string becomes an empty reference instead of being left out, so the
    // later positions still match their levels.
    if (auto it = props.find("objs"); it != props.end() && it->is_array())
        for (const nlohmann::json &path : *it)
            objs.emplace_back(path.is_string() ? root->Find(path.get<std::string>()) : nullptr);
}

void TipsMaxLevelFrame::InitWithObjects(int id, Args *args) {
    frameID = id;
    const int level = ArgsTool::Get<int>(args, 1, 0);
    // Stays 0 when the level has no row, no tasks, or a first task without data. Only the first
    // task id is read, and its floor count stands for the level.
    int floors = 0;
    if (auto row = Roguelike_RandomTaskID::GetData(level); row && !row->taskIDArray.empty())
        if (auto task = Roguelike_TaskData::GetData(row->taskIDArray[0]))
            floors = task->FloorNum;
    FrameParts::SetPlain(text.Get(), host::Format(LocalModule::Local("max_level_to{0}"), floors));
    // Index 0 belongs to level 2, so level 3 shows objs[1] and hides the others. The signed
    // comparison lets level 1 give -1, which matches no picture.
    for (size_t i = 0; i < objs.size(); ++i)
        if (host::Object *o = objs[i].Get())
            o->SetActive(static_cast<int>(i) == level - 2);
    if (host::Button *b = close.Get())
        b->AddListener([this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
}

NURO_COMPONENT(TipsMaxLevelFrame);

} // namespace NuroGame
