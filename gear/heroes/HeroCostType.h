#pragma once

namespace NuroGame {

// How a hero is obtained (HeroData.CostType). 7 and 8 were never used.
enum class HeroCostType : int {
    None = 0,
    Gold = 1,
    Diamond = 2,
    AD = 3, // sold for BanAdValue diamonds
    Checkin = 4,
    BuyinStore = 5,
    BuyImmediately = 6, // bought at once as the store row Value
    NextVersion = 9,
};

// The hero window's stat summary of one hero.
struct HeroFightDataUI {
    float CreatureAtk = 0;
    float WeaponAtk = 0;
    float PracticeAtk = 0;
    float CreatureHp = 0;
    float WeaponHp = 0;
    float AtkSpeed = 0;
    float MoveSpeed = 0;
    float AtkRange = 0;
};

} // namespace NuroGame
