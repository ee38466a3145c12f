/*
 * Plays pointer, wheel and key input into a scene and checks which object is hit and which
 * handlers run, in what order. The tests place UI images or colliders, attach recorders that write
 * to a shared journal, then send Down, Move and Up and compare the journal as a whole. Screens are
 * 1080 x 1920 unless a test says otherwise, so the centre is (540, 960) and an image's offset on
 * the canvas is an offset in pixels from there. Table-driven tests build a fresh scene per row, so
 * one row's changes cannot reach the next.
 */
#include "UiTestScene.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Engine;
using UiTest::UiScene;

namespace
{
// Writes every pointer event it receives into a shared journal, as "tag:Event".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler,
                        public IScrollHandler
{
public:
    // The journal is held by reference and shared, so entries of several recorders land in one
    // list in call order. It must outlive any event sent to the recorder.
    PointerRecorder(std::vector<std::string>& journal, std::string tag)
        : _journal(journal), _tag(std::move(tag))
    {
    }

    // Optional hook that lets a test act in the middle of a drag; empty by default.
    std::function<void()> onDrag;
    // Copy of the last end-drag data, so a test can check its raycasts and positions after the
    // gesture is over.
    PointerEventData lastEndDrag;

    void OnPointerDown(const PointerEventData&) override { Log("Down"); }
    void OnPointerUp(const PointerEventData&) override { Log("Up"); }
    void OnPointerClick(const PointerEventData&) override { Log("Click"); }
    void OnBeginDrag(const PointerEventData&) override { Log("BeginDrag"); }
    void OnDrag(const PointerEventData&) override
    {
        // The entry is written before the hook runs, because the hook may destroy this very
        // component. Nothing after the call touches a member.
        Log("Drag");
        if (onDrag)
            onDrag();
    }
    void OnEndDrag(const PointerEventData& data) override
    {
        Log("EndDrag");
        lastEndDrag = data;
    }
    void OnDrop(const PointerEventData&) override { Log("Drop"); }
    void OnScroll(const PointerEventData& data) override
    {
        Log("Scroll");
        lastScroll = data.scrollDelta;
    }
    // Holds the delta of the latest scroll, which tells a test which of several wheel turns
    // arrived last.
    Vec2 lastScroll{};

private:
    void Log(const char* what) { _journal.push_back(_tag + ":" + what); }
    std::vector<std::string>& _journal;
    std::string _tag;
};

// Only takes clicks, so presses and drags pass on to its ancestors.
class ClickOnly : public Component, public IPointerClickHandler
{
public:
    // The counter belongs to the test and is shared by reference, so it can be read without going
    // back to the component.
    explicit ClickOnly(int& clicks) : _clicks(clicks) {}
    void OnPointerClick(const PointerEventData&) override { ++_clicks; }

private:
    int& _clicks;
};

using Journal = std::vector<std::string>;

class EventSystemTest : public ::testing::Test
{
protected:
    // The canvas is created from the scene in the initializer list, so scene has to stay declared
    // before canvas.
    EventSystemTest() : canvas(scene.AddCanvas("Ui"))
    {
        // The camera shows 5 units above and below its centre: 1920 / (2 * 5) = 192.
        scene.AddCamera({0, 0}, 5); // 192 px per world unit
    }
    // Returns the front-most hit, or nullptr when nothing lies under the point.
    GameObject* FirstHit(Vec2 p)
    {
        // Objects added or changed just before the call need their rects worked out first, or the
        // cast would test stale ones.
        scene.runtime.Service<LayoutSystem>().Resolve();
        auto hits = scene.Input().RaycastAll(p);
        return hits.empty() ? nullptr : hits.front().Object();
    }
    UiScene scene;
    Canvas& canvas;
    Journal journal;
};
} // namespace

