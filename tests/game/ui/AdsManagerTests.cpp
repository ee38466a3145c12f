// Rewarded ads: every request hears exactly one outcome, some frames later, whatever order the
// network's events come in; a newer request replaces an older one.
#include "MainUiTestWorld.h"
#include "services/AdsManager.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

using Result = AdsManager::AdShowResult;

// Drives the real manager through a scripted network. The tests raise the network's events by hand
// and let time pass with Frames, so each order of events and each wait is repeatable.
class Ads : public MainUiTest
{
protected:
    Ads()
    {
        Engine::Runtime::BuildScope scope(runtime);
        ads = &runtime.CreateObject("AdsManager").AddComponent<AdsManager>();
        ads->Construct(network, nullptr, nullptr, routineRunner, player.get(), nullptr);
    }
    // The manager lets go of the network's events before the network goes.
    ~Ads() override { runtime.DestroyImmediate(ads->Object()); }
    void SetUp() override
    {
        MainUiTest::SetUp();
        Frames(1);
    }
    // The callback appends to the caller's vector, so a second call shows up as a second entry. It
    // holds the vector by reference, and the vector must outlive the request.
    AdsManager::AdCallback Record(std::vector<Result>& into)
    {
        return [&into](Result result) { into.push_back(result); };
    }

    ScriptedAdNetwork network;
    AdsManager* ads = nullptr;
    std::vector<Result> first;
    std::vector<Result> second;
};

TEST_F(Ads, EachOrderOfEventsGivesItsOutcomeExactlyOnceOnALaterFrame)
{
    struct Case
    {
        const char* name;
        std::function<void(ScriptedAdNetwork&)> events;
        int framesUntilDelivered;
        Result expected;
    };
    // A close without a reward is answered 150 frames later than the others: at 60 frames a second
    // the manager gives a late reward 2.5 seconds to arrive before it reports Skipped.
    const std::vector<Case> cases = {
        {"reward then close", [](ScriptedAdNetwork& n) { n.RewardThenClose(); }, 1, Result::Finished},
        {"close without reward", [](ScriptedAdNetwork& n) { n.VideoClosed.Raise(); }, 151, Result::Skipped},
        {"show failed", [](ScriptedAdNetwork& n) { n.VideoShowFailed.Raise("no fill"); }, 1, Result::Failed},
    };
    for (const Case& c : cases)
    {
        std::vector<Result> results;
        ads->ShowAdWithRewardCallback(Record(results), "game_item");
        c.events(network);
        EXPECT_TRUE(results.empty()) << c.name << ": never from inside the network's event";
        // Stops one frame short of the delivery. For the cases that take one frame this is zero
        // frames, so the check repeats the one above.
        Frames(c.framesUntilDelivered - 1);
        EXPECT_TRUE(results.empty()) << c.name;
        Frames(1);
        EXPECT_EQ(results, std::vector<Result>{c.expected}) << c.name;
        // 200 further frames outlast the 150-frame wait, so a second outcome from a timer still
        // running would be caught here.
        Frames(200);
        EXPECT_EQ(results.size(), 1u) << c.name;
        EXPECT_FALSE(ads->IsRequestPending()) << c.name;
    }
    // Two of the three cases close a video; the failed show adds nothing.
    EXPECT_EQ(ads->RewardedAdsWatched(), 2) << "every close counts, rewarded or not";
}

TEST_F(Ads, ARewardArrivingAfterTheCloseWithinTheWaitStillFinishes)
{
    ads->ShowAdWithRewardCallback(Record(first), "offline_earnings_boost");
    network.VideoClosed.Raise();
    // 60 frames lie inside the 150-frame wait, so the request is still open when the reward comes.
    Frames(60);
    EXPECT_TRUE(first.empty());
    network.VideoRewarded.Raise("late");
    Frames(2);
    EXPECT_EQ(first, std::vector<Result>{Result::Finished});
}

TEST_F(Ads, WithoutAVideoItChecksFourTimesASecondApartThenShowsAnyway)
{
    network.Available = false;
    // The count is taken as a base because checks may have been made before the request.
    const int checksBefore = network.AvailabilityChecks;
    ads->ShowAdWithRewardCallback(Record(first), "game_item");
    // 230 frames are about 3.8 seconds, just before the fourth check. The 20 frames after them
    // bring it to about 4.2 seconds, just past it.
    Frames(60 * 3 + 50);
    EXPECT_EQ(network.Shows, 0) << "still waiting before the fourth second is over";
    Frames(20);
    // The request's own look, then four checks of the wait.
    EXPECT_EQ(network.AvailabilityChecks - checksBefore, 1 + 4);
    EXPECT_EQ(network.Shows, 1);
    network.VideoShowFailed.Raise("no fill");
    Frames(1);
    EXPECT_EQ(first, std::vector<Result>{Result::Failed});
}

TEST_F(Ads, ANewerRequestReplacesTheOlderOneWhoseCallbackIsNeverCalled)
{
    ads->ShowAdWithRewardCallback(Record(first), "game_item");
    network.VideoClosed.Raise(); // the first waits for its reward confirmation
    Frames(30);
    ads->ShowAdWithRewardCallback(Record(second), "lucky_spin");
    // Long enough for the first request's wait to run out if it had survived the replacement.
    Frames(200);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty()) << "the first's confirmation must not answer the second";
    network.RewardThenClose();
    Frames(1);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<Result>{Result::Finished});
}

// A reward confirmation that comes after its request gave up belongs to no later video.
TEST_F(Ads, AConfirmationAfterItsRequestEndedDoesNotPayTheNextVideo)
{
    struct Case
    {
        const char* name;
        bool firstRequest;
    };
    for (const Case& c :
         std::vector<Case>{{"after a request timed out", true}, {"with no request at all", false}})
    {
        std::vector<Result> earlier;
        std::vector<Result> next;
        if (c.firstRequest)
        {
            ads->ShowAdWithRewardCallback(Record(earlier), "game_item");
            network.VideoClosed.Raise();
            Frames(200);
            ASSERT_EQ(earlier, std::vector<Result>{Result::Skipped}) << c.name;
        }
        network.VideoRewarded.Raise("late");
        // The confirmation gets two frames to be dealt with while no request is open. Had the
        // manager kept it, the close below would be paid as Finished.
        Frames(2);
        ads->ShowAdWithRewardCallback(Record(next), "lucky_spin");
        network.VideoClosed.Raise(); // skipped: no reward for this one
        Frames(200);
        EXPECT_EQ(next, std::vector<Result>{Result::Skipped}) << c.name;
    }
}

TEST_F(Ads, AnOutcomeWithNoRequestOnlyCountsTheView)
{
    network.RewardThenClose();
    Frames(5);
    EXPECT_EQ(ads->RewardedAdsWatched(), 1);
    EXPECT_FALSE(ads->IsRequestPending());
}

// The new request is made from inside the old one's callback. The old request has to be cleared
// before that call: clearing it afterwards would wipe out the new one, and the pending check would
// fail.
TEST_F(Ads, ACallbackMayAskForTheNextVideo)
{
    ads->ShowAdWithRewardCallback(
        [this](Result result)
        {
            first.push_back(result);
            ads->ShowAdWithRewardCallback(Record(second), "again");
        },
        "game_item");
    network.RewardThenClose();
    Frames(1);
    EXPECT_EQ(first, std::vector<Result>{Result::Finished});
    EXPECT_TRUE(ads->IsRequestPending());
    network.RewardThenClose();
    Frames(1);
    EXPECT_EQ(second, std::vector<Result>{Result::Finished});
}

} // namespace
} // namespace ZembraClicker::Testing
