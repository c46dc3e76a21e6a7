#pragma once
#include <memory>

namespace NuroGame {

class CreatureSoftdata;

enum class CreatureStateEvent { Birth = 0, Death = 1, ChangeHp = 2 };

// A view that follows one creature (the top bar): it gets the creature's store once and then hears changes.
class CreatureStateInterface {
public:
    virtual ~CreatureStateInterface() = default;
    virtual void BingSoftdata(std::shared_ptr<CreatureSoftdata> softdata) = 0;
    virtual void CreatureEvent(CreatureStateEvent event, float value) = 0;
};

} // namespace NuroGame
