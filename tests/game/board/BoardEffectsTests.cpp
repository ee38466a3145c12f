// What the board shows around the rules: the level badge going with a dragged creature, the
// income text rising with its coin in world units, and which openings pop a box.
#include "BoardTestWorld.h"
#include "board/IncomeTextWithImageHandler.h"
#include "board/IncomeTriggerHandler.h"
#include "board/LootBoxPopEffect.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <set>
#include <string>
#include <vector>

namespace ZembraClicker::Testing
{
namespace
{
using std::nullopt;

// A board of twelve platforms, free unless listed as {platform, level}: {{0, 2}, {4, 3}} puts
// level 2 on platform 0 and level 3 on platform 4. The index is not checked, so it must lie
// between 0 and 11.
SavedBoard BoardWith(std::initializer_list<std::pair<int, int>> items)
{
    SavedBoard board(12, nullopt);
    for (auto [index, level] : items)
        board[static_cast<std::size_t>(index)] = level;
    return board;
}

class BoardEffectsTest : public BoardTest
{
protected:
    Engine::EventSystem& Input() { return runtime.Service<Engine::EventSystem>(); }
    // Pointer events take pixels, so a world point goes through the screen point first.
    Engine::Vec2 Pixels(Engine::Vec3 world)
    {
        return Engine::Screen::ToPixels(runtime, ScreenPointOf(world));
    }

    // Where a finger over `platform` is; -1 is the background below the board, left of the buy button.
    Engine::Vec3 Over(int platform)
    {
        return platform < 0 ? Engine::Vec3{-3.0f, -4.8f, 0.0f} : PlatformTouchPoint(platform);
    }