// Across the screen, Front covers x 440..640, Back 340..740 and Popup 740..940. The probes at 540,
// 690 and 790 therefore meet Front over Back, Back alone and Popup alone.
TEST_F(EventSystemTest, UiRaycastPrefersTheTopCanvasAndTheLastDrawnGraphic)
{
    auto& back = scene.AddImage(canvas.Object(), "Back", {}, {400, 400});
    auto& front = scene.AddImage(canvas.Object(), "Front", {}, {200, 200});
    auto& topCanvas = scene.AddCanvas("Top", 5);
    auto& popup = scene.AddImage(topCanvas.Object(), "Popup", {300, 0}, {200, 200});
    Vec2 centre{540, 960};

    EXPECT_EQ(FirstHit(centre), &front.Object());
    EXPECT_EQ(FirstHit(centre + Vec2{150, 0}), &back.Object());
    EXPECT_EQ(FirstHit(centre + Vec2{250, 0}), &popup.Object());
    auto hits = scene.Input().RaycastUi(centre);
    // Two hits at the centre: Front, then Back behind it. The popup's canvas sorts higher but has
    // no graphic there. The assert also guards the index below.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].Object(), &back.Object());
    topCanvas.SetSortingOrder(-1);
    // The lower order changes nothing here, since Back ends at x 740 and the probe is at 790.
    EXPECT_EQ(FirstHit(centre + Vec2{250, 0}), &popup.Object()) << "nothing of the main canvas is there";
}

TEST_F(EventSystemTest, RaycastSkipsWhatCannotBeHit)
{
    struct Case
    {
        const char* name;
        // Gets both the panel and the image, because some cases change the parent and others the
        // graphic itself.
        std::function<void(GameObject& panel, Image& front)> change;
    };
    const std::vector<Case> cases = {
        {"raycast target off", [](GameObject&, Image& front) { front.SetRaycastTarget(false); }},
        {"group not blocking",
         [](GameObject& panel, Image&) { panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"outside the mask",
         [](GameObject& panel, Image&)
         {
             panel.AddComponent<RectMask>();
             RectTransform::Of(panel).SetSizeDelta({100, 100}); // the front image sticks out of it
         }},
        {"inactive", [](GameObject& panel, Image&) { panel.SetActive(false); }},
        {"disabled", [](GameObject&, Image& front) { front.SetEnabled(false); }},
    };
    for (const Case& c : cases)
    {
        UiScene local;
        auto& ui = local.AddCanvas("Ui");
        auto& back = local.AddImage(ui.Object(), "Back", {}, {1000, 1000});
        auto& panel = local.AddRect(ui.Object(), "Panel", {}, {600, 600});
        auto& front = local.AddImage(panel.Object(), "Front", {}, {600, 600});
        // At x 740 the probe is inside Front (240..840) and Back (40..1040), but outside the panel
        // once the mask case shrinks it to 490..590.
        Vec2 probe{540 + 200, 960};
        local.runtime.Service<LayoutSystem>().Resolve();
        // Proves that Front is hit before the change; without this a case could pass on a probe
        // that never reached it.
        ASSERT_EQ(local.Input().RaycastUi(probe).front().Object(), &front.Object()) << c.name;
        c.change(panel.Object(), front);
        local.runtime.Service<LayoutSystem>().Resolve();
        auto hits = local.Input().RaycastUi(probe);
        // Back must still be found: the change should take Front out of the way and not stop the
        // whole cast.
        ASSERT_FALSE(hits.empty()) << c.name;
        EXPECT_EQ(hits.front().Object(), &back.Object()) << c.name;
    }
}

// Low's box spans -1..1 on both axes and High's circle spans x 0.5..1.5, so they overlap at x 0.8.
// There High wins with order 5 over 1, though its renderer sits on a child.
TEST_F(EventSystemTest, CollidersAreHitThroughTheCameraHighestSortingOrderFirst)
{
    auto& low = scene.runtime.CreateObject("Low");
    low.AddComponent<BoxCollider2D>().SetSize({2, 2});
    low.AddComponent<SpriteRenderer>().SetSortingOrder(1);
    auto& high = scene.runtime.CreateObject("High");
    high.SetLocalPosition({1, 0, 0});
    high.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    auto& visual = high.CreateChild("Visual"); // the item's order comes from its visual
    visual.AddComponent<SpriteRenderer>().SetSortingOrder(5);
    Vec2 centre{540, 960};

    EXPECT_EQ(FirstHit(centre + Vec2{0.8f * 192, 0}), &high);
    // The point (0.8, 0.8) is about 0.82 from the circle's centre at (1, 0), beyond its radius of
    // 0.5, yet within the box's half size of 1.
    EXPECT_EQ(FirstHit(centre + Vec2{0.8f * 192, 0.8f * 192}), &low) << "outside the circle, inside the box";
    EXPECT_EQ(FirstHit(centre + Vec2{3 * 192, 0}), nullptr);
    high.GetComponent<CircleCollider2D>()->SetEnabled(false);
    // Same point as the first probe: with the circle disabled, the object behind it takes the hit.
    EXPECT_EQ(FirstHit(centre + Vec2{0.8f * 192, 0}), &low);

    // UI on top of the world takes the pointer first.
    auto& cover = scene.AddImage(canvas.Object(), "Cover", {}, {1080, 1920});
    EXPECT_EQ(FirstHit(centre), &cover.Object());
    EXPECT_TRUE(scene.Input().IsPointerOverObject(cover.Object(), centre));
    // The centre is inside Low's box, but the cover is hit first, and only the front object counts
    // as under the pointer.
    EXPECT_FALSE(scene.Input().IsPointerOverObject(low, centre));
}

// The threshold is 10 pixels on this screen, so 0 and 6 remain taps and 40 becomes a drag. One
// Move past the threshold gives both BeginDrag and Drag, and the release then gives no Click.
TEST_F(EventSystemTest, TapClicksButADragPastTheThresholdDoesNot)
{
    struct Case
    {
        const char* name;
        float moveBy; // design pixels; the screen is the design size
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"tap", 0, {"a:Down", "a:Up", "a:Click"}},
        {"jitter below the threshold", 6, {"a:Down", "a:Up", "a:Click"}},
        {"drag", 40, {"a:Down", "a:BeginDrag", "a:Drag", "a:Up", "a:Drop", "a:EndDrag"}},
    };
    for (const Case& c : cases)
    {
        UiScene local;
        auto& ui = local.AddCanvas("Ui");
        auto& image = local.AddImage(ui.Object(), "A", {}, {300, 300});
        Journal events;
        image.Object().AddComponent<PointerRecorder>(events, "a");
        local.runtime.AwakePending();
        Vec2 centre{540, 960};
        local.Down(centre);
        // The tap row sends a Move of zero length too, which shows that a move alone starts no
        // drag.
        local.Move(centre + Vec2{c.moveBy, 0});
        local.Up(centre + Vec2{c.moveBy, 0});
        EXPECT_EQ(events, c.expected) << c.name;
    }
}

