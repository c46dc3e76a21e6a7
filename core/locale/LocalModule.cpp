/*
 * Translates text keys into the language of the system. Init picks one column of the language
 * table and copies it into dic, and the lookups then read only that copy. The static Local calls
 * go through Live and still answer with the key or the fallback when there is no world or module.
 */
#include "core/locale/LocalModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "host/loop/Application.h"
#include "host/scene/World.h"
#include "tables/rows/texts/LanguageData.h"

namespace NuroGame {

namespace {
// Unlike Instance, this asks for a world first and does not touch the registry without one.
LocalModule *Live() {
    if (!host::World::Current())
        return nullptr;
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<LocalModule>() : nullptr;
}
} // namespace

LocalModule *LocalModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<LocalModule>() : nullptr;
}

// Plain "Chinese" counts as simplified, and every language not named here falls to English.
LocalModule::Column LocalModule::ColumnFor(const std::string &systemLanguage) {
    if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified")
        return Column::Chinese;
    if (systemLanguage == "ChineseTraditional")
        return Column::TraditionalChinese;
    return Column::English;
}

void LocalModule::Init() {
    dic.clear();
    // The column is chosen once per Init, so a changed system language shows only after Init runs
    // again.
    column_ = ColumnFor(host::Application::SystemLanguage());
    try {
        for (const std::string &key : LanguageData::GetKeys()) {
            std::shared_ptr<const LanguageData> row = LanguageData::GetData(key);
            if (!row)
                continue;
            const std::string &text = column_ == Column::Chinese              ? row->chinese
                                      : column_ == Column::TraditionalChinese ? row->traditionalchinese
                                                                              : row->english;
            // An empty cell is stored too, and a lookup then returns that empty text and not the
            // key.
            dic[key] = text;
        }
    } catch (const std::exception &e) {
        // The reader has logged why; every key then shows itself, which keeps the game usable.
        DebugTool::LogError(std::string("LocalModule: no language table, keys are shown as they are: ") + e.what());
        // The failure may come halfway through the keys; dropping what was copied avoids a mix of
        // translated texts and bare keys.
        dic.clear();
    }
}

std::string LocalModule::GetValue(const std::string &key) const {
    auto it = dic.find(key);
    return it != dic.end() ? it->second : key;
}

// The fallback replaces the key as the answer to a miss, so a caller can pass "" to get nothing
// shown.
std::string LocalModule::GetValue(const std::string &key, const std::string &fallback) const {
    auto it = dic.find(key);
    return it != dic.end() ? it->second : fallback;
}

std::string LocalModule::Local(const std::string &key) {
    LocalModule *module = Live();
    return module ? module->GetValue(key) : key;
}

std::string LocalModule::Local(const std::string &key, const std::string &fallback) {
    LocalModule *module = Live();
    return module ? module->GetValue(key, fallback) : fallback;
}

} // namespace NuroGame
