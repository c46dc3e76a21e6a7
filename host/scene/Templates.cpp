/*
 * Builds object trees from JSON templates. Load parses a document once into a shared cache;
 * InstantiateJson creates the root, lets Builder::Fill walk the nodes recursively, and then runs
 * the collected component loads before activating the tree. Components are thus attached first and
 * loaded second, so a Load can reach siblings and children that come later in the JSON. Objects
 * keep a pointer to their source node, which Clone uses to build them again.
 */
#include "host/scene/Templates.h"

#include "host/log/Log.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/World.h"

#include <map>
#include <set>

namespace host {
namespace {
using Json = nlohmann::json;

std::map<std::string, std::shared_ptr<const Json>> &Cache() {
    static std::map<std::string, std::shared_ptr<const Json>> cache;
    return cache;
}

// A missing or non-numeric element keeps the fallback's value. With the scale fallback {1, 1, 1},
// the number 2 gives {2, 2, 1} and the array [5] gives {5, 1, 1}.
Vec3 ReadVec(const Json &j, Vec3 fallback) {
    if (j.is_number()) {
        float v = j.get<float>();
        return {v, v, fallback.z};
    }
    if (!j.is_array())
        return fallback;
    Vec3 v = fallback;
    if (j.size() > 0 && j[0].is_number())
        v.x = j[0].get<float>();
    if (j.size() > 1 && j[1].is_number())
        v.y = j[1].get<float>();
    if (j.size() > 2 && j[2].is_number())
        v.z = j[2].get<float>();
    return v;
}

struct Builder {
    std::string source;
    // Components in attach order, each with its JSON properties. The pointers are raw, so the
    // documents must stay alive until InstantiateJson has run the loads.
    std::vector<std::pair<Component *, const Json *>> loads;
    int depth = 0;

    void ApplyNode(Object *o, const Json &node) {
        if (auto it = node.find("name"); it != node.end() && it->is_string())
            o->SetName(it->get<std::string>());
        if (auto it = node.find("layer"); it != node.end() && it->is_number_integer())
            o->SetLayer(it->get<int>());
        if (auto it = node.find("tag"); it != node.end() && it->is_string())
            o->SetTag(it->get<std::string>());
        if (auto it = node.find("transform"); it != node.end() && it->is_object()) {
            auto &t = o->GetTransform();
            if (auto p = it->find("position"); p != it->end())
                t.SetLocalPosition(ReadVec(*p, {}));
            if (auto r = it->find("rotation"); r != it->end() && r->is_number())
                t.SetLocalRotation(r->get<float>());
            if (auto s = it->find("scale"); s != it->end())
                t.SetLocalScale(ReadVec(*s, {1, 1, 1}));
        }
    }

    void AddComponent(Object *o, const std::string &type, const Json &props) {
        auto c = ComponentFactory::Create(type);
        if (!c) {
            Log::Error("template " + source + ": unknown component type \"" + type + "\" on " + o->Path());
            return;
        }
        loads.emplace_back(o->AddComponent(std::move(c)), &props);
    }

    // Fills o from node (and the template node names, if any).
    bool Fill(Object *o, const std::shared_ptr<const Json> &doc, const Json &node) {
        if (!node.is_object()) {
            Log::Error("template " + source + ": a node is not an object under " + o->Path());
            return false;
        }
        // Child nodes and included templates both count as a level; the 65th is refused, which
        // ends a template that includes itself.
        if (++depth > 64) {
            Log::Error("template " + source + ": nesting too deep (a template that includes itself?)");
            --depth;
            return false;
        }
        // The included template is filled in first, so the name, layer, tag and transform applied
        // below override it, and this node's components and children are added after its own.
        if (auto it = node.find("template"); it != node.end() && it->is_string()) {
            auto inner = Templates::Load(it->get<std::string>());
            if (inner)
                Fill(o, inner, *inner);
        } else {
            // The aliasing constructor points at this node but shares ownership of the whole
            // document, so the node outlives a ClearCache call.
            o->SetSource(std::shared_ptr<const Json>(doc, &node));
        }
        ApplyNode(o, node);
        if (auto it = node.find("rect"); it != node.end() && it->is_object())
            AddComponent(o, "RectTransform", *it);
        if (auto it = node.find("components"); it != node.end() && it->is_array()) {
            for (auto &c : *it) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    Log::Error("template " + source + ": a component without a type on " + o->Path());
                    continue;
                }
                AddComponent(o, c["type"].get<std::string>(), c);
            }
        }
        if (auto it = node.find("children"); it != node.end() && it->is_array()) {
            for (auto &ch : *it) {
                std::string name = ch.is_object() && ch.contains("name") && ch["name"].is_string()
                                       ? ch["name"].get<std::string>()
                                       : "GameObject";
                Object *child = Object::Create(name, o);
                Fill(child, doc, ch);
            }
        }
        if (auto it = node.find("active"); it != node.end() && it->is_boolean() && !it->get<bool>())
            o->SetActive(false);
        --depth;
        return true;
    }
};
} // namespace

