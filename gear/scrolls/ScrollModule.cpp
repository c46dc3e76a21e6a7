/*
 * Carries each scroll from charging to pushed through two profile values, an energy and a flag.
 * Init has to run first: it fills the material maps that charging and the drop fallback look up,
 * and brings the two values into agreement. Materials then raise the energy through ToEnergy until
 * GetScrollState reports 2, and ScrollPush spends a full charge on a random try. A success, or a
 * granted scroll item, ends at energy -1 with the flag set, after which ToEnergy adds nothing
 * more.
 */
#include "gear/scrolls/ScrollModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/GearReports.h"
#include "tables/rows/scrolls/Roguelike_DefaultMaterial.h"
#include "tables/rows/scrolls/Roguelike_ScrollData.h"

#include <algorithm>
#include <set>

namespace NuroGame {

namespace {

constexpr const char *kTableCheck =
    "表格检查失败:Roguelike_DefaultMaterial应与Roguelike_ScrollData-UnlockMaterialID有同样的key";

} // namespace

ScrollModule *ScrollModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ScrollModule>() : nullptr;
}

void ScrollModule::Init() {
    // Cleared first so that a repeated Init rebuilds the maps from the tables alone.
    material_default_drop.clear();
    material_energy_scroll.clear();
    material_needunlock_scroll.clear();
    for (int material : Roguelike_DefaultMaterial::GetKeys()) {
        if (auto row = Roguelike_DefaultMaterial::GetData(material))
            material_default_drop[material] = row->DefaultMaterialID.Value();
    }
    std::vector<int> scrolls = Roguelike_ScrollData::GetKeys();
    for (int scroll : scrolls) {
        auto row = Roguelike_ScrollData::GetData(scroll);
        if (!row)
            continue;
        // When two scrolls name the same material, the one later in key order replaces the
        // earlier.
        material_energy_scroll[row->EnergyMaterialID.Value()] = scroll;
        material_needunlock_scroll[row->UnlockMaterialID.Value()] = scroll;
    }
    // The check only reports: the game goes on with the maps as built.
    if (material_needunlock_scroll.size() != material_default_drop.size())
        DebugTool::LogError(kTableCheck);
    // Equal sizes do not prove equal keys: {1, 2} against {1, 3} passes the count, and this loop
    // then reports 2.
    for (const auto &[material, fallback] : material_default_drop) {
        if (!material_needunlock_scroll.count(material))
            DebugTool::LogError(kTableCheck + std::to_string(material));
    }
    // Energy and flag are two profile values; a scroll that either one calls pushed is pushed.
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    for (int scroll : scrolls) {
        if (data->GetScrollEnergy(scroll) < 0 || data->GetScrollPushed(scroll)) {
            // Each value is written only when it differs, so scrolls already in agreement cause no
            // profile writes.
            if (data->GetScrollEnergy(scroll) != -1)
                data->SetScrollEnergy(scroll, -1);
            if (!data->GetScrollPushed(scroll))
                data->SetScrollPushed(scroll, true);
        }
    }
}

int ScrollModule::Material2Energy(int materialId) const {
    auto it = material_energy_scroll.find(materialId);
    return it == material_energy_scroll.end() ? 0 : it->second;
}

// Follows fallbacks until a material is unlocked or has no default row. If 5 falls back to 3, 3
// has no row and the scroll that 5 unlocks is not pushed, the result is 3. Without a profile
// nothing counts as unlocked, so the chain runs to its end.
int ScrollModule::GetFinalMaterialID(int materialId) const {
    DataModule *data = DataModule::Instance();
    std::set<int> seen;
    int material = materialId;
    for (auto it = material_default_drop.find(material); it != material_default_drop.end();
         it = material_default_drop.find(material)) {
        // A failed insert means this material was visited before: 5 to 3 to 5 stops here and
        // returns 5.
        if (!seen.insert(material).second) {
            // The tables' own check rejects such a chain; at run time it must not hang the drop.
            DebugTool::LogError("Roguelike_DefaultMaterial循环:" + std::to_string(materialId));
            return material;
        }
        // A material that no scroll unlocks can never be unlocked: it keeps falling back.
        auto unlock = material_needunlock_scroll.find(material);
        if (unlock != material_needunlock_scroll.end() && data && data->GetScrollPushed(unlock->second))
            return material;
        material = it->second;
    }
    return material;
}

