/*
 * Checks a notice bus that keeps a list of handlers per id and calls them newest first with one
 * shared argument array. The fixture makes named handlers that append to a common trace when
 * called, so a test sets them up, broadcasts, and compares the trace with the expected order.
 * Registrations live in the bus, not in the fixture, so they have to be taken back before their
 * targets are freed. The last test covers typed reads from an argument array on its own, without
 * the bus.
 */
#include "base/bus/NoticeUI.h"
#include "base/values/Xbool.h"
#include "base/values/Xfloat.h"
#include "base/values/Xint.h"
#include "host/scene/Object.h"
#include "support/HostFixture.h"

#include <stdexcept>

using namespace NuroGame;

namespace {

constexpr NoticeID kId = NoticeID::TALENT_LEVELUP;

// A handler with a name; its behaviour during the call is scripted per test.
struct Handler {
    std::string name;
    std::vector<std::string> *trace = nullptr;
    // Runs after the name is traced, so a handler that throws or broadcasts again still appears
    // first; when empty, the handler only records.
    std::function<void(Handler &, Args *)> during;
    Args seen;
    bool hadArgs = false;
    void On(NoticeID, Args *args) {
        trace->push_back(name);
        hadArgs = args != nullptr;
        if (args)
            seen = *args;
        if (during)
            during(*this, args);
    }
    // Builds a new value on each use; the bus matches calls by target and method, so a later one
    // can remove what an earlier one registered.
    NoticeCall Call() { return NoticeCall::Of<&Handler::On>(this); }
};

class NoticeUITest : public nurotest::HostTest {
public:
    ~NoticeUITest() override {
        // Covers handlers that were never registered or have already been removed, which works
        // because removing an unknown call does nothing. It touches kId only: a test that
        // registers under another id must undo that itself.
        for (auto &h : handlers)
            NoticeUI::UnRegisterNotice(kId, h->Call());
    }
    Handler &Make(const std::string &name, bool registered = true) {
        handlers.push_back(std::make_unique<Handler>());
        Handler &h = *handlers.back();
        h.name = name;
        h.trace = &trace;
        if (registered)
            NoticeUI::RegisterNotice(kId, h.Call());
        return h;
    }
    // Held by pointer because calls and test lambdas keep handler addresses, which must not move
    // when the vector grows.
    std::vector<std::unique_ptr<Handler>> handlers;
    std::vector<std::string> trace;
};

using V = std::vector<std::string>;

TEST(NoticeIDTest, AllIdsInDeclarationOrder) {
    EXPECT_EQ(static_cast<int>(NoticeID::NONE), 0);
    EXPECT_EQ(static_cast<int>(NoticeID::ADD_FRAME), 41);
    EXPECT_EQ(static_cast<int>(NoticeID::SERVER_TIME_UPDATE), 133);
    EXPECT_EQ(static_cast<int>(NoticeID::UPDATE_FREERED_FRAME), 160);
    EXPECT_EQ(NoticeIDName(NoticeID::FRAME_CLOSE), "FRAME_CLOSE");
    EXPECT_EQ(NoticeIDName(static_cast<NoticeID>(161)), "");
}

TEST_F(NoticeUITest, NewestFirstAndEqualHandlersKeptOnce) {
    Handler &a = Make("A");
    Make("B");
    Make("C");
    NoticeUI::RegisterNotice(kId, a.Call()); // same target and method: not added again
    EXPECT_EQ(NoticeUI::HandlerCount(kId), 3u);
    NoticeUI::Broadcast(kId);
    // A keeps its place at the bottom: registering it again does not move it to the front, which
    // would give A, C, B.
    EXPECT_EQ(trace, (V{"C", "B", "A"}));
    EXPECT_FALSE(a.hadArgs);
}

TEST_F(NoticeUITest, HoldersAreUnwrappedInTheCallersArray) {
    Handler &a = Make("A");
    Args args{Xint(7), Xbool(true), std::string("text"), std::make_shared<Xfloat>(2.5f), std::any{}};
    NoticeUI::Broadcast(kId, &args);
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(std::any_cast<int>(args[0]), 7);
    EXPECT_EQ(std::any_cast<bool>(args[1]), true);
    EXPECT_EQ(std::any_cast<std::string>(args[2]), "text");
    EXPECT_EQ(std::any_cast<float>(args[3]), 2.5f);
    EXPECT_FALSE(args[4].has_value());
    // The handler already received a plain int, so unwrapping happens before it is called.
    EXPECT_EQ(std::any_cast<int>(a.seen[0]), 7);

    // Holders are unwrapped even when nobody listens.
    Args lonely{Xint("Mg==")};
    NoticeUI::Broadcast(NoticeID::NONE, &lonely);
    EXPECT_EQ(std::any_cast<int>(lonely[0]), 2);
}

// Each case broadcasts twice: the first trace shows how the running walk copes with the change,
// the second shows the list it left behind.
TEST_F(NoticeUITest, MutationDuringTheWalk) {
    struct Case {
        const char *what;
        std::function<void(NoticeUITest &)> setup;
        V first;
        V second;
    };
    // Handlers live in the fixture, so each case builds its own and reads the trace.
    std::vector<Case> cases = {
        {"a handler removes itself: the lower ones still run",
         [](NoticeUITest &t) {
             t.Make("A");
             Handler &b = t.Make("B");
             t.Make("C");
             b.during = [](Handler &self, Args *) { NoticeUI::UnRegisterNotice(kId, self.Call()); };
         },
         {"C", "B", "A"},
         {"C", "A"}},
        {"a handler registered during the walk first runs next time",
         [](NoticeUITest &t) {
             t.Make("A");
             Handler &late = t.Make("Late", false);
             Handler &b = t.Make("B");
             b.during = [&late](Handler &, Args *) { NoticeUI::RegisterNotice(kId, late.Call()); };
         },
         {"B", "A"},
         {"Late", "B", "A"}},
        {"a handler removes itself and the one below it: nothing runs twice or past the end",
         [](NoticeUITest &t) {
             Handler &a = t.Make("A");
             Handler &b = t.Make("B");
             Handler &c = t.Make("C");
             Handler &d = t.Make("D");
             // With A to D at places 0 to 3, D runs at 3 and leaves two handlers. Place 2 no
             // longer exists, so the walk has to go on at 1 with B, then 0 with A.
             d.during = [&c](Handler &self, Args *) {
                 NoticeUI::UnRegisterNotice(kId, self.Call());
                 NoticeUI::UnRegisterNotice(kId, c.Call());
             };
             (void)a;
             (void)b;
         },
         {"D", "B", "A"},
         {"B", "A"}},
        {"the top handler removes every handler: the walk ends quietly",
         [](NoticeUITest &t) {
             Handler &a = t.Make("A");
             Handler &b = t.Make("B");
             b.during = [&a](Handler &self, Args *) {
                 NoticeUI::UnRegisterNotice(kId, self.Call());
                 NoticeUI::UnRegisterNotice(kId, a.Call());
             };
         },
         {"B"},
         {}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The old handlers leave the bus before they are freed, otherwise the next broadcast would
        // call through dangling targets.
        for (auto &h : handlers)
            NoticeUI::UnRegisterNotice(kId, h->Call());
        handlers.clear();
        c.setup(*this);
        trace.clear();
        NoticeUI::Broadcast(kId);
        EXPECT_EQ(trace, c.first);
        trace.clear();
        NoticeUI::Broadcast(kId);
        EXPECT_EQ(trace, c.second);
    }
}

TEST_F(NoticeUITest, ThrowingHandlerIsLoggedAndSkipped) {
    Make("A");
    Handler &b = Make("B");
    b.during = [](Handler &, Args *) { throw std::runtime_error("坏了"); };
    Make("C");
    NoticeUI::Broadcast(kId);
    // A was registered before B and so runs after it; its name here shows that the exception did
    // not end the walk.
    EXPECT_EQ(trace, (V{"C", "B", "A"}));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].rfind("坏了", 0), 0u); // the message first, the stack trace right after it
    EXPECT_NE(log.errors[0].find("\n  at "), std::string::npos);
}

