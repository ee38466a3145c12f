// The layout pass skips frames where nothing it reads changed. Two identical trees take the same
// change; one is laid out by the skipping pass each frame, the other by the full pass, and every
// rect and transform must match exactly, frame by frame, while the change settles.
#include "UiTestScene.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/VerticalLayout.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using UiTest::UiScene;

namespace LayoutSkipFixture
{

// Canvas "Ui" > "Safe" (safe area) > "List" (vertical, fit content: A, B, C)
//                                  > "Panel" > "Inner" (stretched) > "Row" (horizontal, fit content: X, Y)
//                                                                  > "Leaf"
void BuildTree(UiScene& scene)
{
    // Called once per scene, and scenes that are compared must get the same tree. The changes
    // below find elements by the names given here.
    auto& canvas = scene.AddCanvas("Ui");
    auto& safeObject = canvas.Object().CreateChild("Safe");
    RectTransform::Of(safeObject).Stretch();
    safeObject.AddComponent<SafeArea>();

    auto& list = RectTransform::Of(safeObject.CreateChild("List"));
    // The height of 10 is just a start: fitting the content replaces it with 100 + 140 + 60 for
    // the items, 2 * 12 for the gaps, and the padding.
    list.Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 10.0f});
    auto& vertical = list.Object().AddComponent<VerticalLayout>();
    vertical.SetSpacing(12.0f);
    vertical.SetPadding({10.0f, 10.0f, 20.0f, 20.0f});
    vertical.SetFitContent(true);
    const float heights[] = {100.0f, 140.0f, 60.0f};
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i)
        scene.AddRect(list.Object(), names[i], {}, {300.0f, heights[i]});

    auto& panel = scene.AddRect(safeObject, "Panel", {50.0f, -300.0f}, {700.0f, 400.0f});
    auto& inner = RectTransform::Of(panel.Object().CreateChild("Inner"));
    inner.Stretch();
    inner.SetOffsetMin({16.0f, 16.0f});
    inner.SetOffsetMax({-16.0f, -16.0f});
    auto& row = RectTransform::Of(inner.Object().CreateChild("Row"));
    row.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // The row's anchors span its parent's width, but fitting sets that width to 120 + 8 + 90 =
    // 218. Inner is 700 - 2 * 16 = 668 wide, so the size delta becomes 218 - 668 = -450 and has to
    // be written again whenever the parent's width changes.
    row.SetSizeDelta({0.0f, 80.0f});
    auto& horizontal = row.Object().AddComponent<HorizontalLayout>();
    horizontal.SetSpacing(8.0f);
    horizontal.SetFitContent(true);
    scene.AddRect(row.Object(), "X", {}, {120.0f, 50.0f});
    scene.AddRect(row.Object(), "Y", {}, {90.0f, 50.0f});
    scene.AddRect(inner.Object(), "Leaf", {30.0f, 20.0f}, {64.0f, 64.0f});
    // Wakes the new components before the first layout pass.
    scene.runtime.AwakePending();
}

