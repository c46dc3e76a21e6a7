/*
 * Keeps the per-step actions in a runner component on the module's own object. The first
 * registration adds the runner and removing the last action destroys it, so each method looks the
 * runner up again instead of keeping a pointer to it.
 */
#include "base/registry/CallbackModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/FixedUpdateBehaviour.h"
#include "base/registry/RootModule.h"
#include "host/scene/Object.h"

#include <algorithm>

namespace NuroGame {

CallbackModule *CallbackModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<CallbackModule>() : nullptr;
}

FixedUpdateBehaviour *CallbackModule::Runner() const {
    return GetObject()->GetComponent<FixedUpdateBehaviour>();
}

void CallbackModule::RegisteFixedUpdateCallback(const Action &action) {
    FixedUpdateBehaviour *runner = Runner();
    if (!runner)
        runner = GetObject()->AddComponent<FixedUpdateBehaviour>();
    auto &list = runner->callbacks;
    // Equality is target plus method, so registering the same method of the same object twice
    // still runs it once per step.
    if (std::find(list.begin(), list.end(), action) == list.end())
        list.push_back(action);
}

bool CallbackModule::HasFixedUpdateCallback(const Action &action) const {
    FixedUpdateBehaviour *runner = Runner();
    return runner && std::find(runner->callbacks.begin(), runner->callbacks.end(), action) != runner->callbacks.end();
}

void CallbackModule::UnRegisteFixedUpdateCallback(const Action &action) {
    FixedUpdateBehaviour *runner = Runner();
    if (!runner) {
        // Nothing was registered (or the last action is already gone): the action is not found either.
        DebugTool::LogError("未发现callback");
        return;
    }
    auto &list = runner->callbacks;
    auto it = std::find(list.begin(), list.end(), action);
    if (it != list.end())
        list.erase(it);
    else
        DebugTool::LogError("未发现callback");
    // This may run inside the runner's own loop when an action unregisters itself; that loop tests
    // a weak reference to the runner and ends. The list lives in the runner, so it must not be
    // touched after this call.
    if (list.empty())
        host::Object::DestroyImmediate(runner);
}

} // namespace NuroGame
