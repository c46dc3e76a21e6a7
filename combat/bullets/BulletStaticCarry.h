#pragma once
#include "core/tools/ToolsEnums.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <utility>
#include <vector>

namespace NuroGame {

class FireCreature;

// The attacker's snapshot of one skill use, made once by skill activation and shared by every fire and
// bullet of that use, so clearing Owner or Target here is seen by all of them at once.
struct BulletStaticCarry {
    host::Ref<FireCreature> Owner;                 // cleared when it dies while a bullet of this use lives
    host::Ref<FireCreature> Target;                // the owner's marked creature at the start; cleared when it dies
    host::Ref<host::Object> Attachedmap;           // the map the owner stands in
    float up = 0;                                  // height of the shot above the ground, world units
    NuroGame::Group Group = NuroGame::Group::Hero; // the owner's side
    float Atk = 0;
    float Atk_wp = 0;
    std::vector<float> Atk_ps; // per species, index 0 for all
    float Truehurt = 0;
    float Truehurt_k = 0;
    std::vector<int> Attachbuff;
    float Big_k = 0;
    float Vampire_p = 0;
    float Recover = 0;
    float Recover_p = 0;

    BulletStaticCarry() = default;
    BulletStaticCarry(host::Ref<FireCreature> owner, host::Ref<FireCreature> target,
                      host::Ref<host::Object> attachedmap, float up_, NuroGame::Group group_, float atk, float atkWp,
                      std::vector<float> atkPs, float truehurt, float truehurtK, std::vector<int> attachbuff,
                      float bigK, float vampireP, float recover, float recoverP)
        : Owner(std::move(owner)), Target(std::move(target)), Attachedmap(std::move(attachedmap)), up(up_),
          Group(group_), Atk(atk), Atk_wp(atkWp), Atk_ps(std::move(atkPs)), Truehurt(truehurt), Truehurt_k(truehurtK),
          Attachbuff(std::move(attachbuff)), Big_k(bigK), Vampire_p(vampireP), Recover(recover), Recover_p(recoverP) {}
};

} // namespace NuroGame
