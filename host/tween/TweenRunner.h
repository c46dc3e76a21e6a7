#pragma once
#include "host/scene/Component.h"
#include "host/tween/TweenHandle.h"

#include <memory>
#include <vector>

namespace host {

// Holds the world's tweens and advances them in the frame's LateUpdate phase. It lives on a hidden persistent
// object, so the tweens go with their world.
class TweenRunner : public Component {
public:
    // The current world's runner, made on first use.
    static TweenRunner *Instance();
    // The runner when one exists, without making it.
    static TweenRunner *Existing();

    TweenHandle &Add(std::unique_ptr<TweenHandle> tween);
    void Tick();
    std::vector<TweenHandle *> Live();
    TweenHandle *Find(uint64_t id);
    size_t Count() const;

    void OnDestroy() override;

private:
    int hook_ = 0;
    std::vector<std::unique_ptr<TweenHandle>> tweens_;
    std::vector<std::unique_ptr<TweenHandle>> added_;
    bool ticking_ = false;
};

} // namespace host