    // Presses on one platform and moves the finger over another spot, without lifting it.
    void HoldOver(int from, int over)
    {
        // The finger goes down for one frame and then covers the way in six equal moves with a
        // frame after each, so the board sees a drag and not a jump. Move 3, for example, is
        // halfway. The finger stays down until Lift.
        Engine::Vec2 a = Pixels(PlatformTouchPoint(from));
        Engine::Vec2 b = Pixels(Over(over));
        Input().PointerDown(a);
        Frames(1);
        for (int step = 1; step <= 6; ++step)
        {
            Input().PointerMove(a + (b - a) * (static_cast<float>(step) / 6.0f));
            Frames(1);
        }
    }
    // Ends the drag begun by HoldOver. Pass the same spot, or the release lands somewhere the
    // finger never moved to.
    void Lift(int over)
    {
        Input().PointerUp(Pixels(Over(over)));
        Frames(1);
    }
    bool BadgeShown(int platform) { return Platform(platform).LevelIndicatorObject->ActiveSelf(); }
};

// ---- Level badge -------------------------------------------------------------------------------------

struct BadgeCase
{
    const char* name;
    // The board as saved before the start; the platform in `from` must hold a creature, since the
    // test first checks its badge.
    SavedBoard before;
    int from;
    // Takes the same values as Over, so -1 drops the creature on the background.
    int over;
    // Where a badge shows once the finger is lifted and everything has settled.
    std::vector<int> shownAfter;
};

class BadgeTest : public BoardEffectsTest, public ::testing::WithParamInterface<BadgeCase>
{
};

TEST_P(BadgeTest, TheBadgeGoesWithTheDraggedCreatureAndSettlesWithTheDrop)
{
    const BadgeCase& c = GetParam();
    SaveBoard(c.before);
    Start();
    Frames(2);
    ASSERT_TRUE(BadgeShown(c.from));
    HoldOver(c.from, c.over);
    EXPECT_FALSE(BadgeShown(c.from)) << "the creature is away, and its number with it";
    Lift(c.over);
    // Time for the creature to fly home, swap or merge before the badges are read.
    Frames(40);
    for (int i = 0; i < 12; ++i)
    {
        const bool expected = std::find(c.shownAfter.begin(), c.shownAfter.end(), i) != c.shownAfter.end();
        EXPECT_EQ(BadgeShown(i), expected) << "platform " << i;
    }
}

// The last two cases differ only in the level on platform 4. Level 3 against 2 swaps, leaving two
// creatures and two badges; 2 against 2 merges, leaving one creature on the target.
INSTANTIATE_TEST_SUITE_P(
    Drops, BadgeTest,
    ::testing::Values(BadgeCase{"BackHomeFromTheBackground", BoardWith({{0, 2}}), 0, -1, {0}},
                      BadgeCase{"MovedToAFreePlatform", BoardWith({{0, 2}}), 0, 5, {5}},
                      BadgeCase{"Swapped", BoardWith({{0, 2}, {4, 3}}), 0, 4, {0, 4}},
                      BadgeCase{"Merged", BoardWith({{0, 2}, {4, 2}}), 0, 4, {4}}),
    BoardCaseName);

TEST_F(BoardEffectsTest, TheDraggedCreaturesBadgeStaysHiddenWhileItFliesIntoAMerge)
{
    SaveBoard(BoardWith({{0, 3}, {1, 3}}));
    Start();
    Frames(2);
    HoldOver(0, 1);
    Lift(1);
    // Few enough frames to catch the merge halfway. The ASSERT below makes sure of it: once the
    // flight is over, a hidden badge on platform 0 would prove nothing.
    Frames(8);
    ASSERT_TRUE(ItemAt(0) && ItemAt(0)->IsMerging()) << "still flying";
    EXPECT_FALSE(BadgeShown(0));
    EXPECT_TRUE(BadgeShown(1));
    Frames(30);
    // Two creatures of level 3 have become one of level 4, and the target's badge shows the new
    // number.
    EXPECT_EQ(Platform(1).LevelText->Content(), "4");
}

// ---- Income text -------------------------------------------------------------------------------------

TEST_F(BoardEffectsTest, TheIncomeTextRisesInWorldUnitsWithItsCoinBeforeTheAmount)
{
    // With no creatures on the board, the text triggered here is the only one to be found.
    SaveBoard(BoardWith({}));
    Start();
    auto& pool = *screen.IncomeFx.Get();
    const Engine::Vec3 at{1.0f, -2.0f, 0.0f};
    pool.TriggerIncomeFx("12,345K", at);
    std::vector<IncomeTextWithImageHandler*> texts;
    pool.Object().GetComponentsInChildren(texts);
    ASSERT_EQ(texts.size(), 1u);
    IncomeTextWithImageHandler& text = *texts[0];
    // The pool is given the bare amount; the plus sign is added on the way to the label.
    EXPECT_EQ(text.LabelText->Content(), "+12,345K");
    EXPECT_NEAR(text.Object().WorldPosition().x, at.x, 1e-4f);
    EXPECT_NEAR(text.Object().WorldPosition().y, at.y, 1e-4f);

    Frames(30);
    // Half a second at (-0.3, 1.8) world units a second.
    const Engine::Vec3 half = text.Object().WorldPosition();
    // From (1.0, -2.0) half a second leads to (0.85, -1.1). The tolerance is a little more than
    // half a frame's rise, which is 0.03.
    EXPECT_NEAR(half.x, at.x - 0.15f, 0.02f);
    EXPECT_NEAR(half.y, at.y + 0.9f, 0.02f);

    // The coin stands left of the amount, the two centred together on the text's spot.
    const Engine::Rect coin = Engine::RectTransform::Of(text.Coin->Object()).WorldRect();
    const Engine::Rect label = Engine::RectTransform::Of(text.LabelText->Object()).WorldRect();
    EXPECT_LE(coin.x + coin.width, label.x + 1e-3f);
    // Halfway between the coin's left edge and the label's right edge, which is the centre of the
    // pair, gap included.
    const float middle = (coin.x + label.x + label.width) * 0.5f;
    EXPECT_NEAR(middle, half.x, 0.05f);
    EXPECT_GT(text.Object().GetComponent<Engine::Canvas>()->SortingOrder(),
              GlobalConstants::RenderingLayers::DraggedGameItem)
        << "drawn above every creature, dragged ones included";
}

TEST_F(BoardEffectsTest, AnIncomeTextStaysInsideItsAreaWhereverItStartsAndDrifts)
{
    SaveBoard(BoardWith({}));
    Start();
    auto& pool = *screen.IncomeFx.Get();
    // The band between the top panel and the bottom row, clear of the edge tabs.
    const Engine::Rect area{-2.8f, -3.0f, 5.6f, 6.0f};
    // The area reaches from -2.8 to 2.8 across and from -3 to 3 up. The two edge starts at -3.4
    // and 3.4 lie 0.6 outside it and must be brought in, while the one at 2.9 has only 0.1 left to
    // rise.
    pool.KeepTextsInside(area);
    const struct
    {
        const char* where;
        Engine::Vec3 at;
    } starts[] = {{"in the middle", {0.0f, 0.0f, 0.0f}},
                  {"under the top edge", {0.0f, 2.9f, 0.0f}},
                  {"at the left edge", {-3.4f, 0.0f, 0.0f}},
                  {"at the right edge", {3.4f, 0.0f, 0.0f}}};
    for (const auto& start : starts)
        pool.TriggerIncomeFx("123,456K", start.at);
    std::vector<IncomeTextWithImageHandler*> texts;
    pool.Object().GetComponentsInChildren(texts);
    ASSERT_EQ(texts.size(), std::size(starts));
    // Samples the bounds ten times, at frames 0, 5 and so on up to 45, because a text that starts
    // inside could still drift out later.
    for (int frame = 0; frame < 50; frame += 5)
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
        {
            const Engine::Rect r = texts[i]->WorldBounds();
            EXPECT_GE(r.x, area.x - 1e-3f) << starts[i].where << ", frame " << frame;
            EXPECT_LE(r.x + r.width, area.x + area.width + 1e-3f) << starts[i].where << ", frame " << frame;
            EXPECT_LE(r.y + r.height, area.y + area.height + 1e-3f) << starts[i].where << ", frame " << frame;
            EXPECT_GE(r.y, area.y - 1e-3f) << starts[i].where << ", frame " << frame;
        }
        Frames(5);
    }
    // The one in the middle drifted freely, up and to the left (first, so the later texts beside
    // it are the ones that step aside).
    EXPECT_GT(texts[0]->Object().WorldPosition().y, 1.0f);
    // Unhindered, 50 frames at the usual speed give about 1.5 up and 0.25 to the left, so these
    // limits leave room but still catch a text that was held back.
    EXPECT_LT(texts[0]->Object().WorldPosition().x, -0.1f);
}

// Payments that start together: each shows its own text, none covering another while they rise;
// more than fit at once wait, but never past the longest wait.
TEST_F(BoardEffectsTest, IncomeTextsStartingTogetherRiseApartAndNoneIsLost)
{
    SaveBoard(BoardWith({}));
    Start();
    auto& pool = *screen.IncomeFx.Get();
    const Engine::Rect area{-2.8f, -3.0f, 5.6f, 6.0f};
    pool.KeepTextsInside(area);
    const struct
    {
        const char* what;
        int count;
        Engine::Vec3 at;
    } cases[] = {{"two at one point", 2, {0.0f, 0.0f, 0.0f}},
                 {"a row of three", 3, {-1.4f, -1.0f, 0.0f}},
                 {"eight at one point", 8, {0.0f, -2.0f, 0.0f}}};
    for (const auto& c : cases)
    {
        Frames(90); // the texts of the case before are gone
        for (int i = 0; i < c.count; ++i)
            pool.TriggerIncomeFx(
                std::to_string(i + 1) + ",000K",
                {c.at.x + (c.count == 3 ? 1.4f * static_cast<float>(i) : 0.0f), c.at.y, 0.0f});
        std::vector<IncomeTextWithImageHandler*> texts;
        // The list is made once, before the frames run, so it asks for inactive texts as well: one
        // that has to wait may start rising only later.
        pool.Object().GetComponentsInChildren(texts, true);
        std::set<std::string> shown;
        for (int frame = 0; frame <= 60; ++frame)
        {
            std::vector<const IncomeTextWithImageHandler*> rising;
            for (const auto* text : texts)
                if (text->IsRising() && text->Group && text->Group->Alpha() >= 0.5f)
                {
                    rising.push_back(text);
                    shown.insert(text->LabelText->Content());
                }
            for (std::size_t i = 0; i < rising.size(); ++i)
                for (std::size_t j = i + 1; j < rising.size(); ++j)
                {
                    // Two texts may share up to a fifth of the first one's height, so lines that
                    // merely touch pass. At a height of 0.5 that is 0.1.
                    const Engine::Rect common = rising[i]->WorldBounds().Intersect(rising[j]->WorldBounds());
                    EXPECT_FALSE(common.width > 0.0f &&
                                 common.height > 0.2f * rising[i]->WorldBounds().height)
                        << c.what << ", frame " << frame << ": " << rising[i]->LabelText->Content()
                        << " covers " << rising[j]->LabelText->Content();
                }
            Frames(1);
        }
        // As the contents differ, the set reaches the count only if each text was visible at some
        // frame. An empty queue then shows that none is still waiting.
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(c.count)) << c.what;
        EXPECT_EQ(pool.WaitingCount(), 0u) << c.what;
    }
}

