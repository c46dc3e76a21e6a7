/*
 * Shows dropped items one after another beside a head UI, then destroys itself. Show creates the
 * display from a template and passes the items to CreateDrop, which starts the FlyIn routine that
 * copies the inner template for each item.
 */
#include "combat/hud/DropMove.h"

#include "base/registry/DebugTool.h"
#include "combat/hud/DropMove_flow.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void DropMove::Load(const nlohmann::json &props) {
    if (host::Object *o = FrameParts::FindObject(GetObject(), props, "template"))
        template_ = host::Ref<host::Object>(o);
}

// The display becomes a sibling of the head UI at the same local position. The returned pointer is
// valid only until FlyIn destroys the object.
DropMove *DropMove::Show(host::Object *headUI, const std::vector<ItemObj> &items) {
    if (!headUI)
        return nullptr;
    host::Object *parent = headUI->Parent();
    host::Object *o = parent ? FrameTools::CreateTemplate(parent, TemplatePath)
                             : FrameTools::CreateTemplate(static_cast<host::Object *>(nullptr), TemplatePath);
    if (!o)
        return nullptr;
    o->GetTransform().SetLocalPosition(headUI->GetTransform().LocalPosition());
    DropMove *drop = o->GetComponent<DropMove>();
    if (!drop) {
        DebugTool::LogError(std::string("DropMove: 模板没有DropMove组件 ") + TemplatePath);
        host::Object::Destroy(o);
        return nullptr;
    }
    drop->CreateDrop(items);
    return drop;
}

// Null entries are skipped and the rest copied, so the display does not depend on the caller's
// list.
DropMove *DropMove::Show(host::Object *headUI, const ItemObjList &items) {
    std::vector<ItemObj> plain;
    plain.reserve(items.size());
    for (const ItemObjPtr &item : items)
        if (item)
            plain.push_back(*item);
    return Show(headUI, plain);
}

void DropMove::CreateDrop(std::vector<ItemObj> items) {
    // The template only serves as a source for copies, so it stays hidden itself.
    if (host::Object *t = template_.Get())
        t->SetActive(false);
    // The routine owns the list, which must outlive this call.
    StartRoutine(FlyIn(std::move(items)));
}

host::Routine DropMove::FlyIn(std::vector<ItemObj> items) {
    co_await host::WaitSeconds{0.3f};
    float last = 0;
    for (const ItemObj &item : items) {
        host::Object *t = template_.Get();
        host::Object *copy = t ? Tools::AddObject(GetObject(), t) : nullptr;
        DropMove_flow *flow = copy ? copy->GetComponent<DropMove_flow>() : nullptr;
        if (!flow) {
            // A damaged template shows nothing, but the display still goes away on time.
            if (copy)
                host::Object::Destroy(copy);
            continue;
        }
        copy->GetTransform().SetLocalPosition({0, 0, 0});
        last = flow->Play(item);
        copy->SetActive(true);
        co_await host::WaitSeconds{last};
    }
    // The last duration is waited a second time. With two items of 0.5 s each, they start at 0.3 s
    // and 0.8 s, and the display goes at 1.8 s. An empty list leaves last at 0.
    co_await host::WaitSeconds{last};
    GetObject()->SetParent(nullptr);
    host::Object::Destroy(GetObject());
}

NURO_COMPONENT(DropMove);

} // namespace NuroGame
