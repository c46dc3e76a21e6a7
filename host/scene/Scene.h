#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Object;
class World;

// A loaded scene: its root objects. The world also keeps one scene for objects that survive loads.
class Scene {
public:
    Scene(std::string name, World *world) : name_(std::move(name)), world_(world) {}
    ~Scene();
    const std::string &Name() const { return name_; }
    size_t RootCount() const { return roots_.size(); }
    Object *Root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    std::vector<Object *> Roots() const;
    // Destroys every root object now (callbacks included).
    void Clear();

private:
    friend class Object;
    friend class World;
    std::string name_;
    World *world_;
    std::vector<std::unique_ptr<Object>> roots_;
};

// Scenes are loaded by name: a builder registered in code, else the template "scenes/<name>".
class SceneManager {
public:
    using Builder = std::function<void()>;
    using Listener = std::function<void(const std::string &previous, const std::string &next)>;

    explicit SceneManager(World *world) : world_(world) {}
    void Register(const std::string &name, Builder builder);
    bool IsRegistered(const std::string &name) const;
    // The load takes effect at the end of the current frame, as a game host does it.
    void LoadScene(const std::string &name);
    // Loads at once (start-up and tests).
    void LoadSceneNow(const std::string &name);
    const std::string &ActiveSceneName() const;
    bool LoadPending() const { return !pending_.empty(); }
    int AddActiveSceneChanged(Listener listener);
    void RemoveActiveSceneChanged(int id);
    void ProcessPendingLoad();

private:
    World *world_;
    std::map<std::string, Builder> builders_;
    std::string pending_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;
};

} // namespace host
