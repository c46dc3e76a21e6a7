/*
 * Drives the object tree frame by frame. Step updates the time values, then runs input hooks, as
 * many fixed steps as the elapsed time allows, updates, late updates, drawing, end-of-frame work
 * with queued destruction, and last a pending scene load. Exceptions from component callbacks are
 * caught and logged, so one failing component does not stop the frame. Since callbacks may change
 * the lists being walked, the loops index or copy them, and entries of components, routines and
 * invokes are marked first and swept later.
 */
#include "host/scene/World.h"

#include "host/log/Log.h"
#include "host/loop/PhaseTimes.h"
#include "host/scene/Object.h"

#include <algorithm>
#include <exception>

namespace host {
namespace {
World *g_current = nullptr;
Component *g_routineOwner = nullptr;
uint64_t g_routineId = 0;
// Tells EndOfFrame::await_suspend whether the end-of-frame pass is already under way.
bool g_inEndOfFramePass = false;
} // namespace

World::World(std::unique_ptr<Clock> clock) : clock_(std::move(clock)), scenes_(this) {
    if (!clock_)
        clock_ = std::make_unique<RealClock>();
    // Stays null for a clock that is not manual, which makes StepFrame ignore its dt.
    manual_ = dynamic_cast<ManualClock *>(clock_.get());
    active_ = std::make_unique<Scene>("", this);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", this);
    lastClock_ = clock_->Now();
    time_.startRealtime = lastClock_;
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Destruction callbacks may ask for World::Current(), so this world is current while the
    // scenes are cleared. Afterwards another world that was current is restored; if it was this
    // one, the world before it takes over.
    World *saved = g_current;
    g_current = this;
    active_->Clear();
    persistent_->Clear();
    // Coroutine handles free nothing on their own, so the frames are destroyed by hand. This comes
    // after the scenes, whose teardown still marks entries in these lists.
    for (auto &e : routines_)
        if (e.handle)
            e.handle.destroy();
    for (auto &e : newRoutines_)
        if (e.handle)
            e.handle.destroy();
    routines_.clear();
    newRoutines_.clear();
    g_current = saved == this ? previous_ : saved;
}

World *World::Current() {
    return g_current;
}
void World::MakeCurrent() {
    g_current = this;
}

void World::Guard(const char *where, const std::function<void()> &fn) {
    try {
        fn();
    } catch (const std::exception &e) {
        Log::Error(std::string(where) + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(where) + " threw an unknown exception");
    }
}

// ---------------------------------------------------------------- frame

double World::SecondsIntoFrame() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStarted_).count();
}

void World::Step() {
    World *saved = g_current;
    g_current = this;
    frameStarted_ = std::chrono::steady_clock::now();
    double now = clock_->Now();
    // A clock that runs backwards counts as no time passed.
    double unscaled = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    time_.unscaledDeltaTime = float(unscaled);
    time_.unscaledTime = now - time_.startRealtime;
    // The cap comes before the scale: a 2 second stall with a maximum of 0.1 and a timeScale of
    // 0.5 gives a deltaTime of 0.05, while unscaledDeltaTime stays 2.
    time_.deltaTime = float(std::min<double>(unscaled, time_.maximumDeltaTime)) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.frameCount++;

    if (PhaseTimes::Enabled())
        PhaseTimes::BeginFrame();
    {
        PhaseTimes::Scope t(PhaseTimes::Input);
        RunHooks(Phase::Input);
    }
    {
        PhaseTimes::Scope t(PhaseTimes::Fixed);
        // With a fixedDeltaTime of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The
        // small tolerance keeps rounding from delaying a due step and can leave the accumulator
        // just below zero, hence the clamp after the loop. A fixedDeltaTime of zero skips the
        // loop, which would otherwise not end.
        fixedAccumulator_ += time_.deltaTime;
        const double fixed = time_.fixedDeltaTime;
        while (fixed > 0 && fixedAccumulator_ + 1e-7 >= fixed) {
            fixedAccumulator_ -= fixed;
            RunFixedStep();
        }
        if (fixedAccumulator_ < 0)
            fixedAccumulator_ = 0;
    }
    {
        PhaseTimes::Scope t(PhaseTimes::Update);
        // Starts run before the updates, as ForEachComponent skips components that have not
        // started.
        RunStarts();
        ForEachComponent([](Component *c) { c->Update(); });
        RunInvokes();
        RunHooks(Phase::Update);
        RunRoutines(Routine::WaitKind::NextFrame);
    }
    {
        PhaseTimes::Scope t(PhaseTimes::LateUpdate);
        ForEachComponent([](Component *c) { c->LateUpdate(); });
        RunHooks(Phase::LateUpdate);
    }
    {
        PhaseTimes::Scope t(PhaseTimes::Draw);
        RunHooks(Phase::Draw);
    }
    {
        PhaseTimes::Scope t(PhaseTimes::EndOfFrame);
        g_inEndOfFramePass = true;
        RunRoutines(Routine::WaitKind::EndOfFrame);
        g_inEndOfFramePass = false;
        RunHooks(Phase::EndOfFrame);
        FlushDestroys();
    }
    {
        PhaseTimes::Scope t(PhaseTimes::Load);
        scenes_.ProcessPendingLoad();
        // Compacting moves components to new slots, so it waits until the frame's loops over
        // components_ are finished; coming after the load, it also drops the slots emptied by a
        // scene change.
        Compact();
    }
    g_current = saved ? saved : this;
}

