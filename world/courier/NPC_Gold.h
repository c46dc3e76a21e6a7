#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "modes/objects/NPC_New.h"

namespace NuroGame {

class NPC_Gold_HeadUI;

// A gold courier of the home city, one per slot that can be bought (the slot is the row's extra value):
// hidden until owned, then showing its countdown, and handing over its gold when the pick-up window asks.
class NPC_Gold : public NPC_New {
public:
    enum class NPCGoldStete { State_HavenotBuy = 0, State_Getting = 1, State_Activing = 2, State_Wait = 3 };

    int active_index = 0;
    host::Ref<NPC_Gold_HeadUI> headui;
    bool have_buy = false;
    bool is_getting = false;
    bool is_active = false;
    NPCGoldStete state = NPCGoldStete::State_HavenotBuy;

    void LoadWithKey(const std::string &key, host::TmxMap *map) override;
    void event_listener_delegate(const std::string &type, const host::ArmatureEvent &event) override;
    void OnContactEnter(host::Collider2D &other) override;
    void OnContactExit(host::Collider2D &other) override;
    void ActiveUI() override;
    void InActiveUI() override;

    void HandleBuyExpress(NoticeID = NoticeID::BUY_EXPRESS_UPDATE, Args * = nullptr);
    void HandleOpenGold(NoticeID id, Args *args);
    void UpdateState();
    void UpdateUI();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening = false;
};

} // namespace NuroGame
