/*
 * Advances a creature's buffs by one time step, applies those that fall due, and draws a buff's
 * look. Permanent buffs are walked before running ones, and both go through the same activation,
 * which changes HP first and then fires the buff's skill. Only running buffs that are not forever
 * use up their count and get removed.
 */
#include "combat/buffs/BuffStep.h"

#include "combat/attributes/CreatureSoftdata.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "tables/rows/buffs/BuffData.h"

#include <algorithm>
#include <utility>

namespace NuroGame {

namespace {

// The instances a step walks, taken before it starts: buffs an activation adds wait for the next step,
// and instances an activation removed are skipped.
std::vector<std::pair<int, std::vector<std::shared_ptr<Buff>>>> Snapshot(const BuffTable &table) {
    // The copied shared pointers keep an instance alive even if an activation takes it out of the
    // table.
    std::vector<std::pair<int, std::vector<std::shared_ptr<Buff>>>> snapshot;
    snapshot.reserve(table.size());
    for (const auto &[id, instances] : table)
        snapshot.emplace_back(id, instances);
    return snapshot;
}

bool StillIn(const BuffTable &table, const std::shared_ptr<Buff> &buff) {
    auto it = table.find(buff->buffID);
    return it != table.end() && std::find(it->second.begin(), it->second.end(), buff) != it->second.end();
}

} // namespace

void BuffStep::UpdateBuffs(BuffOwner &owner, float s) {
    CreatureSoftdata &soft = owner.Softdata();
    bool aiPath = !soft.IsHero(); // a hero never steers
    for (int pass = 0; pass < 2; ++pass) {
        bool running = pass == 1;
        BuffTable &table = running ? soft.GetRunningBuff() : soft.GetStableBuff();
        // The running table is copied only after the permanent pass, so a running buff added by a
        // permanent one is already walked in this step.
        for (auto &[id, instances] : Snapshot(table)) {
            for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
                const std::shared_ptr<Buff> &buff = *it;
                if (!StillIn(table, buff))
                    continue;
                // Exactly zero still waits: from 0.5 with steps of 0.25 the interval goes 0.25, 0,
                // -0.25 and fires on the third step. The reset drops the overshoot, so an instance
                // fires at most once per step.
                buff->interval -= s;
                if (buff->interval >= 0.0f)
                    continue;
                auto row = BuffData::GetData(id);
                if (!row)
                    continue;
                buff->interval = row->ActiveInterval;
                // One activated buff whose row has AIPath off keeps the flag off for the rest of
                // this step; buffs that are not due have no say.
                aiPath = aiPath && static_cast<bool>(row->AIPath);
                soft.SetAIPath(aiPath); // the activation may look at it
                ActiveBuff(owner, *buff);
                if (!running || row->IsForever)
                    continue;
                // Counted after the activation, so the last one still takes effect: time 3 fires
                // three times, time 0 fires once and goes.
                if (buff->time >= 1) {
                    --buff->time;
                    if (buff->time == 0)
                        soft.DelRunningBuff(buff);
                } else {
                    soft.DelRunningBuff(buff);
                }
            }
        }
    }
    soft.SetAIPath(aiPath);
}

void BuffStep::ActiveBuff(BuffOwner &owner, const Buff &buff) {
    CreatureSoftdata &soft = owner.Softdata();
    auto row = BuffData::GetData(buff.buffID);
    if (!row)
        return;
    float change = soft.BuffHpChange(buff);
    // Invincibility stops losses only; healing still passes and alone gets the recovery bonus. The
    // skill below fires even when HP did not change.
    if (change != 0.0f && !(change < 0.0f && soft.Invincible())) {
        if (change > 0.0f)
            change = soft.BuffRecover(change);
        owner.ChangeHp(change, row->FlyType);
    }
    int skill = row->ActiveSkillId;
    if (skill != 0)
        owner.ActiveSkillByID(skill);
}

void BuffStep::ShowBuff(BuffOwner &owner, int buffId) {
    auto row = BuffData::GetData(buffId);
    // Id 0 undoes the colour blend; a non-zero id without a row leaves the look untouched.
    if (buffId != 0) {
        if (row)
            owner.SetNodeBlendColor(FrameTools::ToColor(row->BodyColor), row->ColorScale,
                                    static_cast<float>(static_cast<int>(row->ColorType)));
    } else {
        owner.RecoverNodeBlendColor();
    }
    if (!row)
        return;
    if (!row->StateAction.empty())
        owner.PlayStateAction(Tools::RandAction(row->StateAction, row->StateActionCount));
    if (!row->HitAction.empty())
        owner.PlayHitAction(Tools::RandAction(row->HitAction, row->HitActionCount));
}

} // namespace NuroGame
