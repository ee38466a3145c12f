// The tutorial's saved progress: where the chain resumes, what counts as finished, the save slice.
#include "EconomyTestWorld.h"

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;

namespace
{

// The completed records of orders 1..last, as the sequencer writes them.
std::vector<TutorialStepSaveEntryDto> CompletedUpTo(int last)
{
    // The full list holds orders 1 to 30, so shrinking it leaves the records of 1..last. With last
    // = 0 it is empty, the save of a new player; a last above 30 would append blank records
    // instead.
    std::vector<TutorialStepSaveEntryDto> list = TutorialManager::GetCompletelyFinishedTutorialList();
    list.resize(static_cast<std::size_t>(last));
    return list;
}

struct ResumeCase
{
    const char* name;
    // Both the number of records put into the document and the value LatestFinishedStep must
    // report. Records added by the load do not move it: with 19 the list grows to 27, yet 19 is
    // still reported.
    int lastCompletedOrder;
    TutorialSteps current;
    bool allFinished;
    // Differs from lastCompletedOrder only in the rows that stop inside the room chain, where
    // loading fills the list up to order 27.
    std::size_t recordsAfterLoad;
};

// EconomyTest is already a gtest fixture, so only the parameter interface is mixed in;
// TestWithParam would bring a second Test base.
class TutorialResumeTest : public EconomyTest, public ::testing::WithParamInterface<ResumeCase>
{
};

TEST_P(TutorialResumeTest, ResumesAfterTheLastCompletedOrder)
{
    const ResumeCase& c = GetParam();
    // The records must be in the document before the load, because the current step is worked out
    // from them.
    document.TutorialV2StepsList = CompletedUpTo(c.lastCompletedOrder);
    tutorial->LoadGameData(document);
    EXPECT_EQ(tutorial->CurrentStep(), c.current);
    EXPECT_EQ(tutorial->AllTutorialsFinished(), c.allFinished);
    EXPECT_EQ(tutorial->LatestFinishedStep(), c.lastCompletedOrder);
    EXPECT_EQ(tutorial->TutorialStepsFinishedList().size(), c.recordsAfterLoad);
}

// The rows sit on both edges of the room chain: 18 is the last order before it, 19 and 26 lie
// inside, 27 ends it. Once all 30 orders are done no step is left, so the current one is Unknown.
INSTANTIATE_TEST_SUITE_P(
    Resume, TutorialResumeTest,
    ::testing::Values(ResumeCase{"NewPlayer", 0, TutorialSteps::TalkingPerson1, false, 0},
                      ResumeCase{"BeforeTheRoomChain", 18, TutorialSteps::TalkingPerson9, false, 18},
                      // Left inside the room chain: it counts as done, the tournament chain is next.
                      ResumeCase{"RoomChainOpening", 19, TutorialSteps::RankingAppear1, false, 27},
                      ResumeCase{"RoomChainLastRestart", 26, TutorialSteps::RankingAppear1, false, 27},
                      ResumeCase{"AfterTheRoomChain", 27, TutorialSteps::RankingAppear1, false, 27},
                      ResumeCase{"Finished", 30, TutorialSteps::Unknown, true, 30}),
    CaseName);

TEST_F(EconomyTest, RoomChainRestartMarksItsStepsFinishedAndReachesTheSave)
{
    document.TutorialV2StepsList = CompletedUpTo(21);
    tutorial->LoadGameData(document);
    EXPECT_TRUE(tutorial->IsStepFinished(TutorialSteps::RoomItemBuy));
    EXPECT_TRUE(tutorial->IsStepFinished(TutorialSteps::TalkingPerson12));
    EXPECT_FALSE(tutorial->IsStepFinished(TutorialSteps::RankingAppear1));

    // A separate, empty document: its 27 records can only come from SaveGameData, not from the 21
    // loaded above.
    GameSaveDtoV2 written;
    tutorial->SaveGameData(written);
    EXPECT_EQ(written.TutorialV2StepsList, CompletedUpTo(27));
}

TEST_F(EconomyTest, AnyRecordCountsAsFinishedButOnlyCompletedOnesMoveTheChain)
{
    document.TutorialV2StepsList = CompletedUpTo(3);
    // Not completed, so the chain does not jump to order 11, yet the mere presence of the record
    // makes IsStepFinished true.
    document.TutorialV2StepsList.push_back({10, TutorialSteps::FreeLootBoxDropAndTap1, false});
    // Order 0 is what GetOrderOfStep gives for a step outside the chain, so this record leaves the
    // position after order 3 unchanged.
    document.TutorialV2StepsList.push_back({0, TutorialSteps::TalkingPerson4, true});
    tutorial->LoadGameData(document);
    EXPECT_TRUE(tutorial->IsStepFinished(TutorialSteps::FreeLootBoxDropAndTap1));
    EXPECT_TRUE(tutorial->IsStepFinished(TutorialSteps::TalkingPerson4));
    EXPECT_FALSE(tutorial->IsStepFinished(TutorialSteps::LootBoxTap1));
    EXPECT_EQ(tutorial->CurrentStep(), TutorialSteps::LootBoxTap1);
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Error, "No handler for tutorial step LootBoxTap1"));
}