// ---- Box pop -----------------------------------------------------------------------------------------

TEST_F(BoardEffectsTest, OnlyABoxThePlayerSawPopsAndItPopsWhereTheBoxStands)
{
    SaveBoard(BoardWith({{3, 2}}));
    Start();
    GameItem* restored = ItemAt(3);
    ASSERT_NE(restored, nullptr);
    EXPECT_FALSE(restored->LootBoxPop->Object().ActiveSelf()) << "a restored item opens without a box";

    GameItem* box = Grid().SpawnNewGameItem(1, LootBoxTier::Tier2, false);
    ASSERT_NE(box, nullptr);
    // Lets the new box arrive on its platform before it is tapped.
    Frames(60);
    // The spawn picks the platform, so its number is read back from the platform's place among its
    // siblings.
    const int at = box->CurrentParkingPlatform()->Object().SiblingIndex();
    // Remembered before the tap, because opening switches the box's own object off and the ghost
    // has to be compared with what the player saw.
    const Engine::Sprite shown = box->LootBoxSprite->GetSprite();
    Tap(PlatformTouchPoint(at));
    ASSERT_TRUE(box->IsLootBoxOpened());
    LootBoxPopEffect& pop = *box->LootBoxPop.Get();
    EXPECT_TRUE(pop.Object().ActiveSelf());
    EXPECT_EQ(pop.Ghost->GetSprite(), shown) << "the ghost is the tier's box";
    EXPECT_FALSE(box->LootBoxSprite->Object().ActiveSelf()) << "the box itself is gone at once";
    Frames(20);
    EXPECT_LT(pop.Ghost->GetColor().a, 0.05f) << "the ghost has faded";

    // An item spawned without a box counts as opened from the start, so nothing may pop although
    // it is just as new as the one above.
    GameItem* unboxed = Grid().SpawnNewGameItem(1, LootBoxTier::None, false);
    ASSERT_NE(unboxed, nullptr);
    EXPECT_TRUE(unboxed->IsLootBoxOpened());
    EXPECT_FALSE(unboxed->LootBoxPop->Object().ActiveSelf()) << "no box was ever shown";
}

} // namespace
} // namespace ZembraClicker::Testing
