#pragma once
#include <functional>

namespace NuroGame {

// What the top bar asks of modules that live elsewhere (the cards, the mail box, the mode switch).
// Their owners fill these in; until then the neutral answers stand: no card or mail badges,
// and not in the home city.
struct TopbarEnvironment {
    // MonthlyModule / WeeklyModule: VipLeft (days of the card left) and CanGet (today's reward waiting).
    std::function<int()> monthlyVipLeft;
    std::function<bool()> monthlyCanGet;
    std::function<int()> weeklyVipLeft;
    std::function<bool()> weeklyCanGet;
    // PostModule.HaveNotRead.
    std::function<bool()> haveNotReadMail;
    // LogicModule.PType as its ProcessType number (Normal, the home city, is 2).
    std::function<int()> processType;

    static TopbarEnvironment &Current();
    static void Reset() { Current() = TopbarEnvironment{}; }
};

} // namespace NuroGame