void World::RunFixedStep() {
    // Advanced before the routines run, so one that noted the old fixedTime in WaitFixed is due in
    // this step.
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    RunStarts();
    ForEachComponent([](Component *c) { c->FixedUpdate(); });
    RunHooks(Phase::Physics);
    RunRoutines(Routine::WaitKind::Fixed);
    time_.inFixedStep = false;
}

void World::StepFrame(double dt) {
    if (manual_)
        manual_->Advance(dt);
    Step();
}

void World::StepFrames(int n, double dt) {
    for (int i = 0; i < n; ++i)
        StepFrame(dt);
}

void World::StepSeconds(double seconds, double dt) {
    double start = clock_->Now();
    // The tolerance absorbs rounding: ten steps of 0.1 from 0 sum to slightly under 1 and would
    // otherwise trigger an eleventh.
    while (clock_->Now() - start + 1e-9 < seconds)
        StepFrame(dt);
}

void World::RunStarts() {
    // Starts may add components whose Start must run too, before the first Update.
    while (!pendingStarts_.empty()) {
        auto pending = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto &ref : pending) {
            Component *c = ref.Get();
            // A component switched off since it was queued is dropped; ActivateCallbacks queues it
            // again on its next enable. The started_ test filters duplicate entries.
            if (!c || c->started_ || !c->enableCalled_ || c->destroying_)
                continue;
            if (!c->object_->ActiveInHierarchy())
                continue;
            c->started_ = true;
            Guard("Start", [c] { c->Start(); });
        }
    }
}

// Visits the components present at the start; ones registered meanwhile land past n and wait for
// the next pass. Reading the slot by index each time copes with a vector that grew and with slots
// nulled by UnregisterComponent.
void World::ForEachComponent(const std::function<void(Component *)> &fn) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component *c = components_[i];
        if (!c || !c->started_ || !c->enableCalled_ || c->destroying_)
            continue;
        Object *o = c->object_;
        if (!o->ActiveInHierarchy() || o->dead_)
            continue;
        try {
            fn(c);
        } catch (const std::exception &e) {
            Log::Error(c->TypeName() + " on " + o->Path() + " threw: " + e.what());
        } catch (...) {
            Log::Error(c->TypeName() + " on " + o->Path() + " threw an unknown exception");
        }
    }
}

int World::AddHook(Phase phase, std::function<void()> fn, int order) {
    int id = nextHook_++;
    hooks_.push_back({id, phase, order, std::move(fn)});
    // Hooks run by phase, then ascending order; the stable sort keeps equal ones in the order they
    // were added.
    std::stable_sort(hooks_.begin(), hooks_.end(), [](const Hook &a, const Hook &b) {
        if (a.phase != b.phase)
            return a.phase < b.phase;
        return a.order < b.order;
    });
    return id;
}

void World::RemoveHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook &h) { return h.id == id; }),
                 hooks_.end());
}

void World::RunHooks(Phase phase) {
    // A hook may change hooks_, so copies are run. Each is looked up by id again just before its
    // call, since an earlier hook may have removed it; hooks added now wait for the next run of
    // the phase.
    std::vector<std::pair<int, std::function<void()>>> run;
    for (auto &h : hooks_)
        if (h.phase == phase)
            run.emplace_back(h.id, h.fn);
    for (auto &[id, fn] : run) {
        bool still = std::any_of(hooks_.begin(), hooks_.end(), [id = id](const Hook &h) { return h.id == id; });
        if (still)
            Guard("frame hook", fn);
    }
}

