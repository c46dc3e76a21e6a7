/*
 * Drives a NuroSelectScroll with frames and injected pointer events, and checks which item ends up
 * at the focus mark and which notices its owner hears. The fixture builds the canvas, view,
 * content and items by hand; the tests then move the row with MoveTo, the arrows or a drag and
 * step frames to let it happen. Input, the event system and the time scale are shared between
 * tests, so the fixture puts them back.
 */
#include "host/input/Input.h"
#include "host/loop/Time.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"
#include "kit/widgets/BSNotice.h"
#include "kit/widgets/NuroSelectScroll.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

using namespace NuroGame;
using host::Object;
using host::RectTransform;
using host::Vec2;

namespace {

// The owner's side: every notice in order.
class Owner : public host::Component, public BSNotice {
public:
    std::vector<std::string> heard;
    void NoticeIndex(int index) override { heard.push_back("index " + std::to_string(index)); }
    void NoticeBeginDrag() override { heard.push_back("begin"); }
    void NoticeEndDrag() override { heard.push_back("end"); }
};

// A 400-wide scroll view in the middle of a 750 x 1334 screen canvas, its content 1200 wide starting at the
// view's left edge, five items 200 apart (the first 100 from the content's left) and the focus mark at the
// view's centre. Screen pixels are canvas units here.
class SnapScrollTest : public nurotest::HostTest {
protected:
    SnapScrollTest() {
        host::Screen::SetSize(750, 1334);
        host::Input::Clear();
        host::EventSystem::Start(World());
        Object *canvas = Object::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::CanvasScaler>();
        Object *view = Object::Create("scroll", canvas);
        // The view stays inactive until every reference is set, so its components start with their
        // scroll rect, mark and owner in place.
        view->SetActive(false);
        view->AddComponent<RectTransform>()->SetSizeDelta({400, 100});
        view->AddComponent<host::Image>();
        Object *content = Object::Create("content", view);
        auto *crt = content->AddComponent<RectTransform>();
        // With anchor and pivot at the left middle, an anchored x of 0 puts the content's left
        // edge on the view's left edge.
        crt->SetAnchors({0, 0.5f}, {0, 0.5f});
        crt->SetPivot({0, 0.5f});
        crt->SetSizeDelta({1200, 100});
        crt->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 5; ++i) {
            Object *item = Object::Create("item" + std::to_string(i), content);
            auto *rt = item->AddComponent<RectTransform>();
            rt->SetAnchors({0, 0.5f}, {0, 0.5f});
            rt->SetSizeDelta({180, 80});
            rt->SetAnchoredPosition({100.0f + 200.0f * i, 0});
            items.push_back(&item->GetTransform());
        }
        Object *mark = Object::Create("focus", view);
        mark->AddComponent<RectTransform>()->SetSizeDelta({10, 100});
        scrollRect = view->AddComponent<host::ScrollRect>();
        scrollRect->content = crt;
        scrollRect->vertical = false;
        scrollRect->inertia = false;
        scrollRect->movementType = host::ScrollRect::MovementType::Clamped;
        owner = Object::Create("owner", canvas)->AddComponent<Owner>();
        scroll = view->AddComponent<NuroSelectScroll>();
        scroll->scrollrect = scrollRect;
        scroll->focus = mark->GetComponent<RectTransform>();
        scroll->notice_delegate_obj = owner->GetObject();
        view->SetActive(true);
        Step();
        // Both limits are inclusive indices, so 4 covers all five items. The select limit bounds
        // where the row may come to rest, as the drag test shows by lowering it to 2.
        scroll->SetMaxSelectIndex(4);
        scroll->SetMaxShowIndex(4);
        scroll->Init(items);
    }
    // The time scale outlives the fixture, and a scale left at 0 would freeze the glides of later
    // tests.
    ~SnapScrollTest() override {
        host::EventSystem::Stop();
        host::Input::Clear();
        host::Time::SetTimeScale(1);
    }
    // The item's distance from the mark on screen.
    float Off(int i) { return items[i]->Position().x - scroll->focus->GetTransform().Position().x; }

    std::vector<host::Transform *> items;
    host::ScrollRect *scrollRect = nullptr;
    NuroSelectScroll *scroll = nullptr;
    Owner *owner = nullptr;
};