// Paths start below the first root object, which is the canvas: "Safe/Panel" has no "Ui" in front,
// and an empty path gives the canvas itself.
GameObject& Find(UiScene& scene, const std::string& path)
{
    GameObject* root = scene.runtime.ActiveScene()->Roots().front();
    GameObject* found = path.empty() ? root : root->FindByPath(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

RectTransform& RectAt(UiScene& scene, const std::string& path)
{
    return RectTransform::Of(Find(scene, path));
}

// Every value the layout writes or reads back, per element, with the element's path.
struct Entry
{
    std::string path;
    // Collect fills an entry by position. These six share one type, so a changed order here would
    // mix values up without a compile error.
    Vec2 size, anchoredPosition, sizeDelta, anchorMin, anchorMax, pivot;
    Vec3 localPosition, localScale;
    float localRotation = 0.0f;
};

// Walks depth first, a parent before its children in sibling order, so two equal trees give lists
// that match index by index.
void Collect(GameObject& object, const std::string& path, std::vector<Entry>& out)
{
    // An object without a rect adds no entry, but its children are still visited.
    if (auto* rect = object.GetComponent<RectTransform>())
        out.push_back({path, rect->Size(), rect->AnchoredPosition(), rect->SizeDelta(), rect->AnchorMin(),
                       rect->AnchorMax(), rect->Pivot(), object.LocalPosition(), object.LocalScale(),
                       object.LocalRotation()});
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Collect(object.Child(i), path + "/" + object.Child(i).Name(), out);
}

// The whole tree under the canvas, taken by value, so later passes do not alter an earlier
// snapshot.
std::vector<Entry> Snapshot(UiScene& scene)
{
    std::vector<Entry> entries;
    Collect(Find(scene, ""), "Ui", entries);
    return entries;
}

// Values are compared without a tolerance: both passes have to do the same arithmetic, and even a
// rounding difference counts.
void ExpectSame(const std::vector<Entry>& skipping, const std::vector<Entry>& full, const std::string& label)
{
    // Guards the indexing below. A failed assert leaves this function only, so the calling test
    // goes on to its next frame or change.
    ASSERT_EQ(skipping.size(), full.size()) << label;
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        const Entry& s = skipping[i];
        const Entry& f = full[i];
        const std::string where = label + " at " + f.path;
        // Catches a different sibling order, where the index would pair two different elements.
        EXPECT_EQ(s.path, f.path) << where;
        EXPECT_EQ(s.size, f.size) << where << " size";
        EXPECT_EQ(s.anchoredPosition, f.anchoredPosition) << where << " anchored position";
        EXPECT_EQ(s.sizeDelta, f.sizeDelta) << where << " size delta";
        EXPECT_EQ(s.anchorMin, f.anchorMin) << where << " anchor min";
        EXPECT_EQ(s.anchorMax, f.anchorMax) << where << " anchor max";
        EXPECT_EQ(s.pivot, f.pivot) << where << " pivot";
        EXPECT_EQ(s.localPosition, f.localPosition) << where << " local position";
        EXPECT_EQ(s.localScale, f.localScale) << where << " local scale";
        EXPECT_EQ(s.localRotation, f.localRotation) << where << " local rotation";
    }
}

struct Change
{
    const char* name;
    // Applied to two scenes in turn, so it works on the scene it is given and keeps no state of
    // its own.
    std::function<void(UiScene&)> apply;
    // Run on the fresh tree before it settles, when the change needs a starting state.
    std::function<void(UiScene&)> prepare = {};
};

// The table is built once and shared, so a new row is covered both by the comparison and by the
// check that it has an effect.
const std::vector<Change>& Changes()
{
    static const std::vector<Change> changes = {
        {"anchors",
         [](UiScene& s) {
             // Position and size both come from the anchors, so this moves Panel and resizes what
             // is stretched inside it.
             RectAt(s, "Safe/Panel").SetAnchors({0.2f, 0.3f}, {0.8f, 0.6f});
         }},
        {"pivot",
         [](UiScene& s) {
             RectAt(s, "Safe/Panel").SetPivot({0.0f, 1.0f});
         }},
        {"size of a list item",
         [](UiScene& s) {
             // B grows from 140 to 222, so the fitted list has to grow by 82 and its items have to
             // be placed again.
             RectAt(s, "Safe/List/B").SetSizeDelta({300.0f, 222.0f});
         }},
        {"size of a row's parent",
         [](UiScene& s) {
             // Widens Inner as well, so the row's size delta of -450 no longer gives its fitted
             // width.
             RectAt(s, "Safe/Panel").SetSizeDelta({900.0f, 500.0f});
         }},
        {"size along current anchors", [](UiScene& s)
         { RectAt(s, "Safe/Panel").SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 480.0f); }},
        {"anchored position",
         [](UiScene& s) {
             RectAt(s, "Safe/Panel").SetAnchoredPosition({-70.0f, 25.0f});
         }},
        {"offsets",
         [](UiScene& s) {
             RectAt(s, "Safe/Panel/Inner").SetOffsetMax({-40.0f, -4.0f});
         }},
        {"local position moved by hand",
         [](UiScene& s) {
             // Written to the object and not to its rect, so the layout has to notice the move and
             // carry it over to the anchored position.
             Find(s, "Safe/Panel/Inner/Leaf").SetLocalPosition({5.0f, 7.0f, 0.0f});
         }},
        {"panel moved by hand",
         [](UiScene& s) {
             Find(s, "Safe/Panel").SetLocalPosition({-33.0f, 71.5f, 2.0f});
         }},
        {"moved twice",
         [](UiScene& s)
         {
             Find(s, "Safe/Panel/Inner/Leaf").SetLocalPosition({5.0f, 7.0f, 0.0f});
             // Both moves come before the next pass, which must end up with the second.
             Find(s, "Safe/Panel/Inner/Leaf").SetLocalPosition({-5.25f, 17.0f, 0.0f});
         }},
        {"moved, then its parent resized",
         [](UiScene& s)
         {
             Find(s, "Safe/Panel/Inner/Leaf").SetLocalPosition({5.0f, 7.0f, 0.0f});
             // The hand-made move and the parent's new size meet in one frame, so the result
             // depends on how the pass combines them.
             RectAt(s, "Safe/Panel/Inner").SetOffsetMin({40.0f, 2.0f});
         }},
        {"list item moved by hand",
         [](UiScene& s) {
             // The list decides where its items go, so the pass puts this one back.
             Find(s, "Safe/List/A").SetLocalPosition({9.0f, 9.0f, 0.0f});
         }},
        {"world position of an item",
         [](UiScene& s) {
             // Goes through world space, so the local position that results depends on the
             // parents' transforms.
             Find(s, "Safe/List/C").SetWorldPosition({300.0f, 300.0f, 0.0f});
         }},
        {"canvas scaled by hand",
         [](UiScene& s) {
             Find(s, "").SetLocalScale({2.0f, 2.0f, 1.0f});
         }},
        {"canvas moved by hand",
         [](UiScene& s) {
             Find(s, "").SetLocalPosition({10.0f, 20.0f, 0.0f});
         }},
        {"canvas rotated by hand", [](UiScene& s) { Find(s, "").SetLocalRotation(30.0f); }},
        // A world-space canvas's transform is its own: the layout leaves its scale and rotation
        // alone and lays its move out like any free element's.
        {"world-space canvas scaled by hand",
         [](UiScene& s) {
             Find(s, "").SetLocalScale({0.5f, 0.75f, 1.0f});
         },
         [](UiScene& s) { Find(s, "").GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace); }},
        {"world-space canvas moved by hand",
         [](UiScene& s) {
             Find(s, "").SetLocalPosition({-140.0f, 260.0f, 1.0f});
         },
         [](UiScene& s) { Find(s, "").GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace); }},
        {"world-space canvas scaled, rotated and moved",
         [](UiScene& s)
         {
             Find(s, "").SetLocalScale({1.25f, 1.25f, 1.0f});
             Find(s, "").SetLocalRotation(-12.0f);
             // Three writes to one transform before a pass; in this mode they have to last.
             Find(s, "").SetLocalPosition({30.0f, -45.0f, 0.0f});
         },
         [](UiScene& s) { Find(s, "").GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace); }},
        {"world-space canvas scaled, then made an overlay",
         [](UiScene& s)
         {
             Find(s, "").SetLocalScale({0.5f, 0.5f, 1.0f});
             // The scale set by hand is still there when the mode changes, so the overlay canvas
             // starts from a transform that the layout did not write.
             Find(s, "").GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceOverlay);
         },
         [](UiScene& s) { Find(s, "").GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace); }},
        {"reparented", [](UiScene& s) { Find(s, "Safe/Panel/Inner/Leaf").SetParent(&Find(s, "Safe/List")); }},
        {"child order", [](UiScene& s) { Find(s, "Safe/List/C").SetAsFirstSibling(); }},
        {"item hidden", [](UiScene& s) { Find(s, "Safe/List/B").SetActive(false); }},
        {"item shown", [](UiScene& s) { Find(s, "Safe/List/B").SetActive(true); },
         [](UiScene& s) { Find(s, "Safe/List/B").SetActive(false); }},
        // A free element (no layout group above it) shown, hidden or set is laid out alone.
        {"free element hidden and its parent set",
         [](UiScene& s)
         {
             Find(s, "Safe/Panel/Inner/Leaf").SetActive(false);
             // Leaf is hidden when its parent changes, so the pass has to cope with a new parent
             // rect above an element it skips.
             RectAt(s, "Safe/Panel/Inner").SetOffsetMin({60.0f, 30.0f});
         }},
        {"free element shown with a row resized while it was hidden",
         [](UiScene& s) { Find(s, "Safe/Panel/Inner").SetActive(true); },
         [](UiScene& s)
         {
             Find(s, "Safe/Panel/Inner").SetActive(false);
             // Passes skip the hidden branch, so the row keeps its old width. Once shown it has to
             // reach 120 + 8 + 260 = 388.
             RectAt(s, "Safe/Panel/Inner/Row/Y").SetSizeDelta({260.0f, 50.0f});
         }},
        {"free element shown after its parent grew",
         [](UiScene& s) { Find(s, "Safe/Panel/Inner/Leaf").SetActive(true); },
         [](UiScene& s)
         {
             // Stretched, so that Leaf's size follows its parent and goes stale while hidden.
             RectAt(s, "Safe/Panel/Inner/Leaf").Stretch();
             Find(s, "Safe/Panel/Inner/Leaf").SetActive(false);
             // Laid out at once, the hidden leaf too; the new screen only by passes, which skip it.
             RectAt(s, "Safe/Panel").SetAnchors({0.1f, 0.1f}, {0.9f, 0.5f});
             s.app->screenSize = {1170.0f, 2532.0f};
         }},
        {"free element shown, hidden and shown",
         [](UiScene& s)
         {
             Find(s, "Safe/Panel/Inner").SetActive(true);
             Find(s, "Safe/Panel/Inner").SetActive(false);
             // All three switches fall between two passes; the tree has to come out as if shown
             // once.
             Find(s, "Safe/Panel/Inner").SetActive(true);
         },
         [](UiScene& s)
         {
             Find(s, "Safe/Panel/Inner").SetActive(false);
             // Resized while hidden, so showing Inner has real work to do and is not just a switch
             // back.
             RectAt(s, "Safe/Panel/Inner/Row/X").SetSizeDelta({40.0f, 50.0f});
         }},
        {"free element resized",
         [](UiScene& s) {
             RectAt(s, "Safe/Panel/Inner/Leaf").SetSizeDelta({10.0f, 90.0f});
         }},
        {"free element with a fitting row set",
         [](UiScene& s) {
             // Inner shrinks from 668 to 700 - 60 - 16 = 624, so the row needs a size delta of 218
             // - 624 = -406 to keep its width.
             RectAt(s, "Safe/Panel/Inner").SetOffsetMin({60.0f, 30.0f});
         }},
        {"free element set, moved, and a list item moved",
         [](UiScene& s)
         {
             RectAt(s, "Safe/Panel/Inner/Leaf").SetSizeDelta({10.0f, 90.0f});
             Find(s, "Safe/Panel/Inner/Leaf").SetLocalPosition({-8.0f, 3.0f, 0.0f});
             // The first two writes concern a free element alone; this one needs the list
             // arranged. Mixing them in a frame checks that the cheap path does not hide the need
             // for a full pass.
             Find(s, "Safe/List/A").SetLocalPosition({9.0f, 9.0f, 0.0f});
         }},
        {"free element shown and an item hidden",
         [](UiScene& s)
         {
             Find(s, "Safe/Panel/Inner").SetActive(true);
             // Hiding C takes its height and one gap out of the list, while Inner comes back with
             // a row that has to be fitted.
             Find(s, "Safe/List/C").SetActive(false);
         },
         [](UiScene& s)
         {
             Find(s, "Safe/Panel/Inner").SetActive(false);
             RectAt(s, "Safe/Panel/Inner/Row/Y").SetSizeDelta({260.0f, 50.0f});
         }},
        {"item destroyed", [](UiScene& s) { s.runtime.DestroyImmediate(Find(s, "Safe/Panel/Inner/Row/X")); }},
        {"item added",
         [](UiScene& s) {
             // The list has to count and place an object that was not there when the tree settled.
             s.AddRect(Find(s, "Safe/List"), "D", {}, {200.0f, 77.0f});
         }},
        {"spacing",
         [](UiScene& s) { Find(s, "Safe/List").GetComponent<VerticalLayout>()->SetSpacing(30.0f); }},
        {"padding",
         [](UiScene& s) {
             Find(s, "Safe/Panel/Inner/Row")
                 .GetComponent<HorizontalLayout>()
                 ->SetPadding({25.0f, 5.0f, 3.0f, 3.0f});
         }},
        {"fit content on",
         [](UiScene& s) { Find(s, "Safe/List").GetComponent<VerticalLayout>()->SetFitContent(true); },
         [](UiScene& s)
         {
             Find(s, "Safe/List").GetComponent<VerticalLayout>()->SetFitContent(false);
             // Back to a height of 10, since the list keeps its fitted height when fitting is
             // turned off; turning it on again then has something to change.
             RectAt(s, "Safe/List").SetSizeDelta({600.0f, 10.0f});
         }},
        {"child size controlled",
         [](UiScene& s) { Find(s, "Safe/List").GetComponent<VerticalLayout>()->SetControlChildSize(true); },
         [](UiScene& s)
         {
             Find(s, "Safe/List").GetComponent<VerticalLayout>()->SetControlChildSize(false);
             RectAt(s, "Safe/List/A").SetSizeDelta({300.0f, 100.0f});
         }},
        {"layout group enabled",
         [](UiScene& s) { Find(s, "Safe/List").GetComponent<VerticalLayout>()->SetEnabled(true); },
         [](UiScene& s)
         {
             // Items that moved while nobody arranged them.
             Find(s, "Safe/List").GetComponent<VerticalLayout>()->SetEnabled(false);
             // With the group off, B shrinks from 140 to 30 and nothing closes the gap until the
             // group is enabled.
             RectAt(s, "Safe/List/B").SetSizeDelta({300.0f, 30.0f});
         }},
        {"safe area enabled", [](UiScene& s) { Find(s, "Safe").GetComponent<SafeArea>()->SetEnabled(true); },
         [](UiScene& s)
         {
             Find(s, "Safe").GetComponent<SafeArea>()->SetEnabled(false);
             // Set while the component is off, so the new area takes effect when it is enabled.
             s.app->safeArea = {0.0f, 60.0f, 1080.0f, 1780.0f};
         }},
        {"canvas scale mode",
         [](UiScene& s) { Find(s, "").GetComponent<Canvas>()->SetScaleMode(CanvasScaleMode::MatchHeight); },
         [](UiScene& s) {
             // Makes the two scale modes differ: the screen is 1080 / 1000 = 1.08 times the
             // reference across but 1920 / 1600 = 1.2 times up.
             Find(s, "").GetComponent<Canvas>()->SetReferenceResolution({1000.0f, 1600.0f});
         }},
        {"canvas reference size",
         [](UiScene& s) {
             // The screen is 1.5 times this reference both ways, so the scale changes whichever
             // side is matched.
             Find(s, "").GetComponent<Canvas>()->SetReferenceResolution({720.0f, 1280.0f});
         }},
        {"screen size",
         [](UiScene& s) {
             // A plain field of the app with no setter to announce the change: the skipping pass
             // has to compare it by itself.
             s.app->screenSize = {1170.0f, 2532.0f};
         }},
        {"safe area",
         [](UiScene& s) {
             s.app->safeArea = {0.0f, 60.0f, 1080.0f, 1780.0f};
         }},
    };
    return changes;
}

