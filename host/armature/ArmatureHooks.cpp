/*
 * Keeps two process-wide lists of callbacks, one told of animation starts and one of sound events,
 * and calls them in the order they were added. Adding answers an id, which the matching remove
 * takes back. Callbacks run one by one inside World::Guard, under a label that names their list.
 */
#include "host/armature/ArmatureHooks.h"

#include "host/scene/World.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace host {
namespace {
template <class Fn> struct Registry {
    std::vector<std::pair<int, Fn>> items;
    // Ids count up from 1 and go on counting after a list is cleared, so an old id cannot remove a
    // newer callback. 0 is the answer for an empty function, which is not stored.
    int next = 1;
    int Add(Fn fn) {
        if (!fn)
            return 0;
        items.emplace_back(next, std::move(fn));
        return next++;
    }
    void Remove(int id) {
        items.erase(std::remove_if(items.begin(), items.end(), [id](auto &p) { return p.first == id; }), items.end());
    }
};
Registry<ArmatureHooks::StartHook> &Starts() {
    static Registry<ArmatureHooks::StartHook> r;
    return r;
}
Registry<ArmatureHooks::SoundListener> &Sounds() {
    static Registry<ArmatureHooks::SoundListener> r;
    return r;
}
} // namespace

void ArmatureHooks::SetAnimationStartHook(StartHook hook) {
    // Clearing first also drops the hooks that were added by id. The new hook's own id is not
    // handed out.
    Starts().items.clear();
    Starts().Add(std::move(hook));
}
int ArmatureHooks::AddAnimationStartHook(StartHook hook) {
    return Starts().Add(std::move(hook));
}
void ArmatureHooks::RemoveAnimationStartHook(int id) {
    Starts().Remove(id);
}
int ArmatureHooks::AddSoundEventListener(SoundListener listener) {
    return Sounds().Add(std::move(listener));
}
void ArmatureHooks::RemoveSoundEventListener(int id) {
    Sounds().Remove(id);
}
void ArmatureHooks::ClearSoundEventListeners() {
    Sounds().items.clear();
}

// Copies of the lists are walked, so a hook may add or remove hooks while it runs.
void ArmatureHooks::NotifyAnimationStart(const std::string &dataName, const std::string &animationName) {
    auto hooks = Starts().items;
    for (auto &entry : hooks) {
        auto &fn = entry.second;
        World::Guard("armature start hook", [&] { fn(dataName, animationName); });
    }
}

void ArmatureHooks::DispatchSoundEvent(const ArmatureEvent &event) {
    auto listeners = Sounds().items;
    for (auto &entry : listeners) {
        auto &fn = entry.second;
        World::Guard("armature sound event", [&] { fn(event); });
    }
}

} // namespace host
