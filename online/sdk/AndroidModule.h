#pragma once
#include "base/registry/BaseModule.h"
#include "host/platform/AndroidBridge.h"
#include "host/scene/Component.h"

#include <functional>

namespace NuroGame {

// The running app's activity, fetched once, and its UI thread.
class AndroidModule : public host::Component, public BaseModule {
public:
    static AndroidModule *Instance();
    void Init() override {}
    host::AndroidBridge::Activity *GetActivity();
    void RunOnUIThread(const std::function<void()> &runnable);

private:
    host::AndroidBridge::Activity *currentActivity = nullptr;
};

} // namespace NuroGame
