/*
 * Saves the toggle's state as 1 or 0 each time its listener fires; WorldMapFrame::OnGo skips its
 * warning while the stored value is nonzero.
 */
#include "world/map/Lv7Plus.h"

#include "core/storage/StorageModule.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Toggle.h"

namespace NuroGame {

void Lv7Plus::Start() {
    if (auto *toggle = GetObject()->GetComponentInChildren<host::Toggle>(true))
        toggle->AddListener([](bool on) { StorageModule::SaveInt(StorageKey::Lv7PlusNeverShow, on ? 1 : 0); });
}

NURO_COMPONENT(Lv7Plus);

} // namespace NuroGame
