// The sequencer with its handlers: which step starts when, resuming from a saved list, completions
// that repeat or skip, the reports, a missing handler and the developer shortcut.
#include "../save/SaveTestSupport.h"
#include "CaseName.h"
#include "engine/base/Log.h"
#include "engine/platform/PosixFileStore.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "foundation/RoutineRunner.h"
#include "save/SaveManager.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace ZembraClicker;
using Engine::LogLevel;

namespace
{

// The step order as players meet it, written out here so the game's own table is checked.
const char* const ExpectedOrder[] = {
    "TalkingPerson1",
    "TalkingPerson2",
    "GameItemBuy1",
    "LootBoxTap1",
    "GameItemBuy2",
    "LootBoxTap2",
    "TalkingPerson3",
    "GameItemMerge1",
    "CloseNewGameItemMergedWindow1",
    "FreeLootBoxDropAndTap1",
    "GameItemMerge2",
    "CloseNewGameItemMergedWindow2",
    "TalkingPerson6",
    "SpeedBoostOpen1",
    "SpeedBoostBuy1",
    "SpeedBoostClose1",
    "TalkingPersonUfoAppear1",
    "UfoWindowFreeButtonTap1",
    "TalkingPerson9",
    "RoomAppear1",
    "TalkingPerson10",
    "RoomItemSelect",
    "RoomItemSwitch",
    "RoomItemBuy",
    "TalkingPerson11",
    "RoomQuestsWindowOpen",
    "TalkingPerson12",
    "RankingAppear1",
    "TalkingPersonRankingWindowOpen",
    "TalkingPerson8",
};

// The parser's result is dereferenced directly, so the name must be one that it knows.
TutorialSteps Step(const char* name)
{
    return *ParseTutorialStep(name);
}

// A handler that only counts its starts; the test completes it by hand.
class RecordingStepHandler : public TutorialStepHandler
{
public:
    // AddComponent creates the handler without arguments, so its step and manager come in here.
    // This has to happen before the manager is constructed with the handlers' parent, because
    // handlers are looked up by the step they report.
    void Set(TutorialSteps step, TutorialManager& tutorial)
    {
        _step = step;
        _tutorial = &tutorial;
    }
    TutorialSteps TutorialStep() const override { return _step; }
    void StartStep() override
    {
        ++starts;
        _active = true;
    }
    void CompleteStep() override
    {
        // Completing a handler that is not running does nothing, so no report can come from a step
        // that never started.
        if (!_active)
            return;
        // Cleared before reporting, because StepCompleted may start a handler before it returns.
        // Clearing afterwards could switch off a start that had just been made on this same
        // object.
        _active = false;
        _tutorial->StepCompleted(_step);
    }
    // Stopping ends the step without telling the manager, which is how it differs from completing.
    void StopStep() override
    {
        ++stops;
        _active = false;
    }
    bool IsActive() const override { return _active; }
    int starts = 0;
    int stops = 0;

private:
    TutorialSteps _step = TutorialSteps::Unknown;
    TutorialManager* _tutorial = nullptr;
    bool _active = false;
};

class RecordingReport : public ITutorialProgressReport
{
public:
    void StepCompleted(const TutorialStepReport& report) override { reports.push_back(report); }
    std::vector<TutorialStepReport> reports;
};

// The constructor builds the scene, the manager and one recording handler for each expected step,
// but does not connect them. Construct connects them and LoadWith loads a save, so a test can
// first change a handler, the document or a flag.
class TutorialSequencerTest : public ::testing::Test
{
protected:
    TutorialSequencerTest()
    {
        runtime.RegisterScene(2, "MainGame", [](Engine::Scene&) {});
        runtime.LoadScene(2);
        saves = std::make_unique<SaveManager>(runtime.GetClock(), files, folder.Path(), SaveDefaultsSource{});
        tutorial = std::make_unique<TutorialManager>(*saves);
        Engine::Scene& scene = *runtime.ActiveScene();
        routines = &scene.CreateRoot("RoutineRunner").AddComponent<RoutineRunner>();
        Engine::GameObject& parent = scene.CreateRoot("TutorialStepHandlers");
        for (const char* name : ExpectedOrder)
        {
            auto& child = parent.CreateChild(name);
            // The handlers sit on inactive objects, so the manager must also find them there.
            child.SetActive(false);
            auto& handler = child.AddComponent<RecordingStepHandler>();
            handler.Set(Step(name), *tutorial);
            // The map only points at the handlers; the scene's objects own them.
            handlers[name] = &handler;
        }
        handlersParent = &parent;
    }