// ---------------------------------------------------------------- components and activation

void World::RegisterComponent(Component *c) {
    c->worldIndex_ = components_.size();
    components_.push_back(c);
}

void World::UnregisterComponent(Component *c) {
    if (c->worldIndex_ < components_.size() && components_[c->worldIndex_] == c) {
        // The slot is nulled, not erased, so the indices held by running loops and by other
        // components stay valid. SIZE_MAX makes a second call do nothing.
        components_[c->worldIndex_] = nullptr;
        nullComponents_++;
    }
    c->worldIndex_ = SIZE_MAX;
}

void World::Compact() {
    if (nullComponents_ == 0)
        return;
    // Slides live entries down and rewrites their indices: [A, null, B] becomes [A, B] and B's
    // worldIndex_ goes from 2 to 1.
    size_t j = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!components_[i])
            continue;
        components_[j] = components_[i];
        components_[j]->worldIndex_ = j;
        ++j;
    }
    components_.resize(j);
    nullComponents_ = 0;
}

// Handles the object's own components before those of its children. Awake comes once per
// component, even for a disabled one; Start is left to RunStarts. The keep Ref ends the loops if a
// callback destroys the object, and the sizes are reread because callbacks may add components or
// children.
void World::ActivateCallbacks(Object *root) {
    if (!root->ActiveInHierarchy())
        return;
    Ref<Object> keep(root);
    for (size_t i = 0; i < root->components_.size() && keep; ++i) {
        Component *c = root->components_[i].get();
        if (c->destroying_)
            continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            Guard("Awake", [c] { c->Awake(); });
        }
        if (keep && c->enabled_ && !c->enableCalled_ && root->ActiveInHierarchy() && !c->destroying_) {
            c->enableCalled_ = true;
            Guard("OnEnable", [c] { c->OnEnable(); });
            if (!c->started_)
                pendingStarts_.push_back(c);
        }
    }
    for (size_t i = 0; keep && i < root->children_.size(); ++i) {
        Object *child = root->children_[i].get();
        if (child->ActiveInHierarchy())
            ActivateCallbacks(child);
    }
}

void World::DeactivateCallbacks(Object *root) {
    Ref<Object> keep(root);
    for (size_t i = 0; i < root->components_.size() && keep; ++i) {
        Component *c = root->components_[i].get();
        if (!c->enableCalled_)
            continue;
        // Cleared before the callback so that a nested deactivation does not call OnDisable twice.
        // Routines end here, whereas invokes are left running.
        c->enableCalled_ = false;
        StopRoutines(c);
        Guard("OnDisable", [c] { c->OnDisable(); });
    }
    for (size_t i = 0; keep && i < root->children_.size(); ++i)
        DeactivateCallbacks(root->children_[i].get());
}

// ---------------------------------------------------------------- destruction

void World::QueueDestroy(Object *o, float delay) {
    // Delays count in scaled time, so they stand still while timeScale is 0.
    if (delay > 0)
        delayedDestroys_.push_back({o, time_.time + delay});
    else
        destroyObjects_.push_back(o);
}

void World::QueueDestroy(Component *c) {
    destroyComponents_.push_back(c);
}

void World::FlushDestroys() {
    if (!delayedDestroys_.empty()) {
        auto delayed = std::move(delayedDestroys_);
        delayedDestroys_.clear();
        for (auto &d : delayed) {
            if (!d.object)
                continue;
            if (time_.time + 1e-9 >= d.at)
                Object::Destroy(d.object.Get());
            else
                delayedDestroys_.push_back(d);
        }
    }
    // Destruction callbacks may queue more; run until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Works on moved-out batches, as callbacks may queue into the originals. The entries are
        // Refs, so an object queued twice reads null the second time.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto &r : comps)
            if (Component *c = r.Get())
                DestroyNow(c);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto &r : objs)
            if (Object *o = r.Get())
                DestroyNow(o);
    }
}

// OnDisable comes before OnDestroy, and OnDestroy is sent just to components that had Awake.
// destroyCalled_ is set ahead of that callback, so a nested call returns at once.
void World::DestroyNow(Component *c) {
    if (!c || c->destroyCalled_)
        return;
    Object *o = c->object_;
    c->destroying_ = true;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        StopRoutines(c);
        Guard("OnDisable", [c] { c->OnDisable(); });
    }
    StopRoutines(c);
    CancelInvokes(c, nullptr);
    c->destroyCalled_ = true;
    if (c->awoken_)
        Guard("OnDestroy", [c] { c->OnDestroy(); });
    if (o->dead_)
        return; // the object's teardown frees it
    auto &list = o->components_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == c) {
            // Taken out of the list before it is freed, so the component's destructor runs when
            // the list no longer holds it.
            auto owned = std::move(list[i]);
            list.erase(list.begin() + i);
            break;
        }
    }
}