TEST_F(SnapScrollTest, MoveToShowsTheItemOneFrameLaterWithoutDragNotices) {
    // GetIndexX gives the row position that brings an item to the mark: item 2 sits at 100 + 2 *
    // 200 = 500 in the content, hence -500. An index past the last item gives 0.
    EXPECT_FLOAT_EQ(scroll->GetIndexX(2), -500);
    EXPECT_FLOAT_EQ(scroll->GetIndexX(5), 0);
    scroll->MoveTo(2, true);
    EXPECT_EQ(scroll->Index, 0);
    Step();
    EXPECT_EQ(scroll->Index, 2);
    EXPECT_NEAR(Off(2), 0, 0.05f);
    // The jump passes over item 1 silently: there is one index notice, for the target.
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"index 2"}));
}

TEST_F(SnapScrollTest, ArrowsGlideToTheNeighbourOnTheGameClock) {
    scroll->MoveTo(2, true);
    Step();
    // Drops the "index 2" of the setup move, so the lists below hold only the glide's notices.
    owner->heard.clear();

    scroll->Next();
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"begin"}));
    Step(0.05); // 200 units at 2000 per second: halfway after 0.05 s
    EXPECT_NEAR(scroll->PosX(), -600, 0.5f);
    host::Time::SetTimeScale(0);
    // Ten frames of 0.05 s are five times the length of the whole glide, so a glide that ignored
    // the time scale would show here.
    StepFrames(10, 0.05);
    EXPECT_NEAR(scroll->PosX(), -600, 0.5f); // a pause holds the glide
    host::Time::SetTimeScale(1);
    StepFrames(2, 0.05);
    EXPECT_NEAR(scroll->PosX(), -700, 0.05f);
    EXPECT_EQ(scroll->Index, 3);
    EXPECT_NEAR(Off(3), 0, 0.05f);
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"begin", "index 3", "end"}));
}

TEST_F(SnapScrollTest, ArrowsAtTheEndsDoNothing) {
    scroll->Last();
    scroll->MoveTo(4, true);
    Step();
    scroll->Next();
    StepFrames(5);
    EXPECT_EQ(scroll->Index, 4);
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"index 4"}));
}

TEST_F(SnapScrollTest, DragFollowsTheIndexAndReleaseSnapsBackToTheLastOpenItem) {
    // Items 3 and 4 are still shown but can no longer be selected, so a drag may reach them while
    // a release has to return to 2.
    scroll->SetMaxSelectIndex(2);
    scroll->MoveTo(0, true);
    Step();
    // Press in the view and drag the row 550 to the left: items 1 to 3 pass the mark.
    Vec2 at{375, 667};
    host::Input::InjectPointer(host::PointerPhase::Down, 0, at);
    Step();
    // Eleven moves of 50 make 550, or 2.75 item spacings of 200, which from item 0 leaves item 3
    // nearest the mark.
    for (int k = 1; k <= 11; ++k) {
        host::Input::InjectPointer(host::PointerPhase::Move, 0, {at.x - 50.0f * k, at.y});
        Step();
    }
    EXPECT_EQ(scroll->Index, 3);
    host::Input::InjectPointer(host::PointerPhase::Up, 0, {at.x - 550, at.y});
    Step();
    Step();
    EXPECT_EQ(scroll->Index, 2);
    EXPECT_NEAR(Off(2), 0, 0.05f);
    ASSERT_FALSE(owner->heard.empty());
    EXPECT_EQ(owner->heard.front(), "begin");
    EXPECT_EQ(owner->heard.back(), "end");
    // The return to item 2 is not announced: the last index the owner heard is the one passed last.
    std::string lastIndex;
    // Each match overwrites the one before, so the loop ends with the latest index notice.
    for (auto &h : owner->heard)
        if (h.rfind("index", 0) == 0)
            lastIndex = h;
    EXPECT_EQ(lastIndex, "index 3");
}

TEST_F(SnapScrollTest, PressingStopsAGlide) {
    scroll->Next();
    // At 2000 units per second, 0.02 s covers about 40 of the 200 units, so the press lands in
    // mid-glide. The ten frames afterwards would be enough to finish the glide, so an unchanged
    // position shows that it stopped.
    Step(0.02);
    host::Input::InjectPointer(host::PointerPhase::Down, 0, {375, 667});
    Step(0.02);
    float held = scroll->PosX();
    StepFrames(10, 0.02);
    EXPECT_FLOAT_EQ(scroll->PosX(), held);
    EXPECT_FALSE(scroll->IsMoving());
}

} // namespace
