/*
 * Parses behaviour trees from XML, runs them against a component that records its calls, and
 * compares the returned status and the order of the calls. The fixture registers the methods of
 * Walker as verbs, so a verb name in the XML ends in a call on the runner's owner. Use parses a
 * tree and gives it to the runner. Tests then either call Tick for exactly one pass or use Step
 * and StepSeconds to let the host loop drive the runner. The verb registry and the tree cache are
 * static, so verbs must be registered before a tree is parsed.
 */
#include "support/HostFixture.h"

#include "host/behaviour/BehaviourTree.h"
#include "host/behaviour/BehaviourTreeRunner.h"
#include "host/codec/Random.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"

#include <fstream>
#include <string>
#include <vector>

using namespace host;

namespace {

// A stand-in creature: each verb notes its call.
class Walker : public Component {
public:
    // Holds the notes in call order. Tests clear it between phases so that each comparison sees
    // only the new calls.
    std::vector<std::string> calls;
    // At 5 the walkover check, which wants less than 1, fails. The cases below use it as their
    // failing condition.
    float distance = 5;
    // How many more times Busy answers Running before it succeeds. At the default of 0 it succeeds
    // at once.
    int busyTicks = 0;

    void walk(float end) { calls.push_back("walk " + Num(end)); }
    // The three integers are noted as their sum: the arguments 1, 2, 3, 0.5, 80 give "walk_random
    // 6 0.5 80".
    void walk_random(int a, int b, int c, float d, float end) {
        calls.push_back("walk_random " + std::to_string(a + b + c) + " " + Num(d) + " " + Num(end));
    }
    bool walkover() {
        calls.push_back("walkover");
        return distance < 1;
    }
    // Leaves no note, so cases that only compare the distance expect an empty call list.
    float TargetDistance() const { return distance; }
    void Emoji(const std::string &name) { calls.push_back("Emoji " + name); }
    void stop() { calls.push_back("stop"); }
    void Hold(bool on) { calls.push_back(on ? "Hold on" : "Hold off"); }
    BtStatus Busy() {
        calls.push_back("Busy");
        // The count is tested before it drops: starting from 3, the calls give Running three times
        // and then Success.
        return busyTicks-- > 0 ? BtStatus::Running : BtStatus::Success;
    }

private:
    // std::to_string prints six decimals, so the trailing zeros are cut and then a bare point:
    // "150.000000" becomes "150." and then "150", while 0.5 stays "0.5". The point stops the cut,
    // so zeros of the whole part survive.
    static std::string Num(float f) {
        std::string s = std::to_string(f);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
        return s;
    }
};

class BehaviourTreeTest : public nurotest::HostTest {
protected:
    // The runner sits on an object of its own, apart from the creature. A test can therefore
    // switch the runner off while the owner stays active.
    BehaviourTreeTest() {
        BehaviourVerbs::Add<&Walker::walk>("walk");
        BehaviourVerbs::Add<&Walker::walk_random>("walk_random");
        BehaviourVerbs::Add<&Walker::walkover>("walkover");
        BehaviourVerbs::Add<&Walker::TargetDistance>("TargetDistance");
        BehaviourVerbs::Add<&Walker::Emoji>("Emoji");
        BehaviourVerbs::Add<&Walker::stop>("stop");
        BehaviourVerbs::Add<&Walker::Hold>("Hold");
        BehaviourVerbs::Add<&Walker::Busy>("Busy");
        BehaviourTree::ClearCache();
        owner = Object::Create("creature")->AddComponent<Walker>();
        linker = Object::Create("linker");
        runner = linker->AddComponent<BehaviourTreeRunner>();
        runner->SetOwner(owner);
    }
    ~BehaviourTreeTest() override {
        BehaviourTree::ClearCache();
        Resources::ResetRoots();
    }
    // Parse returns null for a bad tree, which the runner then holds as having no tree, so the
    // result is false. The file name is only a label for error messages.
    bool Use(const std::string &xml) {
        runner->SetTree(BehaviourTree::Parse(xml, "test.xml"));
        return runner->Tree() != nullptr;
    }

