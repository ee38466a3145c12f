// Windows that open on their own wait their turn: one popup shows at a time, the waiting ones
// open in the order of their kind (then of asking) as the one before closes, and only the window
// on top is seen and touched.
#include "MainUiTestWorld.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/PopupQueue.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

using Priority = PopupQueue::Priority;

// One request for the queue. The key also serves as the name shown while waiting and as the text
// the opener records.
struct Asked
{
    std::string key;
    Priority priority;
};

// A row of the order table: the requests in the order they are raised, and the keys in the order
// they must open.
struct OrderCase
{
    const char* name;
    std::vector<Asked> asked;
    std::vector<std::string> opened;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OrderCase. A failing case then prints its name instead of raw bytes.
void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.name;
}

class PopupQueueOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(PopupQueueOrder, OpensByKindThenByTurn)
{
    PopupQueue queue;
    std::vector<std::string> opened;
    // Each opener copies its key but holds the result list by reference, so the list must outlive
    // the queue's use of the openers.
    for (const Asked& a : GetParam().asked)
        queue.Enqueue(a.key, a.priority, a.key,
                      [&opened, key = a.key]
                      {
                          opened.push_back(key);
                          return true;
                      });
    // OpenNext returns true for each window it opens and false once nothing is left, so this loop
    // drains the queue. Every opener here returns true, which makes one pass equal one recorded
    // key.
    while (queue.OpenNext())
    {
    }
    EXPECT_EQ(opened, GetParam().opened);
    EXPECT_TRUE(queue.Empty());
}

// The expected lists follow the kind first and the turn second. In TwoLevelsInTurn, LevelUp:3 and
// LevelUp:4 share a kind but have different keys, so both stay queued, and both pass RateUs
// although it was raised between them. The last argument turns each case name into a test name
// suffix, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupQueueOrder,
    ::testing::Values(OrderCase{"RaisedInOrder",
                                {{"LevelUp", Priority::LevelUp},
                                 {"NewCreature", Priority::NewCreature},
                                 {"RateUs", Priority::RateUs}},
                                {"LevelUp", "NewCreature", "RateUs"}},
                      // The rating question is raised before the new creature by the same new level.
                      OrderCase{"RatingRaisedFirst",
                                {{"RateUs", Priority::RateUs},
                                 {"NewCreature", Priority::NewCreature},
                                 {"LevelUp", Priority::LevelUp}},
                                {"LevelUp", "NewCreature", "RateUs"}},
                      OrderCase{"TwoLevelsInTurn",
                                {{"LevelUp:3", Priority::LevelUp},
                                 {"RateUs", Priority::RateUs},
                                 {"LevelUp:4", Priority::LevelUp}},
                                {"LevelUp:3", "LevelUp:4", "RateUs"}},
                      OrderCase{
                          "PrizeLast",
                          {{"Prize", Priority::TournamentReward}, {"NewCreature", Priority::NewCreature}},
                          {"NewCreature", "Prize"}}),
    [](const ::testing::TestParamInfo<OrderCase>& c) { return std::string(c.param.name); });

// The key decides what counts as the same request. The second NewCreature replaces the first
// opener but not its position, so "level 6" opens ahead of "other" and "level 5" never opens.
TEST(PopupQueue, AskingAgainKeepsThePlaceWithTheNewerOpening)
{
    PopupQueue queue;
    std::vector<std::string> opened;
    auto opener = [&opened](const std::string& what)
    {
        // The text is captured by copy because the parameter refers to a temporary that is gone
        // when the queue runs the opener.
        return [&opened, what]
        {
            opened.push_back(what);
            return true;
        };
    };
    queue.Enqueue("NewCreature", Priority::NewCreature, "New", opener("level 5"));
    queue.Enqueue("Other", Priority::NewCreature, "Other", opener("other"));
    queue.Enqueue("NewCreature", Priority::NewCreature, "New", opener("level 6"));
    EXPECT_EQ(queue.WaitingNames(), (std::vector<std::string>{"New", "Other"}));
    while (queue.OpenNext())
    {
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"level 6", "other"}));
}

// An opener that returns false has shown nothing, so the same OpenNext call goes on to the next
// request. The first call therefore skips Gone and opens RateUs, and the second finds the queue
// empty.
TEST(PopupQueue, AWindowGoneSinceItAskedLetsTheNextOneOpen)
{
    PopupQueue queue;
    bool rateUsOpened = false;
    queue.Enqueue("Gone", Priority::LevelUp, "Gone", [] { return false; });
    queue.Enqueue("RateUs", Priority::RateUs, "RateUs",
                  [&rateUsOpened]
                  {
                      rateUsOpened = true;
                      return true;
                  });
    EXPECT_TRUE(queue.OpenNext());
    EXPECT_TRUE(rateUsOpened);
    EXPECT_FALSE(queue.OpenNext());
}

// Four named windows under the popup root of the main screen. The member order matters: stretched
// is declared first, so the root fills the screen before the windows are added and stretched
// within it.
class WaitingWindows : public MainUiTest
{
protected:
    WaitingWindows()
        : stretched(Stretch(*popups)), shop(Catching(AddWindow("Shop"))),
          levelUp(Catching(AddWindow("LevelUp"))), newCreature(Catching(AddWindow("NewCreature"))),
          rateUs(Catching(AddWindow("RateUs")))
    {
    }