TEST_F(NoticeUITest, NestedBroadcastRunsCompletelyInside) {
    Make("A");
    Handler &b = Make("B");
    Handler &inner = Make("Inner", false);
    NoticeUI::RegisterNotice(NoticeID::PopNext, inner.Call());
    b.during = [](Handler &, Args *) { NoticeUI::Broadcast(NoticeID::PopNext); };
    NoticeUI::Broadcast(kId);
    EXPECT_EQ(trace, (V{"B", "Inner", "A"}));
    NoticeUI::UnRegisterNotice(NoticeID::PopNext, inner.Call());
}

TEST_F(NoticeUITest, EntryGoesWithTheLastHandlerAndUnknownRemovalsAreIgnored) {
    Handler &a = Make("A");
    Handler &stranger = Make("S", false);
    NoticeUI::UnRegisterNotice(kId, stranger.Call());
    NoticeUI::UnRegisterNotice(NoticeID::SHOWFPS, a.Call());
    EXPECT_EQ(NoticeUI::HandlerCount(kId), 1u);
    NoticeUI::UnRegisterNotice(kId, a.Call());
    EXPECT_FALSE(NoticeUI::HasEntry(kId));
    NoticeUI::RegisterNotice(kId, a.Call());
    NoticeUI::RegisterNotice(NoticeID::SHOWFPS, a.Call()); // one entry per id
    NoticeUI::Broadcast(kId);
    NoticeUI::Broadcast(NoticeID::SHOWFPS);
    EXPECT_EQ(trace, (V{"A", "A"}));
    NoticeUI::UnRegisterNotice(NoticeID::SHOWFPS, a.Call());
    EXPECT_TRUE(log.errors.empty());
}

