/*
 * Builds, finds and tears down the one registry object. Instance returns the live registry or
 * makes a new one under the lock; DestroyInstance destroys it at once and resets the reference, so
 * a later Instance call starts afresh.
 */
#include "base/registry/RootModule.h"

#include "base/registry/DebugTool.h"
#include "host/scene/World.h"

#include <cxxabi.h>

#include <cstdlib>

namespace NuroGame {

host::Ref<RootModule> RootModule::instance;
std::mutex RootModule::syncRoot;
std::string RootModule::LoginData;
bool RootModule::destroying_ = false;

namespace {
// A registry already being destroyed counts as absent even while the reference still resolves.
bool Live(const host::Ref<RootModule> &r) {
    RootModule *root = r.Get();
    return root && root->GetObject() && !root->GetObject()->IsDestroying() && !root->IsDestroying();
}

host::Object *FindLeftover(host::World &world) {
    if (host::Object *o = world.FindObject("RootModule"))
        return o;
    for (host::Object *root : world.AllRoots()) // FindObject skips inactive objects
        if (root->Name() == "RootModule" && !root->IsDestroying())
            return root;
    return nullptr;
}
} // namespace

RootModule *RootModule::Instance() {
    // While the registry is torn down its modules' disable and destroy callbacks may still ask for modules:
    // they find none, and no second registry is made behind the dying one.
    if (destroying_)
        return nullptr;
    if (Live(instance))
        return instance.Get();
    std::lock_guard<std::mutex> lock(syncRoot);
    // Checked again because another thread may have built the registry while this one waited for
    // the lock.
    if (Live(instance))
        return instance.Get();
    host::World *world = host::World::Current();
    if (!world) {
        DebugTool::LogError("RootModule: no world to live in");
        return nullptr;
    }
    // A leftover of an earlier registry never becomes the registry.
    if (host::Object *old = FindLeftover(*world)) {
        old->SetParent(nullptr);
        host::Object::Destroy(old);
    }
    host::Object *object = host::Object::Create("RootModule");
    RootModule *root = object->AddComponent<RootModule>();
    instance = root;
    object->DontDestroyOnLoad();
    return root;
}

void RootModule::DestroyInstance() {
    // A module callback that calls this during the teardown returns here and leaves the outer call
    // to finish.
    if (destroying_)
        return;
    RootModule *root = Instance();
    if (root) {
        // Code that kept the registry pointer can still call GetModule during the teardown: the
        // empty table makes the lookup miss, and tearingDown_ then turns the request into a log
        // entry and null.
        root->dict.clear();
        root->tearingDown_ = true;
        destroying_ = true;
        try {
            host::Object::DestroyImmediate(root->GetObject());
        } catch (...) {
            // Left set after a throw, the flag would make Instance return null from then on.
            destroying_ = false;
            instance.Reset();
            throw;
        }
        destroying_ = false;
    }
    instance.Reset();
    LoginData.clear();
}

std::string RootModule::SimpleName(const std::type_info &type) {
    int status = 0;
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used; freeing a null pointer below does nothing.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void RootModule::ReportTearDownRequest(const std::type_info &type) {
    DebugTool::LogError("RootModule 正在销毁，不能再创建模块: " + SimpleName(type));
}

} // namespace NuroGame