// Source covers x 140..340 and Target 740..940. The drag stays with Source while the pointer
// crosses the gap at 400 and after it reaches Target; only the drop is given to Target.
TEST_F(EventSystemTest, ReleaseElsewhereIsNoClickAndDropGoesToTheObjectUnderThePointer)
{
    auto& source = scene.AddImage(canvas.Object(), "Source", {-300, 0}, {200, 200});
    auto& target = scene.AddImage(canvas.Object(), "Target", {300, 0}, {200, 200});
    source.Object().AddComponent<PointerRecorder>(journal, "src");
    target.Object().AddComponent<PointerRecorder>(journal, "dst");
    auto& dragger = *source.Object().GetComponent<PointerRecorder>();
    scene.runtime.AwakePending();

    scene.Down({240, 960});
    scene.Move({400, 960});
    // The second move adds another Drag but no second BeginDrag.
    scene.Move({840, 960});
    scene.Up({840, 960});
    EXPECT_EQ(journal, (Journal{"src:Down", "src:BeginDrag", "src:Drag", "src:Drag", "src:Up", "dst:Drop",
                                "src:EndDrag"}));
    // At the end of the drag the current raycast tells where the pointer is, while the press
    // raycast and position still tell where the gesture began.
    EXPECT_EQ(dragger.lastEndDrag.pointerCurrentRaycast.Object(), &target.Object());
    EXPECT_EQ(dragger.lastEndDrag.pointerPressRaycast.Object(), &source.Object());
    EXPECT_EQ(dragger.lastEndDrag.pressPosition, (Vec2{240, 960}));
}

