/*
 * Shows the recorded statistics as one block of text, redrawn when the frame is initialised and on
 * each UPDATE_ANALYSIS notice while the component is enabled. Every redraw rebuilds the text from
 * FightAnalysisModule, so no copy is kept here.
 */
#include "compose/debug/AnalysisLogic.h"

#include "base/bus/NoticeUI.h"
#include "compose/debug/FightAnalysisModule.h"
#include "core/progress/LevelModule.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void AnalysisLogic::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "context", context);
}

std::string AnalysisLogic::BuildText() {
    std::string text = "统计数据:\n";
    LevelModule *level = LevelModule::Instance();
    FightAnalysisModule *analysis = FightAnalysisModule::Instance();
    // Without a level module the room is -1, so the loop below does not run and only the title is
    // shown.
    const int current = level ? level->CurrentRoom() : -1;
    if (!analysis)
        return text;
    for (int room = 0; room <= current; ++room) {
        text += "房间:" + std::to_string(room) + ":\n";
        // GetRecord creates a missing room, so a room without statistics still gets its heading
        // and an empty record.
        for (const auto &[name, value] : analysis->GetRecord(room)) {
            if (!name.empty() && name[0] == '_')
                continue;
            text += name + ":" + host::Format("{0}", {host::FormatArg(value)}) + "\n";
        }
    }
    return text;
}

void AnalysisLogic::Refresh() {
    if (context)
        context->SetText(BuildText());
}

void AnalysisLogic::InitWithObjects(int, Args *) {
    Refresh();
}

void AnalysisLogic::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::UPDATE_ANALYSIS, NoticeCall::Of<&AnalysisLogic::OnUpdate>(this));
}

void AnalysisLogic::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::UPDATE_ANALYSIS, NoticeCall::Of<&AnalysisLogic::OnUpdate>(this));
}

void AnalysisLogic::OnUpdate(NoticeID, Args *) {
    Refresh();
}

NURO_COMPONENT(AnalysisLogic);

} // namespace NuroGame
