/*
 * Turns the WorldMapItem points under ItemRoot into a text table and writes it to a directory
 * named by the save notice. The notices are listened to between OnEnable and OnDisable, and
 * OnNotice sorts them by id.
 */
#include "world/map/WorldMapEdite.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/widgets/TextEx.h"
#include "world/map/WorldMapItem.h"

#include <filesystem>
#include <fstream>

namespace NuroGame {

void WorldMapEdite::Load(const nlohmann::json &props) {
    ItemRoot = host::Ref<host::Object>(FrameParts::FindObject(GetObject(), props, "ItemRoot"));
}

void WorldMapEdite::OnEnable() {
    // OnDisable must name the same ids, or a handler would stay registered for a disabled
    // component.
    for (NoticeID id : {NoticeID::AUTO_NUMBER_WORLDMAP, NoticeID::UPDATE_WORLDMAP_EDITOR, NoticeID::SAVE_WORLDMAP_DATA})
        NoticeUI::RegisterNotice(id, NoticeCall::Of<&WorldMapEdite::OnNotice>(this));
}

void WorldMapEdite::OnDisable() {
    for (NoticeID id : {NoticeID::AUTO_NUMBER_WORLDMAP, NoticeID::UPDATE_WORLDMAP_EDITOR, NoticeID::SAVE_WORLDMAP_DATA})
        NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&WorldMapEdite::OnNotice>(this));
}

// A point without a title component still gets its line, with an empty third column: point 3 of
// theme 2 gives "3", "2" and nothing after the second tab.
std::string WorldMapEdite::MapData() const {
    std::string out;
    host::Object *root = ItemRoot.Get();
    if (!root)
        return out;
    for (WorldMapItem *item : root->GetComponentsInChildren<WorldMapItem>(true)) {
        host::Text *title = item->title.Get();
        out += std::to_string(item->pointID) + "\t" + std::to_string(item->themeID) + "\t" +
               (title ? title->GetText() : std::string()) + "\n";
    }
    return out;
}

void WorldMapEdite::OnNotice(NoticeID id, Args *args) {
    if (id == NoticeID::SAVE_WORLDMAP_DATA) {
        const std::filesystem::path file = std::filesystem::path(ArgsTool::Get<std::string>(args, 0)) / "mapdata.txt";
        // Binary mode keeps the line ends as "\n" on every platform, and trunc replaces the
        // previous export.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << MapData();
        // A failed open leaves the stream in a failed state and turns the write into nothing, so
        // this one check covers it too.
        if (!out)
            DebugTool::LogError("mapdata.txt 写入失败:" + file.string());
    } else if (id == NoticeID::AUTO_NUMBER_WORLDMAP) {
        if (host::Object *root = ItemRoot.Get())
            for (TextEx *text : root->GetComponentsInChildren<TextEx>(true))
                text->SetLocalization(true);
    }
}

NURO_COMPONENT(WorldMapEdite);

} // namespace NuroGame
