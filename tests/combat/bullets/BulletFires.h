#pragma once
// The fire rows of the bullet and pool tests: one program, so one FireData table for both suites.
#include "combat/fire/FightFixture.h"

namespace nurotest {

inline const std::vector<FireRow> &BulletFires() {
    // {id, strategy, array, bullet, lifetime, fire delay, follow range, follow angle}
    static const std::vector<FireRow> rows = {
        {201, 13, {2, 0, 300}, 1, 2},             // one-time bolts at 3 u/s
        {202, 13, {2, 0, 300}, 2, 2},             // bolts that pass through
        {203, 13, {2, 0, 300}, 3, 2},             // art without a hit window
        {204, 13, {2, 0, 0}, 1, 0.5f},            // standing bolts that live 0.5 s
        {205, 12, {2, 0}, 1, 0.3f, 0.2f},         // a child fired 0.2 s (real) after its parent dies
        {206, 13, {2, 0, 300}, 1, 2, 0, 200, 10}, // homing within 2 units, 10 degrees a frame at most
        {207, 13, {2, 0, 300}, 3, -1},            // lives its start animation (0.75 s)
        {208, 13, {2, 0, 300}, 1, 0},             // dies in its first frame step
        {209, 9, {100, 2.9f}, 1, 0.5f},           // Shining chain link
        {210, 13, {2, 0, 0}, 5, 0.3f},            // a bolt without a disappear animation
        {211, 13, {2, 0, 0}, 4, 1},               // a ground bolt
        {301, 13, {4, 90, 300}, 1, 0.2f},         // a fan of four short-lived bolts
        {302, 15, {2, 100, 90}, 1, 0.2f},         // orbiting balls
        {303, 4, {50, 1}, 1, 0.2f},               // a mirrored slash
        {304, 14, {2, 90, 100}, 1, 0.2f},         // a pushed fan
    };
    return rows;
}

} // namespace nurotest