// A tree laid out until it rests, as frames before the change would leave it.
void Settle(UiScene& scene, bool skipping)
{
    // Four frames, as in the comparison after a change. Resolve may skip the work, while
    // ResolveAll does the full pass each time.
    for (int frame = 0; frame < 4; ++frame)
        skipping ? scene.runtime.Service<LayoutSystem>().Resolve()
                 : scene.runtime.Service<LayoutSystem>().ResolveAll();
}

} // namespace LayoutSkipFixture

namespace fx = LayoutSkipFixture;

// The two scenes share no objects and differ only in the pass they use, so a mismatch comes from
// the skipping.
TEST(LayoutSkip, EveryKindOfChangeLaysOutAsTheFullPassDoesFrameByFrame)
{
    for (const fx::Change& change : fx::Changes())
    {
        UiScene skipping({1080.0f, 1920.0f});
        UiScene full({1080.0f, 1920.0f});
        fx::BuildTree(skipping);
        fx::BuildTree(full);
        // Most changes need no preparation, and calling an empty std::function would throw.
        if (change.prepare)
        {
            change.prepare(skipping);
            change.prepare(full);
        }
        fx::Settle(skipping, true);
        fx::Settle(full, false);
        // Compared before the change too, so a difference left from settling is not blamed on the
        // change.
        fx::ExpectSame(fx::Snapshot(skipping), fx::Snapshot(full), std::string(change.name) + ", before");

        change.apply(skipping);
        change.apply(full);
        // Comparing at each frame, and not just at the end, catches a skipping pass that gets
        // there one frame late.
        for (int frame = 0; frame < 4; ++frame)
        {
            skipping.runtime.Service<LayoutSystem>().Resolve();
            full.runtime.Service<LayoutSystem>().ResolveAll();
            fx::ExpectSame(fx::Snapshot(skipping), fx::Snapshot(full),
                           std::string(change.name) + ", frame " + std::to_string(frame));
        }
    }
}