void ScrollModule::ToEnergy(int materialId, int amount) {
    int scroll = Material2Energy(materialId);
    if (scroll <= 0) {
        DebugTool::LogError("充能失败，未找到对应卷轴,法球ID" + std::to_string(materialId));
        return;
    }
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    int energy = data->GetScrollEnergy(scroll);
    // Negative energy marks a pushed scroll; adding to it would lift it off the mark and make it
    // look like one still charging.
    if (energy >= 0)
        data->SetScrollEnergy(scroll, energy + amount);
}

void ScrollModule::GetScrollPushed(int scrollId) {
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    // The energy is set even if the flag already is, which keeps the two values in step. The
    // report and the broadcast below happen just on the first push.
    data->SetScrollEnergy(scrollId, -1);
    if (data->GetScrollPushed(scrollId))
        return;
    data->SetScrollPushed(scrollId, true);
    // Analytics hears of it only while it runs: a grant never starts the online side.
    GearReports::Event("getpushed");
    NoticeUI::Broadcast(NoticeID::UPDATE_SCROLL, Args{scrollId});
}

// With StartShow 10 and FullEnergy 50, energy 9 gives 0, 10 gives 1, 50 gives 2 and -1 gives 3.
// The pushed test comes before the row look-up, so a pushed scroll reports 3 even without a table
// row.
int ScrollModule::GetScrollState(int scrollId) const {
    DataModule *data = DataModule::Instance();
    int energy = data ? data->GetScrollEnergy(scrollId) : 0;
    if (energy < 0)
        return 3;
    auto row = Roguelike_ScrollData::GetData(scrollId);
    if (!row || energy < row->StartShow.Value())
        return 0;
    return energy >= row->FullEnergy.Value() ? 2 : 1;
}

// True exactly when GetScrollState would return something other than 0, so the two thresholds have
// to change together.
bool ScrollModule::IsShowInFrame(int scrollId) const {
    DataModule *data = DataModule::Instance();
    int energy = data ? data->GetScrollEnergy(scrollId) : 0;
    auto row = Roguelike_ScrollData::GetData(scrollId);
    return energy < 0 || (row && energy >= row->StartShow.Value());
}

float ScrollModule::GetPushPercent(int scrollId, int attempt) const {
    auto row = Roguelike_ScrollData::GetData(scrollId);
    float base = row ? row->Push.Value() : 0.0f;
    // With a base of 0.3 and a step of 0.1, attempt 3 gives 0.5. The clamp keeps many retries from
    // passing 1.
    float chance = static_cast<float>(attempt - 1) * ConfigInGame::ScrollPushSuccessAcc + base;
    return std::clamp(chance, 0.0f, 1.0f);
}

void ScrollModule::ScrollPush(int scrollId, int attempt, const std::function<void(bool)> &callback) {
    DataModule *data = DataModule::Instance();
    auto row = Roguelike_ScrollData::GetData(scrollId);
    if (!data || !row)
        return;
    int energy = data->GetScrollEnergy(scrollId);
    int full = row->FullEnergy.Value();
    // A pushed scroll holds -1, so it is refused here as well.
    if (energy - full < 0) {
        DebugTool::LogError("充能不足");
        return;
    }
    energy -= full;
    // The reduced charge is stored before the roll, so a failed try stays paid: 120 with a full
    // charge of 100 leaves 20.
    data->SetScrollEnergy(scrollId, energy);
    const bool success = Tools::Rand1(GetPushPercent(scrollId, attempt));
    const int s = success ? 1 : 0;
    GearReports::CountRecord("[7]-" + std::to_string(s) + "]", {7, s, scrollId});
    if (success) {
        // Success overwrites whatever charge was left with the pushed mark, so the 20 left over in
        // such a case is not kept.
        data->SetScrollEnergy(scrollId, -1);
        if (data->GetScrollPushed(scrollId)) {
            DebugTool::LogError("之前充能完成");
            return;
        }
        data->SetScrollPushed(scrollId, true);
        if (callback) {
            // The event is pushed before the callback runs; without a callback neither happens,
            // though the scroll is pushed all the same.
            data->PushEvent(REvent::scrollpushsuccess, scrollId);
            callback(true);
        }
        return;
    }
    if (callback) {
        data->PushEvent(REvent::scrollpushfail, scrollId);
        callback(false);
    }
}

bool ScrollModule::HasScrollCanPush() const {
    for (int scroll : Roguelike_ScrollData::GetKeys()) {
        if (GetScrollState(scroll) == 2)
            return true;
    }
    return false;
}

} // namespace NuroGame