// The row lies inside the list and handles clicks only, so a tap and a drag that start on the same
// pixel end up with different objects.
TEST_F(EventSystemTest, DragFromAButtonInsideAListGoesToTheListAndCancelsThePress)
{
    auto& list = scene.AddImage(canvas.Object(), "List", {}, {800, 800});
    list.Object().AddComponent<PointerRecorder>(journal, "list");
    auto& row = scene.AddImage(list.Object(), "Row", {}, {400, 100});
    int clicks = 0;
    row.Object().AddComponent<ClickOnly>(clicks);
    scene.runtime.AwakePending();

    scene.Down({540, 960});
    scene.Up({540, 960});
    EXPECT_EQ(clicks, 1);
    // The list handles Down and the row does not, yet the list logs no Down: a click handler on
    // the row is enough to keep the press from its ancestor.
    EXPECT_EQ(journal, (Journal{})) << "the row took the press, the list saw nothing";

    scene.Down({540, 960});
    // 100 pixels is past the threshold and leaves the row (y 910..1010) while staying inside the
    // list (y 560..1360), which is why the drop lands on the list.
    scene.Move({540, 1060});
    scene.Up({540, 1060});
    EXPECT_EQ(clicks, 1);
    // There is no list:Up, because the list never had the press. The row's click count stays at 1
    // for the same gesture.
    EXPECT_EQ(journal, (Journal{"list:BeginDrag", "list:Drag", "list:Drop", "list:EndDrag"}));
}

// The first move logs BeginDrag and Drag and then destroys the item from inside its own Drag call.
// The later move and release must find no handler, and the release must still clear the held
// state.
TEST_F(EventSystemTest, HandlerDestroyedMidGestureIsNotCalledAgain)
{
    auto& item = scene.AddImage(canvas.Object(), "Item", {}, {300, 300});
    auto& recorder = item.Object().AddComponent<PointerRecorder>(journal, "item");
    scene.runtime.AwakePending();
    // After this hook has run, the item and recorder references are dead, so the rest of the test
    // reads the journal and the input state only.
    recorder.onDrag = [&] { scene.runtime.DestroyImmediate(item.Object()); };

    scene.Down({540, 960});
    scene.Move({540, 1100});
    scene.Move({540, 1200});
    scene.Up({540, 1200});
    scene.runtime.Step(0.016f);
    EXPECT_EQ(journal, (Journal{"item:Down", "item:BeginDrag", "item:Drag"}));
    EXPECT_FALSE(scene.Input().AnyKeyOrTouchHeld());
}

// Item covers x -0.5..0.5 in the world and Platform 1.5..2.5. The release at 540 + 384 pixels is
// world x 2, the middle of Platform, though no Move went there before it.
TEST_F(EventSystemTest, ColliderObjectsGetDragsWithWorldPositions)
{
    auto& item = scene.runtime.CreateObject("Item");
    item.AddComponent<BoxCollider2D>().SetSize({1, 1});
    auto& recorder = item.AddComponent<PointerRecorder>(journal, "item");
    auto& platform = scene.runtime.CreateObject("Platform");
    platform.SetLocalPosition({2, 0, 0});
    platform.AddComponent<BoxCollider2D>().SetSize({1, 1});
    scene.runtime.AwakePending();

    scene.Down({540, 960});
    scene.Move({540 + 192, 960});
    scene.Up({540 + 2 * 192, 960});
    EXPECT_EQ(recorder.lastEndDrag.pointerCurrentRaycast.Object(), &platform);
    EXPECT_NEAR(recorder.lastEndDrag.worldPosition.x, 2.0f, 1e-4f);
    EXPECT_FALSE(recorder.lastEndDrag.pointerCurrentRaycast.isUi);
}