TEST(LayoutSkip, ChangesReachTheTreeAtAllWhereTheFullPassMovesSomething)
{
    // Without this the comparison above could pass on a change the layout never sees.
    for (const fx::Change& change : fx::Changes())
    {
        UiScene scene({1080.0f, 1920.0f});
        fx::BuildTree(scene);
        if (change.prepare)
            change.prepare(scene);
        fx::Settle(scene, false);
        // Three states are kept: at rest, right after the change, and at rest again. The middle
        // one is needed for changes that a pass undoes. A list item moved by hand ends where it
        // began, so the first and last states are equal and only the middle one differs.
        const std::vector<fx::Entry> before = fx::Snapshot(scene);
        change.apply(scene);
        const std::vector<fx::Entry> changed = fx::Snapshot(scene);
        fx::Settle(scene, false);
        const std::vector<fx::Entry> after = fx::Snapshot(scene);
        // Compares results only. Anchors, pivot, size delta and anchored position are left out,
        // because a change may write them itself and would then count as an effect of the layout.
        auto differ = [](const std::vector<fx::Entry>& a, const std::vector<fx::Entry>& b)
        {
            bool different = a.size() != b.size();
            // Stops at the first difference. Lists of unequal length skip the loop, so the index
            // fits both.
            for (std::size_t i = 0; !different && i < a.size(); ++i)
                different = a[i].size != b[i].size || a[i].localPosition != b[i].localPosition ||
                            a[i].localScale != b[i].localScale || a[i].localRotation != b[i].localRotation ||
                            a[i].path != b[i].path;
            return different;
        };
        // Either the tree ends up elsewhere, or the pass undoes what the change did by hand.
        EXPECT_TRUE(differ(before, after) || differ(changed, after)) << change.name;
    }
}