// A component that forgets to unregister is skipped once destroyed, instead of being called on freed memory.
class Forgetful : public host::Component {
public:
    int *calls = nullptr;
    void On(NoticeID, Args *) { ++*calls; }
};

TEST_F(NoticeUITest, DestroyedComponentTargetIsNotCalled) {
    int calls = 0;
    host::Object *o = host::Object::Create("o");
    auto *f = o->AddComponent<Forgetful>();
    f->calls = &calls;
    NoticeCall call = NoticeCall::Of<&Forgetful::On>(f);
    NoticeUI::RegisterNotice(kId, call);
    NoticeUI::Broadcast(kId);
    // Destroyed at once rather than at the end of the frame, so the next broadcast already meets a
    // dead target.
    host::Object::DestroyImmediate(o);
    NoticeUI::Broadcast(kId);
    EXPECT_EQ(calls, 1);
    NoticeUI::UnRegisterNotice(kId, call);
}

TEST(ArgsToolTest, CheckedReads) {
    Args args{5, 2.5f, std::string("x"), std::make_shared<int>(9)};
    EXPECT_EQ(ArgsTool::Get<int>(&args, 0), 5);
    // Numbers convert between int and float, here 2.5 cut to 2; an int asked for as a string gives
    // the default instead.
    EXPECT_EQ(ArgsTool::Get<int>(&args, 1), 2);
    EXPECT_EQ(ArgsTool::Get<float>(&args, 0), 5.0f);
    EXPECT_EQ(ArgsTool::Get<std::string>(&args, 0, "none"), "none");
    EXPECT_EQ(ArgsTool::Get<int>(&args, 2, -1), -1);
    EXPECT_EQ(ArgsTool::Get<int>(&args, 9, -1), -1);
    EXPECT_EQ(ArgsTool::Get<int>(nullptr, 0, -1), -1);
    EXPECT_EQ(*ArgsTool::GetRecord<int>(&args, 3), 9);
    // A shared int asked for as float gives null; records are not converted as plain numbers are.
    EXPECT_EQ(ArgsTool::GetRecord<float>(&args, 3), nullptr);
}

} // namespace