    // Returns a value only so that it can run from the constructor's initialiser list, ahead of
    // the windows.
    static bool Stretch(Engine::GameObject& object)
    {
        Engine::RectTransform::Of(object).Stretch();
        return true;
    }

    // Like every window, a full-screen catcher of touches.
    static NamedWindow& Catching(NamedWindow& window)
    {
        Engine::RectTransform::Of(window.Object()).Stretch();
        // The image is fully transparent but still takes raycasts, which is what lets Touched find
        // the window.
        window.Object().AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
        return window;
    }

    void Ask(NamedWindow& window, Priority priority)
    {
        mainUi->OpenWhenFree(window, priority, window.Name, [&window] { window.OpenWindow(); });
    }

    // The first hit is the topmost one. As each window fills the screen, a single point is enough
    // to tell which window would get a touch.
    Engine::GameObject* Touched()
    {
        const auto hits = runtime.Service<Engine::EventSystem>().RaycastAll({100.0f, 100.0f});
        return hits.empty() ? nullptr : hits.front().Object();
    }

    // Being open is not enough: a covered window stays open while its effective alpha is zero.
    static bool Seen(const NamedWindow& window)
    {
        return window.IsOpen() && Engine::CanvasGroup::AlphaAt(window.Object()) > 0.0f;
    }

    bool stretched;
    NamedWindow& shop;
    NamedWindow& levelUp;
    NamedWindow& newCreature;
    NamedWindow& rateUs;
};

TEST_F(WaitingWindows, MilestonesOpenOneAtATimeInTheirOrder)
{
    Frames(2);
    Ask(levelUp, Priority::LevelUp);
    Ask(rateUs, Priority::RateUs);
    Ask(newCreature, Priority::NewCreature);
    // With nothing open, the first request opens inside the call itself. The other two wait sorted
    // by kind, so NewCreature stands before RateUs although it was asked for later.
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"LevelUp"});
    EXPECT_EQ(mainUi->WaitingWindowNames(), (std::vector<std::string>{"NewCreature", "RateUs"}));
    EXPECT_EQ(Touched(), &levelUp.Object());

    // Each pair holds the window to close and the name of the one that must follow it.
    const std::vector<std::pair<NamedWindow*, std::string>> turns = {{&levelUp, "NewCreature"},
                                                                     {&newCreature, "RateUs"}};
    for (const auto& [closing, next] : turns)
    {
        closing->CloseWindow();
        EXPECT_TRUE(mainUi->OpenWindowNames().empty()) << "the next one waits for the close to finish";
        Frames(1);
        EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{next});
        EXPECT_EQ(Touched()->Name(), next);
    }
    rateUs.CloseWindow();
    Frames(2);
    EXPECT_TRUE(mainUi->OpenWindowNames().empty());
    EXPECT_TRUE(mainUi->WaitingWindowNames().empty());
}

// A window opened directly does not go through the queue, yet it holds the queue back for as long
// as it is open.
TEST_F(WaitingWindows, AMilestoneWaitsForTheWindowThePlayerOpened)
{
    Frames(2);
    shop.OpenWindow();
    Ask(newCreature, Priority::NewCreature);
    Frames(3);
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"Shop"});
    EXPECT_FALSE(newCreature.IsOpen());
    shop.CloseWindow();
    Frames(1);
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"NewCreature"});
}

// A request for the window already on screen runs its opener straight away instead of waiting
// behind itself. The two click sounds count the two openings.
TEST_F(WaitingWindows, AWindowAlreadyUpShowsAnewAtOnce)
{
    Frames(2);
    Ask(levelUp, Priority::LevelUp);
    Ask(levelUp, Priority::LevelUp);
    EXPECT_EQ(sounds.Count(SoundId::ClickBasic), 2) << "opened again for the newer level";
    EXPECT_TRUE(mainUi->WaitingWindowNames().empty());
}

TEST_F(WaitingWindows, OnlyTheWindowOnTopIsSeenAndTouched)
{
    Frames(2);
    shop.OpenWindow();
    EXPECT_TRUE(Seen(shop));
    // The offer of several copies opens over the shop that sold the creature.
    newCreature.OpenWindow();
    EXPECT_FALSE(Seen(shop)) << "its close button would sit beside the new one's";
    EXPECT_TRUE(Seen(newCreature));
    EXPECT_EQ(Touched(), &newCreature.Object());
    EXPECT_EQ(mainUi->OpenWindowNames(), (std::vector<std::string>{"Shop", "NewCreature"}))
        << "still open for the code that asks";
    newCreature.CloseWindow();
    EXPECT_TRUE(Seen(shop));
    EXPECT_EQ(Touched(), &shop.Object());
    // Closed while covered, it comes back seen the next time it opens.
    newCreature.OpenWindow();
    // Both windows close in one call while the shop is still hidden under the other. A zero alpha
    // left over from that would keep the shop invisible at its next opening.
    mainUi->CloseAllPopupWindowsIfAnyOpened();
    shop.OpenWindow();
    EXPECT_TRUE(Seen(shop));
    EXPECT_EQ(Touched(), &shop.Object());
}

} // namespace
} // namespace ZembraClicker::Testing