// Counts passes instead of comparing rects: a layout that did the full work each frame would pass
// the tests above but fail here.
TEST(LayoutSkip, PassesRunOnlyUntilNothingMoves)
{
    UiScene scene({1080.0f, 1920.0f});
    fx::BuildTree(scene);
    auto& layout = scene.runtime.Service<LayoutSystem>();
    fx::Settle(scene, true);
    // The count is read after settling, so the passes that built the tree do not matter.
    const auto settled = layout.PassCount();
    for (int frame = 0; frame < 5; ++frame)
        layout.Resolve();
    EXPECT_EQ(layout.PassCount(), settled) << "an unchanged tree is laid out again";

    // The setter lays the panel out at once, where the row still reads its parent's old size;
    // one pass puts the row right and one more finds nothing moved.
    fx::RectAt(scene, "Safe/Panel").SetSizeDelta({900.0f, 500.0f});
    for (int frame = 0; frame < 6; ++frame)
        layout.Resolve();
    // Six frames but two passes, so the other four found nothing to do.
    EXPECT_EQ(layout.PassCount(), settled + 2);
    // The fitted width stays at 218 although the panel went from 700 to 900.
    EXPECT_EQ(fx::RectAt(scene, "Safe/Panel/Inner/Row").Size().x, 120.0f + 8.0f + 90.0f);

    // A free element's move is taken over without a full pass; a list item's is undone by one.
    const auto beforeMoves = layout.PassCount();
    fx::Find(scene, "Safe/Panel/Inner/Leaf").SetLocalPosition({5.0f, 7.0f, 0.0f});
    layout.Resolve();
    EXPECT_EQ(layout.PassCount(), beforeMoves);
    // The hand-made position has reached the rect without a pass; for this element the local and
    // anchored positions agree.
    EXPECT_EQ(fx::RectAt(scene, "Safe/Panel/Inner/Leaf").AnchoredPosition(), (Vec2{5.0f, 7.0f}));
    // Read before the move, as the place the list has to put the item back to.
    const Vec3 itemPosition = fx::Find(scene, "Safe/List/A").LocalPosition();
    fx::Find(scene, "Safe/List/A").SetLocalPosition(itemPosition + Vec3{3.0f, 0.0f, 0.0f});
    layout.Resolve();
    EXPECT_GT(layout.PassCount(), beforeMoves);
    EXPECT_EQ(fx::Find(scene, "Safe/List/A").LocalPosition(), itemPosition);

    // Setting a value to what it already is moves nothing after one pass.
    const auto before = layout.PassCount();
    fx::Find(scene, "Safe/Panel/Inner/Leaf")
        .SetLocalPosition(fx::Find(scene, "Safe/Panel/Inner/Leaf").LocalPosition());
    // The same spacing that BuildTree set. Together with the write above it costs one pass, not
    // one for each.
    fx::Find(scene, "Safe/List").GetComponent<VerticalLayout>()->SetSpacing(12.0f);
    for (int frame = 0; frame < 3; ++frame)
        layout.Resolve();
    EXPECT_EQ(layout.PassCount(), before + 1);
}