// The clock is advanced by hand: 1.0 for the press, then 1.0 + 2.0 = 3.0 for the key. The point
// (10, 10) has no object under it, so being held does not depend on a hit.
TEST_F(EventSystemTest, HeldInputAndLastInputTime)
{
    EXPECT_FALSE(scene.Input().AnyKeyOrTouchHeld());
    scene.runtime.Step(1.0f);
    scene.Down({10, 10});
    EXPECT_TRUE(scene.Input().AnyKeyOrTouchHeld());
    EXPECT_DOUBLE_EQ(scene.Input().LastInputTime(), 1.0);
    scene.Up({10, 10});
    scene.runtime.Step(2.0f);
    scene.Input().KeyDown(27);
    EXPECT_TRUE(scene.Input().AnyKeyOrTouchHeld());
    EXPECT_DOUBLE_EQ(scene.Input().LastInputTime(), 3.0);
    scene.Input().KeyUp(27);
    EXPECT_FALSE(scene.Input().AnyKeyOrTouchHeld());
}

// A screen of 540 x 960 is half of 1080 x 1920 each way, so the threshold of 10 halves to 5.
TEST_F(EventSystemTest, DragThresholdScalesWithTheScreen)
{
    UiScene small({540, 960});
    EXPECT_FLOAT_EQ(small.Input().DragThresholdPixels(), 5.0f);
    EXPECT_FLOAT_EQ(scene.Input().DragThresholdPixels(), 10.0f);
}

// Row and list share a centre; the list spans y 560..1360 and the row 910..1010. The row has no
// scroll handler, so a turn over it climbs to the list.
TEST_F(EventSystemTest, WheelGoesToTheScrollHandlerUnderThePointerThroughItsRows)
{
    auto& list = scene.AddImage(canvas.Object(), "List", {}, {800, 800});
    auto& recorder = list.Object().AddComponent<PointerRecorder>(journal, "list");
    auto& row = scene.AddImage(list.Object(), "Row", {}, {400, 100});
    int clicks = 0;
    row.Object().AddComponent<ClickOnly>(clicks);
    scene.runtime.AwakePending();

    // Points are given in design units and converted here, because Scroll is called with screen
    // pixels.
    auto wheel = [&](Vec2 at, Vec2 notches)
    { scene.Input().Scroll(Screen::ToPixels(scene.runtime, at), notches); };
    wheel({540, 960}, {0, -1.5f}); // over the row: the row does not scroll, its list does
    wheel({540, 1300}, {0, 2});    // over the list beside the row
    wheel({540, 1800}, {0, 1});    // off the list: nobody
    wheel({540, 960}, {0, 0});     // a zero turn is no event
    EXPECT_EQ(journal, (Journal{"list:Scroll", "list:Scroll"}));
    // The value of the second turn: neither the turn off the list nor the zero one overwrote it.
    EXPECT_EQ(recorder.lastScroll, (Vec2{0, 2}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scene.Input().IsPointerHeld()) << "a wheel turn is no press";
}

// Listeners run in the order they subscribed and share one handled flag by reference. They are all
// called even after one has answered, so each must check the flag before it acts.
TEST_F(EventSystemTest, BackRequestIsAnsweredOnceAndUnansweredWhenNobodyActs)
{
    EXPECT_FALSE(scene.Input().RequestBack()) << "nobody listens: nothing acted";
    int first = 0, second = 0;
    bool firstActs = false;
    Subscription a(scene.Input().onBackRequested,
                   [&](bool& handled)
                   {
                       ++first;
                       if (!handled && firstActs)
                           handled = true;
                   });
    Subscription b(scene.Input().onBackRequested,
                   [&](bool& handled)
                   {
                       if (!handled)
                           ++second;
                   });
    // Here a counts one call and b, seeing the flag still false, counts one too. In the next
    // request a counts again and sets the flag, so b stays at 1.
    EXPECT_FALSE(scene.Input().RequestBack());
    firstActs = true;
    EXPECT_TRUE(scene.Input().RequestBack());
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1) << "once answered, later listeners leave it";
}