    void Construct()
    {
        TutorialManager::Services services;
        // The lambdas read the fixture's flags whenever they are asked, so a test can change
        // loaded after Construct and the manager sees it.
        services.IsGameLoaded = [this] { return loaded; };
        services.Routines = routines;
        services.Report = &report;
        services.HandlersParent = handlersParent;
        services.FinishOnLoad = [this] { return finishOnLoad; };
        tutorial->Construct(std::move(services));
    }

    // Takes the finished list and keeps its first completedOrders records: 3 leaves orders 1 to 3,
    // so LootBoxTap1, order 4, comes next. Values from 0 to 30 make sense.
    void LoadWith(int completedOrders, bool gameLoaded = true)
    {
        std::vector<TutorialStepSaveEntryDto> list = TutorialManager::GetCompletelyFinishedTutorialList();
        list.resize(static_cast<std::size_t>(completedOrders));
        document.TutorialV2StepsList = list;
        Construct();
        tutorial->LoadGameData(document);
        // Set only after loading, so LoadGameData runs while the game still counts as not loaded;
        // the frame below then lets the waiting first step start.
        loaded = gameLoaded;
        runtime.Step(1.0f / 60.0f);
    }

    RecordingStepHandler& Handler(const char* name) { return *handlers.at(name); }
    // Summing over all handlers lets a test show that no step other than the expected one was
    // started.
    int TotalStarts() const
    {
        int total = 0;
        for (const auto& [name, handler] : handlers)
            total += handler->starts;
        return total;
    }