    Walker *owner;
    Object *linker;
    BehaviourTreeRunner *runner;
};

TEST_F(BehaviourTreeTest, CallsVerbsInOrderAndPausesWhileItsObjectIsInactive) {
    // The args attribute is split at commas into typed arguments, while an arg element supplies
    // one argument whole, spaces included.
    ASSERT_TRUE(Use(R"(<tree name="bt1">
      <sequence>
        <action verb="walk" args="150"/>
        <action verb="walk_random" args="1, 2, 3, 0.5, 80"/>
        <action verb="Emoji"><arg>angry face</arg></action>
        <wait seconds="0.5"/>
        <action verb="stop"/>
      </sequence>
    </tree>)"));
    // One step runs the sequence up to the wait, since each finished action lets the next start in
    // the same tick.
    Step();
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"walk 150", "walk_random 6 0.5 80", "Emoji angry face"}));
    owner->calls.clear();
    // 0.25 s here and 0.2 s after the pause make 0.45 s of the 0.5 s wait, so stop is not yet due.
    // Had the 2 s pause counted, the wait would be long over.
    StepSeconds(0.25);
    linker->SetActive(false);
    StepSeconds(2); // paused: no calls, and the wait does not count
    EXPECT_TRUE(owner->calls.empty());
    linker->SetActive(true);
    StepSeconds(0.2);
    EXPECT_TRUE(owner->calls.empty());
    // The wait ends after its last 0.05 s; the finished tree starts over from the root on the next tick.
    StepSeconds(0.1);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"stop", "walk 150", "walk_random 6 0.5 80", "Emoji angry face"}));
}

TEST_F(BehaviourTreeTest, CompositesAndDecorators) {
    // Holds one tree body with the status and the calls expected from a single tick. Children that
    // must not run show up as calls missing from the list.
    struct Case {
        const char *what;
        const char *body;
        BtStatus status;
        std::vector<std::string> calls;
    } cases[] = {
        {"selector takes the first success",
         R"(<selector><condition verb="walkover"/><action verb="stop"/><action verb="walk" args="1"/></selector>)",
         BtStatus::Success,
         {"walkover", "stop"}},
        {"sequence stops at a failure",
         R"(<sequence><action verb="stop"/><condition verb="walkover"/><action verb="walk" args="1"/></sequence>)",
         BtStatus::Failure,
         {"stop", "walkover"}},
        {"inverter", R"(<inverter><condition verb="walkover"/></inverter>)", BtStatus::Success, {"walkover"}},
        {"succeeder", R"(<succeeder><condition verb="walkover"/></succeeder>)", BtStatus::Success, {"walkover"}},
        {"compare a float", R"(<condition verb="TargetDistance" op="lt" value="6"/>)", BtStatus::Success, {}},
        {"compare strictly", R"(<condition verb="TargetDistance" op="gt" value="5"/>)", BtStatus::Failure, {}},
        {"a running action holds its sequence",
         R"(<sequence><action verb="Busy"/><action verb="stop"/></sequence>)",
         BtStatus::Running,
         {"Busy"}},
        {"parallel fails on one failure",
         R"(<parallel><action verb="Busy"/><condition verb="walkover"/></parallel>)",
         BtStatus::Failure,
         {"Busy", "walkover"}},
        {"parallel succeeds on one success when asked",
         R"(<parallel success="one"><action verb="Busy"/><action verb="stop"/></parallel>)",
         BtStatus::Success,
         {"Busy", "stop"}},
        {"blackboard set and read",
         R"(<sequence><set key="mood" value="calm"/><condition key="mood" op="eq" value="calm"/>
            <action verb="TargetDistance" store="d"/><condition key="d" op="ge" value="5"/></sequence>)",
         BtStatus::Success,
         {}},
        {"blackboard default from the asset", R"(<condition key="brave"/>)", BtStatus::Success, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        owner->calls.clear();
        // Makes Busy answer Running in each case, whatever the case before used up. The parallel
        // cases need this: one child is still running while the other decides the result.
        owner->busyTicks = 3;
        // Each case gets a newly parsed tree with brave set to true as its blackboard default. The
        // last case reads that key without an operator, so its truth alone decides.
        ASSERT_TRUE(Use(std::string("<tree><blackboard><bool name=\"brave\" value=\"true\"/></blackboard>") + k.body +
                        "</tree>"));
        EXPECT_EQ(runner->Tick(), k.status);
        EXPECT_EQ(owner->calls, k.calls);
    }
}