// Works in passes over the whole subtree: mark dead, OnDisable, OnDestroy, then free. Marking
// first makes nested DestroyNow calls on objects in the subtree return at once, and DestroyNow on
// a component leaves it in a dead object's list, so the loops keep their indices.
void World::DestroyNow(Object *o) {
    if (!o || o->dead_)
        return;
    Ref<Object> keep(o);
    o->destroying_ = true;
    // Everything below goes inactive first, so OnDisable sees the object switched off.
    bool wasActive = o->ActiveInHierarchy();
    std::function<void(Object *)> markDead = [&](Object *x) {
        x->dead_ = true;
        x->destroying_ = true;
        for (auto &ch : x->children_)
            markDead(ch.get());
    };
    markDead(o);
    o->UpdateActiveInHierarchy(false);
    if (wasActive)
        DeactivateCallbacks(o);
    std::function<void(Object *)> destroyCalls = [&](Object *x) {
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Component *c = x->components_[i].get();
            c->destroying_ = true;
            StopRoutines(c);
            CancelInvokes(c, nullptr);
            if (!c->destroyCalled_) {
                c->destroyCalled_ = true;
                if (c->awoken_)
                    Guard("OnDestroy", [c] { c->OnDestroy(); });
            }
        }
        for (size_t i = 0; i < x->children_.size(); ++i)
            destroyCalls(x->children_[i].get());
    };
    destroyCalls(o);
    // A callback may have freed the object already, for example through Scene::Clear, which pops
    // dead roots.
    if (!keep)
        return;
    auto owned = o->Detach();
    owned.reset();
}

// ---------------------------------------------------------------- routines

uint64_t World::AddRoutine(Routine::Handle h, Component *owner, uint64_t parent) {
    RoutineEntry e;
    e.id = nextRoutine_++;
    e.owner = owner;
    // A null owner Ref could mean no owner or a destroyed one; this flag tells them apart.
    e.owned = owner != nullptr;
    e.handle = h;
    e.parent = parent;
    uint64_t id = e.id;
    // The routine runs at once up to its first suspension. If it finishes there, it enters no list
    // and its id reads as not running.
    if (!Resume(e)) {
        if (e.handle)
            e.handle.destroy();
        return id;
    }
    // A push into routines_ now could move entries that RunRoutines holds references to, so new
    // ones wait in newRoutines_.
    if (resumingRoutines_)
        newRoutines_.push_back(std::move(e));
    else
        routines_.push_back(std::move(e));
    return id;
}

// Answers false once the routine has ended (finished, failed or stopped while it ran).
bool World::Resume(RoutineEntry &e) {
    // Saved and restored because a routine may start another while it runs, which nests this call.
    Component *savedOwner = g_routineOwner;
    uint64_t savedId = g_routineId;
    g_routineOwner = e.owner.Get();
    g_routineId = e.id;
    bool wasResuming = resumingRoutines_;
    resumingRoutines_ = true;
    e.handle.resume();
    resumingRoutines_ = wasResuming;
    g_routineOwner = savedOwner;
    g_routineId = savedId;
    if (e.handle.done()) {
        if (auto err = e.handle.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception &ex) {
                Log::Error(std::string("routine threw: ") + ex.what());
            } catch (...) {
                Log::Error("routine threw an unknown exception");
            }
        }
        e.done = true;
    }
    return !e.done;
}

uint64_t World::StartRoutine(Routine routine, Component *owner) {
    Routine::Handle h = routine.Release();
    if (!h)
        return 0;
    if (owner && !owner->IsActiveAndEnabled()) {
        Log::Error("routine not started: " + owner->TypeName() + " is inactive");
        // The handle was released from the Routine, so refusing it means destroying the frame
        // here.
        h.destroy();
        return 0;
    }
    return AddRoutine(h, owner, 0);
}

// The child gets the owner of the routine now running, so both stop with that component. It runs
// at once until it suspends; even if it finishes there, the parent is resumed by a later general
// pass, not from here.
void World::ScheduleChild(Routine::Handle parent, Routine::Handle child) {
    auto &p = parent.promise();
    p.wait = Routine::WaitKind::Child;
    p.child = AddRoutine(child, g_routineOwner, g_routineId);
}