    SaveTestSupport::ScratchFolder folder;
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::PosixFileStore files;
    std::unique_ptr<SaveManager> saves;
    std::unique_ptr<TutorialManager> tutorial;
    RoutineRunner* routines = nullptr;
    Engine::GameObject* handlersParent = nullptr;
    std::map<std::string, RecordingStepHandler*> handlers;
    RecordingReport report;
    GameSaveDtoV2 document;
    bool loaded = false;
    bool finishOnLoad = false;
};

TEST_F(TutorialSequencerTest, ANewPlayersFirstStepWaitsForTheLoadedGame)
{
    LoadWith(0, false);
    for (int frame = 0; frame < 5; ++frame)
        runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(TotalStarts(), 0) << "nothing starts before the game is loaded";
    // The current step is known as soon as the save is loaded; only the start of its handler
    // waits.
    EXPECT_EQ(tutorial->CurrentStep(), TutorialSteps::TalkingPerson1);
    loaded = true;
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(Handler("TalkingPerson1").starts, 1);
    EXPECT_EQ(TotalStarts(), 1);
}

TEST_F(TutorialSequencerTest, EachCompletionStartsTheNextStepOfTheOrderAndReportsIt)
{
    LoadWith(0);
    for (std::size_t i = 0; i < std::size(ExpectedOrder); ++i)
    {
        SCOPED_TRACE(ExpectedOrder[i]);
        RecordingStepHandler& current = Handler(ExpectedOrder[i]);
        ASSERT_EQ(current.starts, 1);
        // Step i + 1 is running after i completions. No frame passes inside this loop, so each
        // next handler must start within the CompleteStep call before it.
        ASSERT_EQ(TotalStarts(), int(i) + 1) << "one step at a time";
        EXPECT_EQ(tutorial->CurrentStep(), Step(ExpectedOrder[i]));
        EXPECT_FALSE(tutorial->AllTutorialsFinished());
        current.CompleteStep();
        ASSERT_EQ(report.reports.size(), i + 1);
        EXPECT_EQ(report.reports.back().Step, Step(ExpectedOrder[i]));
        EXPECT_EQ(report.reports.back().StepOrder, int(i) + 1);
        // Only the report of the 30th step carries the finished flag.
        EXPECT_EQ(report.reports.back().TutorialFinished, i + 1 == std::size(ExpectedOrder));
        EXPECT_TRUE(tutorial->IsStepFinished(Step(ExpectedOrder[i])));
    }
    EXPECT_TRUE(tutorial->AllTutorialsFinished());
    EXPECT_EQ(tutorial->CurrentStep(), TutorialSteps::Unknown);
    EXPECT_EQ(tutorial->TutorialStepsFinishedList().size(), 30u);
    EXPECT_EQ(document.TutorialV2StepsList.size(), 30u) << "completions land in the document itself";
    // That warning belongs to completions that arrive out of order, so a straight run must not
    // cause it.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Possible error."));
}

// Restarting after any number of completed orders: where the chain stands, and that only that
// step's handler starts. Inside the room chain (19 to 26) the chain moves on to the tournament.
class TutorialResumeAtEveryStep : public TutorialSequencerTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(TutorialResumeAtEveryStep, StartsOnlyTheStepAfterTheLastCompletedOne)
{
    const int completed = GetParam();
    LoadWith(completed);
    // All 30 orders are done, so there is no next step and ExpectedOrder[30] would lie past the
    // end of the table.
    if (completed == 30)
    {
        EXPECT_TRUE(tutorial->AllTutorialsFinished());
        EXPECT_EQ(TotalStarts(), 0);
        EXPECT_TRUE(report.reports.empty()) << "a finished save reports nothing while loading";
        return;
    }
    // Order 19 is TalkingPerson9 and orders 20 to 27 are the room steps. A save that stops at 19
    // to 26 resumes at RankingAppear1, order 28.
    const bool insideRoomChain = completed >= 19 && completed <= 26;
    // The table counts from 0 and orders from 1, so index completed is the step after the last
    // completed one.
    const char* expected = insideRoomChain ? "RankingAppear1" : ExpectedOrder[completed];
    EXPECT_EQ(tutorial->CurrentStep(), Step(expected));
    EXPECT_EQ(Handler(expected).starts, 1);
    EXPECT_EQ(TotalStarts(), 1);
    // Skipping the rest of the room chain also records it: with 22 completed, orders 23 to 27 are
    // added, which makes 27. With exactly 27 completed nothing is skipped and the count is the
    // same.
    EXPECT_EQ(tutorial->TutorialStepsFinishedList().size(), insideRoomChain ? 27u : std::size_t(completed));
}

// The end of the range is excluded, so this runs 0 to 30, from a new player to a finished save.
INSTANTIATE_TEST_SUITE_P(Orders, TutorialResumeAtEveryStep, ::testing::Range(0, 31));

TEST_F(TutorialSequencerTest, AStepCompletedTwiceKeepsOneRecordWarnsAndGoesOnFromIt)
{
    LoadWith(0);
    // Six completions leave order 7, TalkingPerson3, running.
    for (int i = 0; i < 6; ++i)
        Handler(ExpectedOrder[i]).CompleteStep();
    ASSERT_EQ(tutorial->CurrentStep(), Step("TalkingPerson3"));
    // A late second report of an earlier step (a handler that fired twice).
    tutorial->StepCompleted(TutorialSteps::GameItemBuy2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Finished tutrial step order is less than the last one user has completed. "
                             "Possible error."));
    int records = 0;
    for (const auto& record : tutorial->TutorialStepsFinishedList())
        records += record.TutorialStep == TutorialSteps::GameItemBuy2 ? 1 : 0;
    EXPECT_EQ(records, 1);
    // The latest finished order moves back from 6 to 5, since it follows the last report and not
    // the highest order.
    EXPECT_EQ(tutorial->LatestFinishedStep(), 5);
    EXPECT_EQ(tutorial->CurrentStep(), Step("LootBoxTap2")) << "the chain continues from that order";
    // Once on the way through and once more after the repeated report.
    EXPECT_EQ(Handler("LootBoxTap2").starts, 2);
}

