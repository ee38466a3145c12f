// A video bought from any window pays exactly when it finished and the window still wants it;
// a failed video or a missing ads service tells the player, a skipped one stays quiet.
#include "MainUiTestWorld.h"
#include "services/AdsManager.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/RewardedVideoRequest.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

// Runs a real ads manager over a scripted network, so a test decides when and how the video
// answers.
class VideoRequest : public MainUiTest
{
protected:
    VideoRequest() : info(AddWindow<InfoMessageWindowHandler>("InfoMessageWindow"))
    {
        Engine::Runtime::BuildScope scope(runtime);
        ads = &runtime.CreateObject("AdsManager").AddComponent<AdsManager>();
        ads->Construct(network, nullptr, nullptr, routineRunner, player.get(), nullptr);
        message = &info.Object().CreateChild("MessageText").AddComponent<Engine::Text>();
        info.Init(*message, "no video now");
    }
    // The ads object is built over network, a member that is destroyed before the base fixture and
    // its runtime. Removing the object here keeps it from outliving the network.
    ~VideoRequest() override { runtime.DestroyImmediate(ads->Object()); }
    void SetUp() override
    {
        MainUiTest::SetUp();
        Frames(1);
    }

    InfoMessageWindowHandler& info;
    ScriptedAdNetwork network;
    AdsManager* ads = nullptr;
    Engine::Text* message = nullptr;
};

TEST_F(VideoRequest, PaysOnlyAFinishedVideoForAWindowThatStillWantsIt)
{
    enum class Answer
    {
        Rewarded,
        Closed,
        ShowFailed
    };
    // One row: how the video ends, what became of the asking window meanwhile, and the payments
    // and message expected. An empty reward name goes with the row that has no ads service.
    struct Case
    {
        const char* name;
        bool withAds;
        Answer answer;
        bool askerGoneBeforeTheAnswer;
        bool stillWanted;
        int paid;
        bool noVideoMessage;
        std::string rewardName;
    };
    const std::vector<Case> cases = {
        {"finished", true, Answer::Rewarded, false, true, 1, false, "lucky_spin"},
        {"skipped", true, Answer::Closed, false, true, 0, false, "game_item"},
        {"failed", true, Answer::ShowFailed, false, true, 0, true, "daily_reward"},
        {"no ads service", false, Answer::Rewarded, false, true, 0, true, ""},
        {"finished after the window went", true, Answer::Rewarded, true, true, 0, false, "game_item"},
        {"failed after the window went", true, Answer::ShowFailed, true, true, 0, false, "game_item"},
        {"finished for a window that moved on", true, Answer::Rewarded, false, false, 0, false, "upgrade"},
        {"failed for a window that moved on", true, Answer::ShowFailed, false, false, 0, false, "upgrade"},
    };
    for (const Case& c : cases)
    {
        // The message window is shared by all rows, so one left open by the previous row would
        // spoil the check on this one.
        info.CloseWindow();
        // A fresh asker for each row, since some rows destroy theirs.
        NamedWindow& asker = AddWindow(std::string("Asker ") + c.name);
        int paid = 0;
        const bool wanted = c.stillWanted;
        RewardedVideoRequest::ShowFor<NamedWindow>(
            asker, c.withAds ? ads : nullptr, &info, c.rewardName,
            [&paid, &asker](NamedWindow& window)
            {
                // Compares addresses only: the callback must be handed the very window that asked.
                EXPECT_EQ(&window, &asker);
                ++paid;
            },
            [wanted](NamedWindow&) { return wanted; });
        if (c.withAds)
        {
            // The request must be under way, with the reward name passed on, before the answer is
            // played. Without an ads service there is no request to look at.
            EXPECT_TRUE(ads->IsRequestPending()) << c.name;
            EXPECT_EQ(ads->LastRewardName(), c.rewardName) << c.name;
        }
        EXPECT_EQ(paid, 0) << c.name << ": nothing before the video answers";
        // Once destroyed, the asker may no longer be used. The callback that refers to it must not
        // run, which the expected count of zero confirms.
        if (c.askerGoneBeforeTheAnswer)
            runtime.DestroyImmediate(asker.Object());
        switch (c.answer)
        {
        case Answer::Rewarded:
            network.RewardThenClose();
            break;
        case Answer::Closed:
            network.VideoClosed.Raise();
            break;
        case Answer::ShowFailed:
            network.VideoShowFailed.Raise("no fill");
            break;
        }
        // Letting many frames pass also catches a payment or a message that arrives later than the
        // answer itself.
        Frames(200);
        EXPECT_EQ(paid, c.paid) << c.name;
        // Checked in both directions: the message must appear for a failure the window still cares
        // about, and stay away when the window has gone or moved on.
        EXPECT_EQ(info.IsOpen(), c.noVideoMessage) << c.name;
        if (c.noVideoMessage)
        {
            EXPECT_EQ(message->Content(), "no video now") << c.name;
        }
    }
}

} // namespace
} // namespace ZembraClicker::Testing
