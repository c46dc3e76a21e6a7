/*
 * Drives the scene layer with a component that writes its callbacks into a list, then compares
 * that list with the expected order. Tests build a small tree, change it, call Step() to run a
 * frame and Take() to read the events since the last read. A namespace-level pointer links the
 * recorders to the running fixture's list, so the fixture must exist before a recorder can report.
 * The remaining tests check refs, name lookup, transforms, scene changes and JSON templates, the
 * last by writing files under a temporary resource root.
 */
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/scene/World.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

using host::Object;
using host::Ref;

namespace {

// Null outside a fixture's lifetime. Note tests it, so a Recorder destroyed after ~SceneTest has
// run records nothing instead of writing to a vector that is gone.
std::vector<std::string> *g_events = nullptr;

// Gets its tag in two ways: Add sets it by hand, and Load reads it from a template's JSON.
class Recorder : public host::Component {
public:
    std::string tag;
    void Note(const std::string &what) {
        if (g_events)
            g_events->push_back(tag + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The tag is read before Note so that the Load event already carries it; props without a tag
    // record as "?:Load".
    void Load(const nlohmann::json &props) override {
        tag = props.value("tag", std::string("?"));
        Note("Load");
    }
};
// The template test names this type in its JSON as "Recorder", so it has to be known to the
// factory.
NURO_COMPONENT(Recorder);

class SceneTest : public nurotest::HostTest {
protected:
    SceneTest() { g_events = &events; }
    ~SceneTest() override { g_events = nullptr; }
    // The tag is set before AddComponent because Awake and OnEnable can run inside that call, and
    // would otherwise be recorded without it. The object owns the component; the returned pointer
    // is only borrowed.
    Recorder *Add(Object *o, const std::string &tag) {
        auto *r = new Recorder();
        r->tag = tag;
        o->AddComponent(std::unique_ptr<host::Component>(r));
        return r;
    }
    // Empties the list as it returns it, so the next expectation sees only what happened in
    // between.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

using V = std::vector<std::string>;

TEST_F(SceneTest, CallbackOrderThroughAddEnableDisableDestroy) {
    Object *root = Object::Create("root");
    Object *child = Object::Create("child", root);
    Add(root, "r");
    EXPECT_EQ(Take(), (V{"r:Awake", "r:OnEnable"}));

    // An inactive child's components wait for activation, even for Awake.
    child->SetActive(false);
    Add(child, "c");
    EXPECT_TRUE(Take().empty());
    child->SetActive(true);
    EXPECT_EQ(Take(), (V{"c:Awake", "c:OnEnable"}));

    // The first frame runs both Starts before either Update, parent before child.
    Step();
    EXPECT_EQ(Take(), (V{"r:Start", "c:Start", "r:Update", "c:Update"}));

    // Switching off the root reaches the child too, though the child's own active flag is not
    // touched.
    root->SetActive(false);
    EXPECT_EQ(Take(), (V{"r:OnDisable", "c:OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
    root->SetActive(true);
    EXPECT_EQ(Take(), (V{"r:OnEnable", "c:OnEnable"}));

    Object::Destroy(root);
    EXPECT_TRUE(root->ActiveInHierarchy()) << "Destroy waits for the end of the frame";
    // Destruction comes after the frame's updates, so both objects update once more. Neither gets
    // a second Start after being switched back on, and both OnDisable calls come before the first
    // OnDestroy.
    Step();
    EXPECT_EQ(Take(), (V{"r:Update", "c:Update", "r:OnDisable", "c:OnDisable", "r:OnDestroy", "c:OnDestroy"}));
}

// The enabled flag holds back OnEnable, Start and Update, but not Awake, which depends on the
// object being active.
TEST_F(SceneTest, DisabledComponentGetsAwakeButNotEnableOrUpdate) {
    Object *o = Object::Create("o");
    o->SetActive(false);
    Recorder *r = Add(o, "x");
    r->SetEnabled(false);
    o->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (V{"x:Awake"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (V{"x:OnEnable", "x:Start", "x:Update"}));
}

TEST_F(SceneTest, RefReadsNullAfterDestroy) {
    Object *o = Object::Create("o");
    Recorder *r = Add(o, "x");
    Ref<Object> ro(o);
    Ref<Recorder> rr(r);
    // A ref to the base type made from another ref must follow the same target and go null with
    // it.
    Ref<host::Component> rc = rr;
    Object::Destroy(o);
    // Destroy is deferred, so the ref still holds until Step ends the frame.
    EXPECT_TRUE(ro);
    Step();
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rr);
    EXPECT_FALSE(rc);
    EXPECT_TRUE(ro.WasDestroyed());

    Object *p = Object::Create("p");
    Ref<Object> rp(p);
    // Takes effect inside the call, so no Step is needed before the ref reads null.
    Object::DestroyImmediate(p);
    EXPECT_EQ(rp.Get(), nullptr);
}

// Object a is created first and updates first, so it removes b while the world is part way through
// the same round of updates.
TEST_F(SceneTest, DestroyingAnotherObjectFromACallbackIsSafe) {
    Object *a = Object::Create("a");
    Object *b = Object::Create("b");
    struct Killer : host::Component {
        Object *victim = nullptr;
        void Update() override {
            if (victim)
                Object::DestroyImmediate(victim);
            // Cleared so that a later Update does not use the pointer to the destroyed object
            // again.
            victim = nullptr;
        }
    };
    auto *k = a->AddComponent<Killer>();
    k->victim = b;
    Add(b, "b");
    // Drops b's Awake and OnEnable, leaving only the events of the frame under test.
    Take();
    Step();
    auto e = Take();
    EXPECT_NE(std::find(e.begin(), e.end(), "b:OnDestroy"), e.end());
    EXPECT_EQ(std::find(e.begin(), e.end(), "b:Update"), e.end());
    EXPECT_EQ(World().FindObject("b"), nullptr);
}

// Find on an object takes a path that starts below it, without its own name. FindObject on the
// world takes either a bare name at any depth or a full path from the root.
TEST_F(SceneTest, FindByNameAndPath) {
    Object *canvas = Object::Create("Canvas");
    Object *body = Object::Create("BodyImage", canvas);
    Object *bg = Object::Create("ActivityPicBg", body);
    Object *text = Object::Create("Text", bg);
    EXPECT_EQ(canvas->Find("BodyImage/ActivityPicBg/Text"), text);
    EXPECT_EQ(canvas->Find("BodyImage/Missing"), nullptr);
    EXPECT_EQ(World().FindObject("Canvas/BodyImage/ActivityPicBg"), bg);
    EXPECT_EQ(World().FindObject("Text"), text);
    // Text keeps its own active flag here; it is skipped because its parent is inactive.
    bg->SetActive(false);
    EXPECT_EQ(World().FindObject("Text"), nullptr) << "finding by name skips inactive objects";
    EXPECT_EQ(canvas->Find("BodyImage/ActivityPicBg/Text"), text) << "a path below an object includes inactive ones";
    EXPECT_EQ(text->Path(), "Canvas/BodyImage/ActivityPicBg/Text");
}

TEST_F(SceneTest, WorldTransformsFollowTheParentChain) {
    Object *parent = Object::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 1});
    parent->GetTransform().SetLocalRotation(90);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    Object *child = Object::Create("child", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // The child's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then
    // moved by (10, 0) to (10, 2). Its z is 0 + 1.
    auto p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 1, 1e-4);
    EXPECT_NEAR(child->GetTransform().Rotation(), 90, 1e-4);

    // The second argument keeps the world pose, so with no parent left the child's own scale must
    // become 2.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform().Position().x, 10, 1e-4);
    EXPECT_NEAR(child->GetTransform().Position().y, 2, 1e-4);
    EXPECT_NEAR(child->GetTransform().LocalScale().x, 2, 1e-4);

    // The same sum backwards: (10, 2) less (10, 0) is (0, 2), turned back it is (2, 0), and halved
    // it is (1, 0).
    child->SetParent(parent, true);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 1, 1e-4);
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 0, 1e-4);
}

TEST_F(SceneTest, SceneLoadKeepsOnlyPersistentObjects) {
    int changes = 0;
    std::string from, to;
    World().Scenes().AddActiveSceneChanged([&](const std::string &a, const std::string &b) {
        ++changes;
        from = a;
        to = b;
    });
    World().Scenes().Register("home", [] { Object::Create("HomeRoot"); });
    Object *keeper = Object::Create("RootModule");
    keeper->DontDestroyOnLoad();
    Object *doomed = Object::Create("doomed");
    Add(doomed, "d");
    Take();
    World().Scenes().LoadScene("home");
    // LoadScene only asks for the change; the old objects stay until the next Step.
    EXPECT_NE(World().FindObject("doomed"), nullptr);
    Step();
    EXPECT_EQ(World().FindObject("doomed"), nullptr);
    EXPECT_NE(World().FindObject("RootModule"), nullptr);
    EXPECT_NE(World().FindObject("HomeRoot"), nullptr);
    EXPECT_EQ(World().Scenes().ActiveSceneName(), "home");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(to, "home");
    auto e = Take();
    EXPECT_NE(std::find(e.begin(), e.end(), "d:OnDestroy"), e.end());
}

TEST_F(SceneTest, TemplatesBuildWholeTreesBeforeAwake) {
    auto dir = dataDir.Path() / "res";
    std::filesystem::create_directories(dir / "Prefabs");
    std::ofstream(dir / "Prefabs" / "Button.json")
        << R"({"name":"Button","components":[{"type":"Recorder","tag":"btn"}]})";
    // Mixes a nested template whose name and position are overridden, an inactive child and a
    // component type that does not exist. The unknown type is logged and the rest of the tree is
    // still built.
    std::ofstream(dir / "Prefabs" / "Frame.json") << R"({
        "name": "Frame", "layer": 5,
        "transform": {"position": [1, 2, 0], "scale": 2},
        "components": [{"type": "Recorder", "tag": "frame"}, {"type": "NoSuchThing"}],
        "children": [
            {"name": "Title", "active": false, "components": [{"type": "Recorder", "tag": "title"}]},
            {"template": "Prefabs/Button", "name": "Ok", "transform": {"position": [0, -5]}}
        ]})";
    host::Resources::SetRoots({dir});
    host::Templates::ClearCache();
    Object *frame = host::Templates::Instantiate("Prefabs/Frame", nullptr);
    // Put back before the first ASSERT, which leaves the test on failure and would otherwise keep
    // the roots on a temporary folder.
    host::Resources::ResetRoots();
    host::Templates::ClearCache();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Name(), "Frame(Clone)");
    EXPECT_EQ(frame->Layer(), 5);
    EXPECT_EQ(frame->GetTransform().LocalScale().x, 2);
    ASSERT_NE(frame->Find("Ok"), nullptr);
    EXPECT_EQ(frame->Find("Ok")->GetTransform().LocalPosition().y, -5);
    EXPECT_FALSE(frame->Find("Title")->ActiveSelf());
    EXPECT_TRUE(log.HasError("NoSuchThing"));
    // Every Load comes before any Awake; the inactive title is not woken.
    EXPECT_EQ(Take(), (V{"frame:Load", "title:Load", "btn:Load", "frame:Awake", "frame:OnEnable", "btn:Awake",
                         "btn:OnEnable"}));

    // Clones a live object rather than a file; its components come along.
    Object *copy = host::Templates::Clone(frame->Find("Ok"), frame);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Ok(Clone)");
    EXPECT_NE(copy->GetComponent<Recorder>(), nullptr);
}

TEST_F(SceneTest, MissingOrBrokenTemplateIsAnErrorNotACrash) {
    auto dir = dataDir.Path() / "res";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Broken.json") << "{ not json";
    host::Resources::SetRoots({dir});
    host::Templates::ClearCache();
    EXPECT_EQ(host::Templates::Instantiate("Broken", nullptr), nullptr);
    EXPECT_EQ(host::Templates::Instantiate("Missing", nullptr), nullptr);
    // A path that climbs out of the root gives null, just as a missing file does.
    EXPECT_EQ(host::Templates::Instantiate("../escape", nullptr), nullptr);
    host::Resources::ResetRoots();
    host::Templates::ClearCache();
    EXPECT_TRUE(log.HasError("Broken"));
    EXPECT_TRUE(log.HasError("Missing"));
}

} // namespace