TEST_F(BehaviourTreeTest, RepeatRunsOneRoundPerTickAndRandomFollowsTheSeed) {
    ASSERT_TRUE(Use(R"(<tree><repeat count="3"><action verb="stop"/></repeat></tree>)"));
    // A round that is not the last returns Running, so three rounds take three ticks and only the
    // third reports Success.
    EXPECT_EQ(runner->Tick(), BtStatus::Running);
    EXPECT_EQ(runner->Tick(), BtStatus::Running);
    EXPECT_EQ(runner->Tick(), BtStatus::Success);
    EXPECT_EQ(owner->calls.size(), 3u);

    // With weights 0, 1, 0 only the middle child can be drawn. Each of the 20 ticks finishes the
    // tree and so makes a new draw.
    ASSERT_TRUE(Use(R"(<tree><random weights="0, 1, 0"><action verb="walk" args="1"/><action verb="stop"/>
                       <action verb="walk" args="3"/></random></tree>)"));
    owner->calls.clear();
    for (int i = 0; i < 20; ++i)
        runner->Tick();
    EXPECT_EQ(owner->calls, std::vector<std::string>(20, "stop"));

    ASSERT_TRUE(Use(R"(<tree><random><action verb="walk" args="1"/><action verb="walk" args="2"/></random></tree>)"));
    // Reseeding before the 16 draws must bring back the same sequence. A fixed seed also keeps the
    // two checks for both children from depending on luck.
    auto draw = [&] {
        Random::InitState(42);
        owner->calls.clear();
        for (int i = 0; i < 16; ++i)
            runner->Tick();
        return owner->calls;
    };
    auto first = draw();
    EXPECT_EQ(draw(), first);
    EXPECT_NE(std::count(first.begin(), first.end(), "walk 1"), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), "walk 2"), 0);
}

TEST_F(BehaviourTreeTest, BadTreesFailAtLoadNamingFileAndNode) {
    struct Case {
        const char *xml;
        const char *error;
    } cases[] = {
        {"<tree>\n<sequence>\n  <action verb=\"fly\"/>\n</sequence></tree>",
         "test.xml:3: <action> calls the unknown verb \"fly\""},
        {"<tree><action verb=\"walk\"/></tree>", "takes 1 arguments, not 0"},
        {"<tree><action verb=\"walk\" args=\"far\"/></tree>", "argument 1 \"far\" is not of its type"},
        {"<tree><action verb=\"Hold\" args=\"maybe\"/></tree>", "is not of its type"},
        {"<tree><dance/></tree>", "<dance> is not a node this runner knows"},
        {"<tree><inverter/></tree>", "takes exactly one child"},
        {"<tree><wait/></tree>", "needs seconds"},
        {"<tree><sequence>", "malformed XML"},
        {"<nottree/>", "the root element must be <tree>"},
        {"<tree><condition verb=\"TargetDistance\" op=\"about\" value=\"1\"/></tree>", "op is one of"},
        {"<tree><random weights=\"1\"><action verb=\"stop\"/><action verb=\"stop\"/></random></tree>",
         "one weight per child"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.xml);
        // Without this, an error logged by an earlier case could satisfy the check for this one.
        log.Clear();
        EXPECT_EQ(BehaviourTree::Parse(k.xml, "test.xml"), nullptr);
        EXPECT_TRUE(log.HasError(k.error)) << (log.errors.empty() ? "" : log.errors.back());
    }
}

TEST_F(BehaviourTreeTest, LoadsByPathThroughTheResources) {
    std::filesystem::create_directories(dataDir.Path() / "Bt");
    std::ofstream(dataDir.Path() / "Bt" / "bt9.xml") << R"(<tree name="bt9"><action verb="stop"/></tree>)";
    std::ofstream(dataDir.Path() / "Bt" / "broken.xml") << R"(<tree><action verb="nope"/></tree>)";
    // The roots must point at the data directory before the first load. The path given to Load has
    // no extension, yet the error for the broken tree names the file with it.
    Resources::SetRoots({dataDir.Path()});
    auto tree = BehaviourTree::Load("Bt/bt9");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Name(), "bt9");
    EXPECT_EQ(BehaviourTree::Load("Bt/bt9"), tree); // cached: one asset for every runner
    // A failed load returns false and leaves the runner without a tree, which the first Step below
    // relies on.
    EXPECT_FALSE(runner->LoadTree("Bt/broken"));
    EXPECT_TRUE(log.HasError("Bt/broken.xml:1: <action> calls the unknown verb \"nope\""));
    EXPECT_FALSE(runner->LoadTree("Bt/missing"));
    EXPECT_TRUE(log.HasError("Bt/missing"));
    // A runner with no tree, or no owner, does nothing.
    Step();
    ASSERT_TRUE(runner->LoadTree("Bt/bt9"));
    // The tree is now loaded but has no owner to call. Once the owner is back, one step yields
    // exactly one call.
    runner->SetOwner(nullptr);
    Step();
    EXPECT_TRUE(owner->calls.empty());
    runner->SetOwner(owner);
    Step();
    EXPECT_EQ(owner->calls, std::vector<std::string>{"stop"});
}

} // namespace