TEST_F(TutorialSequencerTest, ASaveThatSkipsStepsResumesAfterItsHighestCompletedOrder)
{
    // Orders 1 to 3 and 12 completed, 4 to 11 missing; an uncompleted record of order 13.
    document.TutorialV2StepsList = {{1, TutorialSteps::TalkingPerson1, true},
                                    {2, TutorialSteps::TalkingPerson2, true},
                                    {3, TutorialSteps::GameItemBuy1, true},
                                    {12, TutorialSteps::CloseNewGameItemMergedWindow2, true},
                                    {13, TutorialSteps::TalkingPerson6, false}};
    // LoadWith would replace the list prepared above, so its remaining steps are done by hand.
    Construct();
    tutorial->LoadGameData(document);
    loaded = true;
    runtime.Step(1.0f / 60.0f);
    // The record of order 13 is not completed and so does not raise this value, although
    // IsStepFinished accepts it below.
    EXPECT_EQ(tutorial->LatestFinishedStep(), 12);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialSteps::TalkingPerson6);
    EXPECT_TRUE(tutorial->IsStepFinished(TutorialSteps::TalkingPerson6))
        << "a record counts, completed or not";
    // The gap from 4 to 11 is left as it is; resuming does not add the missing records.
    EXPECT_FALSE(tutorial->IsStepFinished(TutorialSteps::LootBoxTap1));
    Handler("TalkingPerson6").CompleteStep();
    EXPECT_EQ(document.TutorialV2StepsList.size(), 5u) << "the uncompleted record is updated, not doubled";
    EXPECT_TRUE(document.TutorialV2StepsList.back().Completed);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialSteps::SpeedBoostOpen1);
}

TEST_F(TutorialSequencerTest, AStepWithoutAHandlerStaysCurrentAndSaysSo)
{
    // The scene's handler for the step serves another one: the map has nothing for it.
    Handler("GameItemBuy1").Set(TutorialSteps::TalkingPerson4, *tutorial);
    // With two steps completed, GameItemBuy1 is next, and no handler answers for it now.
    LoadWith(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No handler for tutorial step GameItemBuy1"));
    EXPECT_EQ(tutorial->CurrentStep(), TutorialSteps::GameItemBuy1);
    // The chain stops here instead of passing over the step to the next one that has a handler.
    EXPECT_EQ(TotalStarts(), 0);
    EXPECT_FALSE(tutorial->AllTutorialsFinished());
}

TEST_F(TutorialSequencerTest, TheDeveloperShortcutStopsTheRunningStepWithoutAReport)
{
    LoadWith(3);
    RecordingStepHandler& running = Handler("LootBoxTap1");
    ASSERT_TRUE(running.IsActive());
    tutorial->FinishWholeTutorial();
    // The running handler is ended through StopStep and not CompleteStep, so no completion is
    // reported.
    EXPECT_EQ(running.stops, 1);
    EXPECT_TRUE(report.reports.empty());
    EXPECT_TRUE(tutorial->AllTutorialsFinished());
    EXPECT_EQ(document.TutorialV2StepsList.size(), 30u);
}

TEST_F(TutorialSequencerTest, AskedBeforeLoadingTheShortcutFinishesTheLoadedSave)
{
    // Set before the load, since the wish is read through FinishOnLoad while the save is being
    // taken in.
    finishOnLoad = true;
    LoadWith(0);
    // The whole list is filled before a step could start, so the frame that LoadWith runs has
    // nothing to begin.
    EXPECT_EQ(TotalStarts(), 0);
    EXPECT_TRUE(tutorial->AllTutorialsFinished());
    EXPECT_EQ(document.TutorialV2StepsList.size(), 30u);
}

} // namespace
