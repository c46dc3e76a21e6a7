/*
 * Keeps a parked template and a list of copies for each tree name. Init makes templates for the
 * names EnimyModule holds at that moment, and a name first asked for later gets its template on
 * demand. GetBehaviorTreeLinker does not mark what it returns: the instance counts as free until
 * CreatureConnect binds it, so two requests with no bind between them get the same one.
 */
#include "combat/enemies/BehaviorTreeModule.h"

#include "base/registry/RootModule.h"
#include "combat/enemies/BehaviorTreeLinker.h"
#include "combat/enemies/EnimyModule.h"
#include "host/behaviour/BehaviourTreeRunner.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"

namespace NuroGame {

namespace {
std::string FileName(const std::string &path) {
    // Either slash counts as a separator: "Bt/bt1" gives "bt1", and a name without one is returned
    // whole.
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

BehaviorTreeModule *BehaviorTreeModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<BehaviorTreeModule>() : nullptr;
}

void BehaviorTreeModule::Init() {
    treetemple.clear();
    treedict.clear();
    if (EnimyModule *enemies = EnimyModule::Instance()) {
        // Copied first: making templates must not walk the module's own set while it could change.
        std::vector<std::string> names(enemies->GetBtNames().begin(), enemies->GetBtNames().end());
        for (const std::string &name : names)
            AddBehaviorType(name);
    }
}

host::Object *BehaviorTreeModule::MakeLinkerObject(const std::string &name) {
    host::Object *o = nullptr;
    if (host::Templates::Exists(LinkerTemplate))
        o = host::Templates::Instantiate(LinkerTemplate, GetObject());
    if (!o) {
        // Without the template the instance is built by hand: the same two components.
        o = host::Object::Create(name, GetObject());
        o->AddComponent<host::BehaviourTreeRunner>();
    }
    // An instantiated template may lack the linker; callers use the component without a null
    // check, so it is ensured here.
    if (!o->GetComponent<BehaviorTreeLinker>())
        o->AddComponent<BehaviorTreeLinker>();
    o->SetName(name);
    return o;
}

void BehaviorTreeModule::AddBehaviorType(const std::string &treeName) {
    host::Object *o = MakeLinkerObject(FileName(treeName));
    auto *linker = o->GetComponent<BehaviorTreeLinker>();
    treetemple[treeName] = host::Ref<BehaviorTreeLinker>(linker);
    linker->Init(treeName);
    // The list starts empty and the template is not put in it, so it is never handed to a
    // creature.
    treedict[treeName] = {};
}

BehaviorTreeLinker *BehaviorTreeModule::GetBehaviorTreeLinker(const std::string &treeName) {
    auto t = treetemple.find(treeName);
    // A template whose object is gone is made anew, like an unknown name. This must come before
    // the list reference is taken below, because AddBehaviorType assigns that entry.
    if (t == treetemple.end() || !t->second)
        AddBehaviorType(treeName);
    BehaviorTreeLinker *templ = treetemple[treeName].Get();
    auto &list = treedict[treeName];
    // The first free instance wins; references to destroyed ones are passed over.
    for (auto &ref : list)
        if (ref && ref->IsFree())
            return ref.Get();
    host::Object *copy = MakeLinkerObject(templ->GetObject()->Name());
    auto *linker = copy->GetComponent<BehaviorTreeLinker>();
    // The copy shares the template's parsed tree and starts switched off like the template.
    linker->Runner()->SetTree(templ->Runner()->Tree());
    copy->SetActive(false);
    list.emplace_back(linker);
    return linker;
}

void BehaviorTreeModule::Clear() {
    for (auto it = treedict.begin(); it != treedict.end(); ++it) {
        // The ordered map gives only const access through the iterator's second, so value() is
        // needed to change the list.
        auto &list = it.value();
        // Walking backwards keeps the indices still to be visited valid after an erase, and the
        // test before the decrement stops at 0 without wrapping.
        for (size_t i = list.size(); i-- > 0;) {
            BehaviorTreeLinker *linker = list[i].Get();
            // Bound instances stay. A dead reference falls through and merely loses its entry.
            if (linker && !linker->IsFree())
                continue;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            if (linker) {
                host::Object *o = linker->GetObject();
                o->SetParent(nullptr);
                host::Object::DestroyImmediate(o);
            }
        }
    }
}

size_t BehaviorTreeModule::InstanceCount(const std::string &treeName) const {
    // Uses find so that asking about an unknown tree adds no entry. The count covers bound and
    // free copies, not the template.
    auto it = treedict.find(treeName);
    return it == treedict.end() ? 0 : it->second.size();
}

} // namespace NuroGame
