/*
 * Holds the player's display and control settings in memory, loaded by Init and written through to
 * storage by each setter. Init sends no notice; only the setters do.
 */
#include "core/settings/SetModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageError.h"
#include "core/storage/StorageModule.h"

namespace NuroGame {

namespace {

// A damaged value reads as its default and stays stored until the player changes that setting.
template <class T> T LoadSetting(StorageKey key, T fallback) {
    // Only StorageError is turned into the default; anything else thrown passes through and ends
    // Init.
    try {
        return StorageModule::LoadStructDef<T>(key, fallback);
    } catch (const StorageError &e) {
        DebugTool::LogError(std::string("设置读取失败: ") + e.what());
        return fallback;
    }
}

} // namespace

SetModule *SetModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<SetModule>() : nullptr;
}

void SetModule::Init() {
    _bloodbar = LoadSetting<bool>(StorageKey::ShowBloodBar, true);
    _showname = LoadSetting<bool>(StorageKey::ShowName, true);
    _viewstyle = LoadSetting<NuroGame::ViewStyle>(StorageKey::UIControlStyle, NuroGame::ViewStyle::DynamicRight);
    // Checked after loading, because an enum variable can hold a number that names no style: a 7
    // is logged and DynamicRight used instead, in memory only.
    const int style = static_cast<int>(_viewstyle);
    if (style < 0 || style > 3) {
        DebugTool::LogError("设置读取失败 UIControlStyle: " + std::to_string(style));
        _viewstyle = NuroGame::ViewStyle::DynamicRight;
    }
}

// The field and the store are updated before the broadcast, so a listener that reads the setting
// gets the new value. The other setters keep the same order.
void SetModule::SetBloodBar(bool value) {
    _bloodbar = value;
    StorageModule::SaveStruct(StorageKey::ShowBloodBar, value);
    NoticeUI::Broadcast(NoticeID::SET_BLOOD_SHOW_HIDE);
}

void SetModule::SetShowName(bool value) {
    _showname = value;
    StorageModule::SaveStruct(StorageKey::ShowName, value);
    NoticeUI::Broadcast(NoticeID::SET_NAME_SHOW_HIDE);
}

void SetModule::SetViewStyle(NuroGame::ViewStyle value) {
    _viewstyle = value;
    StorageModule::SaveStruct(StorageKey::UIControlStyle, value);
    NoticeUI::Broadcast(NoticeID::UPDATE_CONTROL_VIEWSTYLE);
}

} // namespace NuroGame