// Just marks the entry, because the routine may be the one now running and its frame must not be
// destroyed under it; RunRoutines frees it later. Stopping a child also ends its parent's wait.
void World::StopRoutine(uint64_t id) {
    for (auto *list : {&routines_, &newRoutines_})
        for (auto &e : *list)
            if (e.id == id)
                e.done = true;
}

void World::StopRoutines(Component *owner) {
    for (auto *list : {&routines_, &newRoutines_})
        for (auto &e : *list)
            if (e.owned && (e.owner.Get() == owner || e.owner.WasDestroyed()))
                e.done = true;
}

bool World::IsRoutineRunning(uint64_t id) const {
    for (auto *list : {&routines_, &newRoutines_})
        for (auto &e : *list)
            if (e.id == id && !e.done)
                return true;
    return false;
}

void World::RunRoutines(Routine::WaitKind pass) {
    bool saved = resumingRoutines_;
    resumingRoutines_ = true;
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry &e = routines_[i];
        if (e.done)
            continue;
        if (e.owned) {
            Component *c = e.owner.Get();
            // An inactive owner ends the routine for good; it does not pause it.
            if (!c || !c->IsActiveAndEnabled()) {
                e.done = true;
                continue;
            }
        }
        auto &p = e.handle.promise();
        // The NextFrame pass is the general one: it also serves the timed waits, conditions,
        // children and routines with no wait set.
        bool general = pass == Routine::WaitKind::NextFrame;
        bool ready = false;
        switch (p.wait) {
        case Routine::WaitKind::None:
            ready = general;
            break;
        case Routine::WaitKind::NextFrame:
            // Awaited in Start during frame 7, this is not ready in frame 7's update pass and
            // resumes in frame 8.
            ready = general && time_.frameCount > p.frame;
            break;
        case Routine::WaitKind::Seconds:
            ready = general && time_.time + 1e-9 >= p.until;
            break;
        case Routine::WaitKind::RealSeconds:
            ready = general && time_.unscaledTime + 1e-9 >= p.until;
            break;
        case Routine::WaitKind::Until:
            if (general) {
                try {
                    ready = !p.predicate || p.predicate();
                } catch (const std::exception &ex) {
                    Log::Error(std::string("routine condition threw: ") + ex.what());
                    e.done = true;
                }
            }
            break;
        case Routine::WaitKind::Child:
            ready = general && !IsRoutineRunning(p.child);
            break;
        case Routine::WaitKind::EndOfFrame:
            // Awaited during the frame's updates, until is 0 and the routine resumes at the end of
            // the same frame. Awaited inside the end-of-frame pass, until is 1 and it needs a
            // later frame.
            ready = pass == Routine::WaitKind::EndOfFrame && (time_.frameCount > p.frame || p.until == 0);
            break;
        case Routine::WaitKind::Fixed:
            ready = pass == Routine::WaitKind::Fixed && time_.fixedTime > p.until + 1e-9;
            break;
        default:
            break;
        }
        if (ready && !e.done) {
            // Reset so that a routine suspending without setting a wait resumes in a later general
            // pass.
            p.wait = Routine::WaitKind::None;
            Resume(routines_[i]);
        }
    }
    resumingRoutines_ = saved;
    // A nested run leaves the lists alone, since an outer call may still be walking them. The
    // outermost one merges the new entries first, so those already done are swept with the rest.
    if (!resumingRoutines_) {
        for (auto &e : newRoutines_)
            routines_.push_back(std::move(e));
        newRoutines_.clear();
        auto end = std::remove_if(routines_.begin(), routines_.end(), [](RoutineEntry &e) {
            if (!e.done)
                return false;
            if (e.handle)
                e.handle.destroy();
            e.handle = {};
            return true;
        });
        routines_.erase(end, routines_.end());
    }
}

void Routine::await_suspend(Handle parent) {
    if (World *w = World::Current())
        w->ScheduleChild(parent, Release());
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto &p = h.promise();
    p.wait = Routine::WaitKind::Seconds;
    // Scaled time: at time 10, waiting 2 seconds sets until to 12, which takes 4 real seconds at a
    // timeScale of 0.5.
    p.until = World::Current()->GetTime().time + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    auto &p = h.promise();
    p.wait = Routine::WaitKind::RealSeconds;
    World *w = World::Current();
    p.until = w->GetTime().unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto &p = h.promise();
    p.wait = Routine::WaitKind::NextFrame;
    p.frame = World::Current()->GetTime().frameCount;
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    auto &p = h.promise();
    p.wait = Routine::WaitKind::EndOfFrame;
    p.frame = World::Current()->GetTime().frameCount;
    p.until = g_inEndOfFramePass ? 1 : 0;
}