bool Templates::Exists(const std::string &path) {
    return Resources::Find(path, {".json"}).has_value();
}

std::shared_ptr<const Json> Templates::Load(const std::string &path) {
    auto &cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    std::shared_ptr<const Json> doc;
    auto text = Resources::LoadBytes(path, {".json"});
    if (!text) {
        Log::Error("template not found: " + path);
    } else {
        Json parsed = Json::parse(*text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object())
            Log::Error("template is not a JSON object: " + path);
        else
            doc = std::make_shared<const Json>(std::move(parsed));
    }
    // Failures are cached as null too, so a missing file is not searched for again until
    // ClearCache.
    cache[path] = doc;
    return doc;
}

void Templates::ClearCache() {
    Cache().clear();
}

Object *Templates::Instantiate(const std::string &path, Object *parent, bool worldPositionStays) {
    auto doc = Load(path);
    if (!doc)
        return nullptr;
    Object *o = InstantiateJson(doc, parent, true);
    (void)worldPositionStays; // a fresh instance's pose is the template's, local to the parent
    return o;
}

Object *Templates::InstantiateJson(std::shared_ptr<const Json> node, Object *parent, bool cloneSuffix) {
    if (!node)
        return nullptr;
    // Without a parent the current world is used, and with no current world nothing is built.
    World *world = parent ? parent->GetWorld() : World::Current();
    if (!world)
        return nullptr;
    Object *root = Object::Create("GameObject", parent);
    if (!root)
        return nullptr;
    // Built switched off so no callback sees a half-made tree; Load runs on the whole tree, then Awake/OnEnable.
    root->constructing_ = true;
    root->UpdateActiveInHierarchy(false);
    Builder b;
    b.source = node->value("name", std::string("(template)"));
    b.Fill(root, node, *node);
    if (cloneSuffix)
        root->SetName(root->Name() + "(Clone)");
    // Each load is guarded on its own, so one that throws is logged and the rest still run.
    for (auto &[c, props] : b.loads) {
        Component *comp = c;
        const Json *p = props;
        World::Guard("template Load", [comp, p] { comp->Load(*p); });
    }
    root->constructing_ = false;
    // A root under an inactive parent stays inactive, and its Awake and OnEnable wait for a later
    // activation.
    root->UpdateActiveInHierarchy(parent ? parent->ActiveInHierarchy() : true);
    world->ActivateCallbacks(root);
    return root;
}

Object *Templates::Clone(Object *original, Object *parent) {
    if (!original)
        return nullptr;
    if (!original->Source()) {
        Log::Error("Clone: " + original->Path() + " was not made from a template");
        return nullptr;
    }
    Object *copy = InstantiateJson(original->Source(), parent, false);
    if (!copy)
        return nullptr;
    // InstantiateJson was told to add no suffix, because the name comes from the original: cloning
    // "Row(Clone)" gives "Row(Clone)(Clone)".
    copy->SetName(original->Name() + "(Clone)");
    // The source node holds the template's pose, so the original's present one is copied over it.
    auto &t = original->GetTransform();
    copy->GetTransform().SetLocalPosition(t.LocalPosition());
    copy->GetTransform().SetLocalRotation(t.LocalRotation());
    copy->GetTransform().SetLocalScale(t.LocalScale());
    return copy;
}

} // namespace host
