/*
 * Owns the root objects of a scene and switches the world from one scene to the next. LoadScene
 * just records a name; ProcessPendingLoad later hands it to LoadSceneNow, which empties the old
 * scene, installs a new one, fills it from a builder or template and then tells the listeners. A
 * name found in neither place logs an error, and the listeners still run.
 */
#include "host/scene/Scene.h"

#include "host/log/Log.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/scene/World.h"

namespace host {

Scene::~Scene() {
    Clear();
}

std::vector<Object *> Scene::Roots() const {
    std::vector<Object *> out;
    out.reserve(roots_.size());
    for (auto &r : roots_)
        if (!r->dead_)
            out.push_back(r.get());
    return out;
}

// Rereads the list on each turn, so roots added by destruction callbacks are destroyed too.
void Scene::Clear() {
    while (!roots_.empty()) {
        Object *last = roots_.back().get();
        if (world_ && !last->dead_) {
            world_->DestroyNow(last);
        } else {
            roots_.pop_back();
        }
    }
}

void SceneManager::Register(const std::string &name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string &name) const {
    return builders_.count(name) > 0;
}

void SceneManager::LoadScene(const std::string &name) {
    pending_ = name;
}

const std::string &SceneManager::ActiveSceneName() const {
    return world_->active_->Name();
}

int SceneManager::AddActiveSceneChanged(Listener listener) {
    int id = nextListener_++;
    listeners_[id] = std::move(listener);
    return id;
}

void SceneManager::RemoveActiveSceneChanged(int id) {
    listeners_.erase(id);
}

void SceneManager::ProcessPendingLoad() {
    if (pending_.empty())
        return;
    // Emptied before the load, so a LoadScene call made by the builder stays pending for the next
    // ProcessPendingLoad.
    std::string name = std::move(pending_);
    pending_.clear();
    LoadSceneNow(name);
}

void SceneManager::LoadSceneNow(const std::string &name) {
    std::string previous = world_->active_->Name();
    world_->active_->Clear();
    world_->active_ = std::make_unique<Scene>(name, world_);
    auto it = builders_.find(name);
    if (it != builders_.end()) {
        World::Guard("scene builder", it->second);
    } else if (Templates::Exists("scenes/" + name)) {
        Templates::Instantiate("scenes/" + name, nullptr);
    } else {
        Log::Error("scene not found: " + name);
    }
    // Iterates a copy, so a listener may add or remove listeners; one removed here is still called
    // this round.
    auto listeners = listeners_;
    for (auto &entry : listeners) {
        auto &listener = entry.second;
        World::Guard("activeSceneChanged", [&] { listener(previous, name); });
    }
}

} // namespace host
