#pragma once
#include "core/items/ItemObj.h"
#include "modes/rooms/RoomBase.h"
#include "tables/rows/creatures/EnimyStruct.h"

#include <map>
#include <optional>
#include <vector>

namespace NuroGame {

class Creature;

// The room behaviour of every room with enemies. The mode controller hands it the waves, the drops by spawn
// order and the boss drops right after InitRoom; the delayed preload creates every enemy of every wave at once,
// hidden and inert; ACTIVE_ROOM starts the first wave, each wave's last death the next, and when none is left
// the room reports CLEAR_ROOM. It also answers the hero's death (the relive window, the give-up or the lost
// result a second later) and places the stage's reward chest on SHOW_BOX.
class RoomFight : public RoomBase {
public:
    static constexpr int FramesBetweenEnemies = 7;
    static constexpr const char *BoxTemplate = "Prefabs/box";
    static constexpr float HeroDeadDelay = 1.0f;

    std::optional<EnimyWaves> enimies;
    std::vector<std::vector<host::Ref<Creature>>> enimiesobj;
    std::optional<std::map<int, ItemObjList>> drops;
    std::optional<ItemObjList> bossdrops;
    int fightIndex = 0;
    int allnum = 0;
    int cameout_num = 0;
    int enimy_num = 0;
    int box_num = 0;
    bool can_star_strengh = true;
    bool hasactived = false;

    void load_bigdata() override;
    void OnEventHandler(int noticeID, Args *args) override;

    virtual void SetEnimies(int num, const EnimyWaves &waves);
    virtual void SetDrops(const std::map<int, ItemObjList> &dropsBySpawn);
    virtual void SetBossDrops(const ItemObjList &list);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Creates one wave's enemies at random points of their birth rectangles; false (logged) when a birth
    // rectangle is missing.
    bool PreloadPassEnimy(const std::vector<EnimyStruct> &wave, std::vector<host::Ref<Creature>> &created);
    // Starts wave fightIndex, or reports the room clear when there is none (or it is empty).
    void TestEnimyAndProcess();
    void OnActiveRoom();
    void OnEnimyDead();
    // Places the next reward chest at the map's "boxes/box" + n; a map without "boxes" shows none. The chest
    // is numbered n, so the action button it offers opens this chest alone.
    void OnShowBox(Args *args);

private:
    host::Routine HideAfter(float seconds);
    host::Routine FrameDelayShowEnimy(int wave);
    host::Routine HeroDeadAfter(float seconds);
};

} // namespace NuroGame