void WaitFixed::await_suspend(Routine::Handle h) const {
    auto &p = h.promise();
    p.wait = Routine::WaitKind::Fixed;
    p.until = World::Current()->GetTime().fixedTime;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto &p = h.promise();
    p.wait = Routine::WaitKind::Until;
    // Stored in the promise, where RunRoutines tests it on each general pass.
    p.predicate = predicate;
}

// ---------------------------------------------------------------- invokes

void World::AddInvoke(Component *owner, const std::string &key, float delay, float rate, std::function<void()> fn) {
    invokes_.push_back({nextInvoke_++, owner, owner, key, time_.time + std::max(0.0f, delay), rate, std::move(fn)});
}

// A null key cancels all invokes of the owner.
void World::CancelInvokes(Component *owner, const std::string *key) {
    for (auto &i : invokes_)
        if (i.ownerPtr == owner && (!key || i.key == *key))
            i.cancelled = true;
}

bool World::HasInvoke(const Component *owner, const std::string &key) const {
    for (auto &i : invokes_)
        if (i.ownerPtr == owner && i.key == key && !i.cancelled && i.owner)
            return true;
    return false;
}

void World::RunInvokes() {
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || !invokes_[i].owner) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (time_.time + 1e-9 < invokes_[i].at)
            continue;
        // Copied because the call may add invokes and move the vector's entries. Rescheduling
        // before the call lets the callback cancel itself.
        auto fn = invokes_[i].fn;
        // The next time is counted from the due time, so the rhythm does not drift. At most one
        // call happens per frame: at rate 0.1, a 0.35 second frame runs it once and later frames
        // catch up.
        if (invokes_[i].rate > 0)
            invokes_[i].at += invokes_[i].rate;
        else
            invokes_[i].cancelled = true;
        Guard("Invoke", fn);
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry &e) { return e.cancelled; }),
                   invokes_.end());
}

// ---------------------------------------------------------------- application events and finding

void World::SendApplicationPause(bool paused) {
    // Goes through ForEachComponent, so components that are inactive or have not started yet do
    // not hear the event.
    ForEachComponent([paused](Component *c) { c->OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    ForEachComponent([focused](Component *c) { c->OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    ForEachComponent([](Component *c) { c->OnApplicationQuit(); });
}

std::vector<Object *> World::AllRoots() const {
    auto roots = active_->Roots();
    auto more = persistent_->Roots();
    roots.insert(roots.end(), more.begin(), more.end());
    return roots;
}

// Answers the first active match, trying the active scene before the persistent one and parents
// before children; an inactive object hides its whole subtree.
Object *World::FindObject(const std::string &nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        std::string first = nameOrPath.substr(0, slash);
        std::string rest = nameOrPath.substr(slash + 1);
        // A path is first read from the roots: "Window/List/Ok" looks for a root named Window,
        // then asks it for "List/Ok". Roots may share a name, so a miss goes on to the next one.
        for (Object *r : AllRoots()) {
            if (r->Name() != first || !r->ActiveInHierarchy())
                continue;
            Object *o = r->Find(rest);
            if (o && o->ActiveInHierarchy())
                return o;
        }
        // Else the path starts at any active object of that name (a row of a window: "day1/Get").
        std::function<Object *(Object *)> below = [&](Object *o) -> Object * {
            if (!o->ActiveInHierarchy())
                return nullptr;
            if (o->Name() == first)
                if (Object *f = o->Find(rest); f && f->ActiveInHierarchy())
                    return f;
            for (size_t i = 0; i < o->ChildCount(); ++i)
                if (Object *f = below(o->Child(i)))
                    return f;
            return nullptr;
        };
        for (Object *r : AllRoots())
            if (Object *f = below(r))
                return f;
        return nullptr;
    }
    std::function<Object *(Object *)> search = [&](Object *o) -> Object * {
        if (!o->ActiveInHierarchy())
            return nullptr;
        if (o->Name() == nameOrPath)
            return o;
        for (size_t i = 0; i < o->ChildCount(); ++i)
            if (Object *f = search(o->Child(i)))
                return f;
        return nullptr;
    };
    for (Object *r : AllRoots())
        if (Object *f = search(r))
            return f;
    return nullptr;
}

} // namespace host
