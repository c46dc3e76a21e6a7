#pragma once
#include <functional>
#include <utility>

namespace NuroGame {

// A module fills a hook left for it elsewhere only when nobody has: a hook already in place (a test's
// recorder, another owner's answer) stays. Every hook a module installs looks the module up on each call, so
// one installed by an earlier registry keeps working after a logout.
template <class F, class G> void FillHook(std::function<F> &hook, G &&answer) {
    if (!hook)
        hook = std::forward<G>(answer);
}

} // namespace NuroGame
