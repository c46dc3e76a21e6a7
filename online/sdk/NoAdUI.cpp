/*
 * Writes the player's voucher count into the text on the same object, once in Awake and again on
 * each VALUE_NOAD notice received between OnEnable and OnDisable.
 */
#include "online/sdk/NoAdUI.h"

#include "base/bus/NoticeUI.h"
#include "core/locale/LocalModule.h"
#include "core/locale/StringConfig.h"
#include "core/profile/DataModule.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Text.h"

namespace NuroGame {

void NoAdUI::Awake() {
    text = host::Ref<host::Text>(GetObject()->GetComponent<host::Text>());
    // Needs the reference taken just above: without a text component, Fill returns and leaves
    // nothing changed.
    Fill();
    GetObject()->SetActive(false);
}

void NoAdUI::Fill() {
    host::Text *label = text.Get();
    if (!label)
        return;
    DataModule *data = DataModule::Instance();
    // LocalModule gives the key itself when the text has no row, and the key is formatted the same.
    label->SetText(host::Format(LocalModule::Local(StringConfig::NoadText), data ? data->Noad() : 0));
}

void NoAdUI::OnNoad(NoticeID, Args *) {
    Fill();
}

void NoAdUI::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::VALUE_NOAD, NoticeCall::Of<&NoAdUI::OnNoad>(this));
}

// Names the same method and object as OnEnable, so that the removal matches that registration.
void NoAdUI::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::VALUE_NOAD, NoticeCall::Of<&NoAdUI::OnNoad>(this));
}

NURO_COMPONENT(NoAdUI);

} // namespace NuroGame
