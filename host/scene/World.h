#pragma once
#include "host/loop/Clock.h"
#include "host/loop/Routine.h"
#include "host/loop/Time.h"
#include "host/scene/Ref.h"
#include "host/scene/Scene.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Object;
class Component;

// The frame's phases, in the order a frame runs them. Host services (input, network, physics, tweens,
// drawing) hook into them.
enum class Phase {
    Input,      // poll input and network
    Physics,    // inside each fixed step, after FixedUpdate: step bodies and deliver triggers
    Update,     // after the components' Update and the invokes, before routines
    LateUpdate, // after the components' LateUpdate: tweens
    Draw,
    EndOfFrame, // after end-of-frame routines, before deferred destruction
};

// Everything a running game has: scenes and their objects, time, routines, invokes and the frame loop.
// One world is current at a time (the app's, or a test's fresh one).
class World {
public:
    explicit World(std::unique_ptr<Clock> clock = nullptr);
    ~World();
    World(const World &) = delete;
    World &operator=(const World &) = delete;

    static World *Current();
    void MakeCurrent();

    Clock &GetClock() { return *clock_; }
    // The manual clock when the world runs on one (tests, headless replays), else null.
    ManualClock *GetManualClock() { return manual_; }
    TimeState &GetTime() { return time_; }
    SceneManager &Scenes() { return scenes_; }
    Scene &ActiveScene() { return *active_; }
    Scene &PersistentScene() { return *persistent_; }

    // Runs one frame: input, fixed steps, Update, invokes, routines, LateUpdate, tweens, draw, end of frame,
    // deferred destruction and scene loads.
    void Step();
    // With a manual clock: advance it by dt and run a frame; n frames; frames until seconds of real time passed.
    void StepFrame(double dt = 1.0 / 60.0);
    void StepFrames(int n, double dt = 1.0 / 60.0);
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);
    // The processor's own time since the running frame began (not the game clock): what the frame has cost
    // so far, for work that waits for a quiet frame.
    double SecondsIntoFrame() const;

    int AddHook(Phase phase, std::function<void()> fn, int order = 0);
    void RemoveHook(int id);

    // Routines owned by no component (tools, tests) run until they end or the world goes.
    uint64_t StartRoutine(Routine routine, Component *owner = nullptr);
    void StopRoutine(uint64_t id);
    void StopRoutines(Component *owner);
    bool IsRoutineRunning(uint64_t id) const;

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // The first active object of this name (or path from a root, "Canvas/Top/Title") in any scene.
    Object *FindObject(const std::string &nameOrPath) const;
    std::vector<Object *> AllRoots() const;
    template <class T> std::vector<T *> FindObjectsOfType(bool includeInactive = false) const;
    template <class T> T *FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Runs a callback and logs what it throws, so one faulty component does not stop the frame.
    static void Guard(const char *where, const std::function<void()> &fn);

    // ---- used by Object and Component
    void RegisterComponent(Component *c);
    void UnregisterComponent(Component *c);
    void QueueDestroy(Object *o, float delay);
    void QueueDestroy(Component *c);
    void AddInvoke(Component *owner, const std::string &key, float delay, float rate, std::function<void()> fn);
    void CancelInvokes(Component *owner, const std::string *key);
    bool HasInvoke(const Component *owner, const std::string &key) const;
    void ScheduleChild(Routine::Handle parent, Routine::Handle child);
    void ActivateCallbacks(Object *root);   // Awake/OnEnable through a subtree that has become active
    void DeactivateCallbacks(Object *root); // OnDisable through a subtree that has become inactive
    void DestroyNow(Object *o);
    void DestroyNow(Component *c);

private:
    struct RoutineEntry {
        uint64_t id = 0;
        Ref<Component> owner;
        bool owned = false;
        Routine::Handle handle;
        uint64_t parent = 0;
        bool done = false;
    };
    struct InvokeEntry {
        uint64_t id;
        Ref<Component> owner;
        const Component *ownerPtr;
        std::string key;
        double at;
        float rate;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct Hook {
        int id;
        Phase phase;
        int order;
        std::function<void()> fn;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double at;
    };

    void RunHooks(Phase phase);
    void RunStarts();
    void RunFixedStep();
    void ForEachComponent(const std::function<void(Component *)> &fn);
    void RunRoutines(Routine::WaitKind pass);
    bool Resume(RoutineEntry &e);
    void RunInvokes();
    void FlushDestroys();
    void Compact();
    uint64_t AddRoutine(Routine::Handle h, Component *owner, uint64_t parent);

    std::unique_ptr<Clock> clock_;
    ManualClock *manual_ = nullptr;
    TimeState time_;
    double fixedAccumulator_ = 0;
    double lastClock_ = 0;
    std::chrono::steady_clock::time_point frameStarted_{};
    SceneManager scenes_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component *> components_;
    size_t nullComponents_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<RoutineEntry> routines_;
    std::vector<RoutineEntry> newRoutines_;
    bool resumingRoutines_ = false;
    RoutineEntry *resuming_ = nullptr;
    uint64_t nextRoutine_ = 1;
    std::vector<InvokeEntry> invokes_;
    uint64_t nextInvoke_ = 1;
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<DelayedDestroy> delayedDestroys_;
    World *previous_ = nullptr;
    friend class SceneManager;
    friend class Object;
    friend class Component;
};

} // namespace host

#include "host/scene/Object.h"

namespace host {
template <class T> std::vector<T *> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T *> out;
    for (Object *root : AllRoots()) {
        for (T *t : root->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    }
    return out;
}
} // namespace host