TEST_F(EconomyTest, FinishedTutorialListHoldsTheWholeOrder)
{
    const auto list = TutorialManager::GetCompletelyFinishedTutorialList();
    ASSERT_EQ(list.size(), 30u);
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        // Orders count from 1 while the index counts from 0, so index 20 below is order 21.
        EXPECT_EQ(list[i].StepOrder, static_cast<int>(i) + 1);
        EXPECT_EQ(list[i].TutorialStep, TutorialManager::GetStepAtOrder(list[i].StepOrder));
        EXPECT_TRUE(list[i].Completed);
    }
    EXPECT_EQ(list[20].TutorialStep, TutorialSteps::TalkingPerson10);
    EXPECT_EQ(TutorialManager::GetOrderOfStep(TutorialSteps::TalkingPerson4), 0);
    EXPECT_EQ(TutorialManager::GetStepAtOrder(31), TutorialSteps::Unknown);
}

TEST_F(EconomyTest, LoadedListIsTheDocumentsOwnSoLaterChangesLandThere)
{
    document.TutorialV2StepsList = CompletedUpTo(30);
    tutorial->LoadGameData(document);
    // Comparing addresses, not contents, proves that no copy is made; the document therefore has
    // to outlive the manager's use of the list.
    EXPECT_EQ(&tutorial->TutorialStepsFinishedList(), &document.TutorialV2StepsList);
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Info,
                              "All tutorial steps are finished. latestFinishedStep: 30"));
}

TEST_F(EconomyTest, SavingWritesTheListThroughTheSaveService)
{
    GameSaveDtoV2* loaded = nullptr;
    // The pointer is kept beyond the callback, so the test relies on the service holding on to
    // this same document until after SaveNow.
    saves->LoadNow([&](GameSaveDtoV2& d) { loaded = &d; });
    loaded->TutorialV2StepsList = CompletedUpTo(24);
    tutorial->LoadGameData(*loaded);
    saves->SaveNow();
    EXPECT_EQ(loaded->TutorialV2StepsList, CompletedUpTo(27));
}

TEST_F(EconomyTest, RelaysReachSubscribersOnly)
{
    // Raised with nobody subscribed: these calls must do no harm and must not be replayed later,
    // which is why merged and closed end at 1, not 2.
    tutorial->GameItemMerged(nullptr);
    tutorial->NewGameItemMergedWindowClosed();
    int merged = 0;
    int closed = 0;
    int lootBoxes = 0;
    int talks = 0;
    // The subscriptions are declared after the counters they capture by reference, so they are
    // destroyed first and no handler outlives its counter.
    Engine::Subscription a(tutorial->OnGameItemMerged, [&](const Engine::Handle<GameItem>&) { ++merged; });
    Engine::Subscription b(tutorial->OnNewGameItemMergedWindowClosed, [&] { ++closed; });
    Engine::Subscription c(tutorial->OnLootBoxOpened, [&](const Engine::Handle<GameItem>&) { ++lootBoxes; });
    Engine::Subscription d(tutorial->OnTalkingPersonClosed, [&] { ++talks; });
    tutorial->GameItemMerged(nullptr);
    tutorial->NewGameItemMergedWindowClosed();
    tutorial->LootBoxOpened(nullptr);
    tutorial->LootBoxOpened(nullptr);
    tutorial->TalkingPersonClosed();
    EXPECT_EQ(merged, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(lootBoxes, 2);
    EXPECT_EQ(talks, 1);
}

} // namespace
