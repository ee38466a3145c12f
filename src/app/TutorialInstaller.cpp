/*
 * Wires the tutorial into a built main screen and lets tools steer and read it. Install builds the
 * overlay, hangs one inactive handler object per step under a common parent, gives each the
 * controls and events it needs, and only then hands that parent to the TutorialManager. A control
 * the scene lacks stops the install with an exception. The finish command works through a request
 * flag on the ProjectContext and, if a scene is already up, through its TutorialManager directly.
 * DescribeState reads back what Install bound in the container.
 */
#include "app/TutorialInstaller.h"

#include "app/AnalyticsTutorialProgressReport.h"
#include "app/DiContainer.h"
#include "app/GameManager.h"
#include "app/ProjectContext.h"
#include "board/GridController.h"
#include "economy/PlayerInfoController.h"
#include "engine/scene/Automation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "foundation/RoutineRunner.h"
#include "meta/RoomItemPriceTag.h"
#include "meta/RoomScreenController.h"
#include "services/AnalyticsManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorialflow/TalkingPersonHandler.h"
#include "tutorialflow/TutorialBuyGameItemStepHandler.h"
#include "tutorialflow/TutorialCloseNewGameItemMergedWindowStepHandler.h"
#include "tutorialflow/TutorialDarkPanelHandler.h"
#include "tutorialflow/TutorialFlyingBonusUfoBuyStepHandler.h"
#include "tutorialflow/TutorialFreeLootBoxDropAndTapStepHandler.h"
#include "tutorialflow/TutorialGameItemMergeStepHandler.h"
#include "tutorialflow/TutorialOverlayBuilder.h"
#include "tutorialflow/TutorialRankingAppear1StepHandler.h"
#include "tutorialflow/TutorialRoomAppear1StepHandler.h"
#include "tutorialflow/TutorialRoomItemBuyStepHandler.h"
#include "tutorialflow/TutorialRoomItemSelect1StepHandler.h"
#include "tutorialflow/TutorialSpeedBoostBuyStepHandler.h"
#include "tutorialflow/TutorialSpeedBoostCloseStepHandler.h"
#include "tutorialflow/TutorialSpeedBoostOpenStepHandler.h"
#include "tutorialflow/TutorialTalkingPersonStepHandler.h"
#include "tutorialflow/TutorialTalkingPersonUfoAppearStepHandler.h"
#include "tutorialflow/TutorialTapLootBoxStepHandler.h"
#include "tutorialflow/TutorialTapOnButtonStepHandler.h"
#include "ui/FlyingBonusUfoHandler.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/FlyingBonusUfoWindow.h"
#include "ui/windows/LevelUpWindowHandler.h"
#include "ui/windows/NewMaxLevelGameItemReachedWindowHandler.h"
#include "ui/windows/RoomItemSelectorWindowHandler.h"
#include "ui/windows/RoomQuestsWindowHandler.h"
#include "ui/windows/SpeedBoostWindowHandler.h"
#include "ui/windows/TournamentWindowHandler.h"

#include <stdexcept>

namespace ZembraClicker
{

namespace
{

using Requirements = TutorialTalkingPersonStepHandler::Requirements;

// Each narrator step: its line and what it waits for. The room narration waits for the level
// that opens the rooms, the boost narration for the boost button's level.
struct NarratorStep
{
    // Also supplies the spoken term: Install uses the step's name as the term, so a step listed
    // here must have a name in TutorialStepName.
    TutorialSteps Step;
    Requirements Wait;
};
// The third number of the requirements is a game item level: 3 for TalkingPerson6, and for
// TalkingPerson9 the same constant that the RoomAppear1 handler gets in Install, so narration and
// button open at one level. Empty braces leave the requirements at their defaults.
constexpr NarratorStep NarratorSteps[] = {
    {TutorialSteps::TalkingPerson1, {}},
    {TutorialSteps::TalkingPerson2, {}},
    {TutorialSteps::TalkingPerson3, {}},
    {TutorialSteps::TalkingPerson6, {0, 0, 3}},
    {TutorialSteps::TalkingPerson9, {0, 0, TutorialRoomAppear1StepHandler::DefaultGameItemLevelRequired}},
    {TutorialSteps::TalkingPerson10, {}},
    {TutorialSteps::TalkingPerson11, {}},
    {TutorialSteps::TalkingPerson12, {}},
    {TutorialSteps::TalkingPersonRankingWindowOpen, {}},
    {TutorialSteps::TalkingPerson8, {}},
};

// A control by the name players' scripts press it by ("ui:NAME"), else the object of that name.
Engine::GameObject& Named(Engine::Scene& scene, std::string_view name)
{
    // For "RoomsButton" the automation service is asked for "ui:RoomsButton" first, and the scene
    // search for a plain "RoomsButton" runs only if that finds nothing. A registered control
    // therefore wins over another object of the same name.
    Engine::GameObject* object =
        scene.GetRuntime().Service<Engine::Automation>().ResolveControl("ui:" + std::string(name));
    if (!object)
        object = scene.FindAnywhere(name);
    // Failing here, while the screen is being set up, names the missing control and lets callers
    // use the reference without a null check.
    if (!object)
        throw std::runtime_error("the tutorial points at \"" + std::string(name) +
                                 "\", which the scene lacks");
    return *object;
}

Engine::Button& ButtonNamed(Engine::Scene& scene, std::string_view name)
{
    // Goes through Named, so a missing object and an object without a Button fail with different
    // messages.
    auto* button = Named(scene, name).GetComponent<Engine::Button>();
    if (!button)
        throw std::runtime_error("the tutorial presses \"" + std::string(name) + "\", which is not a button");
    return *button;
}

// Makes the child that carries one step's handler and returns the handler for its Construct call.
template <typename T> T& AddHandler(Engine::GameObject& parent, TutorialSteps step)
{
    auto& object = parent.CreateChild(std::string(TutorialStepName(step).value_or("Unknown")));
    // Switched off before the component is added, so the handler begins life on an inactive object
    // and receives its Construct arguments before anything turns it on. The search for pointing
    // handlers at the end of Install has to include inactive objects for this reason.
    object.SetActive(false);
    return object.AddComponent<T>();
}

} // namespace

// The container must already hold the TutorialManager, the PlayerInfoController and the
// GridController, and the board's and the screen's controls must be registered, since they are
// looked up by name here. Many handlers receive references or event addresses from ui and the
// overlay, so those objects have to outlive the handlers or go down with the scene.
void TutorialInstaller::Install(Engine::Runtime& runtime, Engine::Scene& scene, DiContainer& container,
                                MainScreenBuilder::MainScreen& ui, GameManager& gameManager,
                                UiBuilder::SpriteSource sprites)
{
    // The sprite source is moved into the builder and must not be used further down. The overlay's
    // builder gets the main screen's own registerControl callback.
    UiBuilder builder(std::move(sprites), ui.registerControl);
    TutorialOverlayBuilder::Overlay overlay = TutorialOverlayBuilder::Build(builder, scene);
    TutorialManager& tutorial = container.Resolve<TutorialManager>();
    PlayerInfoController& player = container.Resolve<PlayerInfoController>();
    GridController& grid = container.Resolve<GridController>();
    MainUiCanvasHandler& mainUi = ui.mainUi;
    TutorialDarkPanelHandler& panel = overlay.darkPanel;
    Engine::Image& cursor = overlay.swipeCursor;
    Engine::GameObject& handlers = overlay.handlersParent;

    // The narrator steps share one talking person and differ only in step, term and requirements.
    // The level-up window's closing event is passed by address, so the handler refers to the
    // window's own event and not to a copy.
    for (const NarratorStep& narration : NarratorSteps)
        AddHandler<TutorialTalkingPersonStepHandler>(handlers, narration.Step)
            .Construct(narration.Step, tutorial, player, overlay.talkingPerson, &ui.levelUp.OnWindowClosed,
                       std::string(*TutorialStepName(narration.Step)), narration.Wait);

    // The board's buy button (other windows have buttons of that name too).
    Engine::GameObject* buyButtonObject = runtime.Service<Engine::Automation>().ResolveControl("buy");
    // "buy" is the name under which BoardScreenBuilder::RegisterControls publishes the board's
    // button, so that call has to come before Install.
    if (!buyButtonObject)
        throw std::runtime_error("the tutorial points at the board's buy button, which the scene lacks");
    Engine::GameObject& buyButton = *buyButtonObject;
    for (TutorialSteps step : {TutorialSteps::GameItemBuy1, TutorialSteps::GameItemBuy2})
        AddHandler<TutorialBuyGameItemStepHandler>(handlers, step)
            .Construct(step, tutorial, panel, cursor, player, buyButton);
    for (TutorialSteps step : {TutorialSteps::LootBoxTap1, TutorialSteps::LootBoxTap2})
        AddHandler<TutorialTapLootBoxStepHandler>(handlers, step)
            .Construct(step, tutorial, panel, cursor, grid);
    AddHandler<TutorialFreeLootBoxDropAndTapStepHandler>(handlers, TutorialSteps::FreeLootBoxDropAndTap1)
        .Construct(TutorialSteps::FreeLootBoxDropAndTap1, tutorial, panel, cursor, grid);
    for (TutorialSteps step : {TutorialSteps::GameItemMerge1, TutorialSteps::GameItemMerge2})
        AddHandler<TutorialGameItemMergeStepHandler>(handlers, step)
            .Construct(step, tutorial, panel, cursor, grid, &player, &buyButton);
    // The steps that close this window point at its inner panel, not at the window's root object.
    Engine::GameObject* mergePanel = ui.newMaxLevel.Object().FindChild("Panel");
    if (!mergePanel)
        throw std::runtime_error("the new-level window has no panel for the tutorial to show");
    for (TutorialSteps step :
         {TutorialSteps::CloseNewGameItemMergedWindow1, TutorialSteps::CloseNewGameItemMergedWindow2})
        AddHandler<TutorialCloseNewGameItemMergedWindowStepHandler>(handlers, step)
            .Construct(step, tutorial, panel, *mergePanel);

    // Of the four slots in braces only the button is filled here. RoomItemSwitch also fills the
    // third with the window its button sits in, and RankingAppear1 the fourth with the event of
    // the tournament window opening.
    AddHandler<TutorialSpeedBoostOpenStepHandler>(handlers, TutorialSteps::SpeedBoostOpen1)
        .Construct(TutorialSteps::SpeedBoostOpen1, tutorial, panel, cursor, mainUi,
                   {&ButtonNamed(scene, "BoostButton"), nullptr, nullptr, nullptr});
    AddHandler<TutorialSpeedBoostBuyStepHandler>(handlers, TutorialSteps::SpeedBoostBuy1)
        .Construct(TutorialSteps::SpeedBoostBuy1, tutorial, panel, cursor, player, mainUi, ui.speedBoost,
                   ButtonNamed(scene, "SpeedBoostGemsButton"));
    AddHandler<TutorialSpeedBoostCloseStepHandler>(handlers, TutorialSteps::SpeedBoostClose1)
        .Construct(TutorialSteps::SpeedBoostClose1, tutorial, panel, cursor, player, ui.speedBoost,
                   ButtonNamed(scene, "SpeedBoostCloseButton"));

    // This step needs more collaborators than the others, so they travel in one struct of
    // pointers. BonusObject comes from Named, which throws if the scene has no such object, so it
    // is not null.
    TutorialTalkingPersonUfoAppearStepHandler::Parts ufo;
    ufo.Player = &player;
    ufo.MainUi = &mainUi;
    ufo.FlyingBonus = &ui.flyingBonus;
    ufo.FlyingBonusWindow = &ui.flyingBonusWindow;
    ufo.BonusObject = &Named(scene, FlyingBonusUfoHandler::ObjectName);
    ufo.TalkingPerson = &overlay.talkingPerson;
    ufo.TermToShow = "TalkingPersonUfoAppear1";
    AddHandler<TutorialTalkingPersonUfoAppearStepHandler>(handlers, TutorialSteps::TalkingPersonUfoAppear1)
        .Construct(TutorialSteps::TalkingPersonUfoAppear1, tutorial, panel, cursor, std::move(ufo));
    AddHandler<TutorialFlyingBonusUfoBuyStepHandler>(handlers, TutorialSteps::UfoWindowFreeButtonTap1)
        .Construct(TutorialSteps::UfoWindowFreeButtonTap1, tutorial, panel, cursor, mainUi,
                   ui.flyingBonusWindow, ButtonNamed(scene, "FlyingBonusAdButton"));

    auto& rooms = AddHandler<TutorialRoomAppear1StepHandler>(handlers, TutorialSteps::RoomAppear1);
    rooms.Construct(TutorialSteps::RoomAppear1, tutorial, panel, cursor, mainUi,
                    {&ButtonNamed(scene, "RoomsButton"), nullptr, nullptr, nullptr});
    // The level is set apart from Construct and uses the constant that TalkingPerson9 waits for in
    // the table above; raising one without the other would separate the narration from its button.
    rooms.SetGameItemLevelRequired(player, TutorialRoomAppear1StepHandler::DefaultGameItemLevelRequired);
    // A handle and not a reference, because the callbacks below run long after Install and must
    // notice when the room screen has been destroyed.
    Engine::Handle<RoomScreenController> roomScreen = ui.rooms.controller.GetHandle<RoomScreenController>();
    AddHandler<TutorialRoomItemSelect1StepHandler>(handlers, TutorialSteps::RoomItemSelect)
        .Construct(TutorialSteps::RoomItemSelect, tutorial, panel, cursor, mainUi, ui.roomItemSelector,
                   [roomScreen]() -> Engine::GameObject*
                   {
                       // The target is looked up when the step asks for it, as the tags can change
                       // after Install. The first tag that exists and is active in the hierarchy
                       // wins: with the first tag hidden and the next two visible, the second is
                       // returned.
                       if (RoomScreenController* controller = roomScreen.Get())
                           for (const auto& tag : controller->PriceTags())
                               if (tag && tag->Object().ActiveInHierarchy())
                                   return &tag->Object();
                       // Reached when the room screen is gone or shows no tag; the step then has
                       // nothing to point at.
                       return nullptr;
                   });
    AddHandler<TutorialTapOnButtonStepHandler>(handlers, TutorialSteps::RoomItemSwitch)
        .Construct(
            TutorialSteps::RoomItemSwitch, tutorial, panel, cursor, mainUi,
            {&ButtonNamed(scene, "RoomItemSelectorNextButton"), nullptr, &ui.roomItemSelector, nullptr});
    AddHandler<TutorialRoomItemBuyStepHandler>(handlers, TutorialSteps::RoomItemBuy)
        .Construct(TutorialSteps::RoomItemBuy, tutorial, panel, cursor, mainUi, player, ui.roomItemSelector,
                   ButtonNamed(scene, "RoomItemSelectorBuyButton"));
    AddHandler<TutorialTapOnButtonStepHandler>(handlers, TutorialSteps::RoomQuestsWindowOpen)
        .Construct(TutorialSteps::RoomQuestsWindowOpen, tutorial, panel, cursor, mainUi,
                   {&ButtonNamed(scene, "RoomQuestsButton"), nullptr, nullptr, nullptr});
    auto& ranking = AddHandler<TutorialRankingAppear1StepHandler>(handlers, TutorialSteps::RankingAppear1);
    ranking.Construct(
        TutorialSteps::RankingAppear1, tutorial, panel, cursor, mainUi,
        {&ButtonNamed(scene, "TournamentButton"), nullptr, nullptr, &ui.tournament.OnWindowOpened});
    // As with the rooms, a level requirement is added after Construct, here with the ranking
    // step's own constant.
    ranking.SetGameItemLevelRequired(player, TutorialRankingAppear1StepHandler::DefaultGameItemLevelRequired);

    // Steps that bring a window of their own wait for the new-level and level-up windows to go.
    Engine::Handle<NewMaxLevelGameItemReachedWindowHandler> newLevel =
        ui.newMaxLevel.GetHandle<NewMaxLevelGameItemReachedWindowHandler>();
    Engine::Handle<LevelUpWindowHandler> levelUp = ui.levelUp.GetHandle<LevelUpWindowHandler>();
    std::vector<TutorialPointingStepHandler*> all;
    // Passing true includes inactive objects, without which the list would miss the handlers
    // AddHandler has just switched off. This has to follow the last AddHandler call, or a pointing
    // handler added later would never learn of the milestone windows.
    handlers.GetComponentsInChildren(all, true);
    // The predicate is true while either window is open, so a closed new-level window with an open
    // level-up window still holds the step back. A destroyed window counts as closed because its
    // handle is tested first.
    for (TutorialPointingStepHandler* handler : all)
        handler->SetMilestoneWindows(
            [newLevel, levelUp]
            { return (newLevel && newLevel->IsOpen()) || (levelUp && levelUp->IsOpen()); },
            &ui.levelUp.OnWindowClosed);

    // The factory uses TryResolve, so the report is also created when the container yields no
    // AnalyticsManager and is then given a null pointer. The binding must stand before the Resolve
    // of the report a few lines below.
    container.BindSingle<AnalyticsTutorialProgressReport>(
        [](DiContainer& c)
        { return std::make_unique<AnalyticsTutorialProgressReport>(c.TryResolve<AnalyticsManager>()); });
    TutorialManager::Services services;
    Engine::Handle<GameManager> manager = gameManager.GetHandle<GameManager>();
    // Reports false once the GameManager is destroyed, so the sequencer never takes a missing game
    // for a loaded one.
    services.IsGameLoaded = [manager] { return manager && manager->IsGameLoaded(); };
    services.Routines = &container.Resolve<RoutineRunner>();
    services.Report = &container.Resolve<AnalyticsTutorialProgressReport>();
    services.TalkingPersonClosedEvent = &overlay.talkingPerson.OnTalkingPersonClosed;
    services.HandlersParent = &handlers;
    // GetService may return null, in which case FinishOnLoad stays unset. Otherwise the flag is
    // read when the sequencer asks, so a finish command that arrives after Install but before that
    // moment still counts. The context is captured as a raw pointer and must outlive the
    // TutorialManager.
    if (auto* context = runtime.GetService<ProjectContext>())
        services.FinishOnLoad = [context] { return context->FinishedTutorialRequested(); };
    // Comes after the handlers are built and configured, because the services carry their parent
    // object to the sequencer.
    tutorial.Construct(std::move(services));
    overlay.talkingPerson.KeepClearOf(panel, &grid, &mainUi);
    overlay.talkingPerson.KeepClearOfElements(
        [roomScreen]
        {
            // Built afresh on each call, so it follows the tags as they come and go. Unlike the
            // RoomItemSelect target it includes hidden tags, and it is empty when the room screen
            // is gone.
            std::vector<Engine::GameObject*> tags;
            if (RoomScreenController* controller = roomScreen.Get())
                for (const auto& tag : controller->PriceTags())
                    if (tag)
                        tags.push_back(&tag->Object());
            return tags;
        });
    // Both belong to the overlay; binding them is what lets DescribeState find them through the
    // container.
    container.BindInstance(overlay.talkingPerson);
    container.BindInstance(overlay.darkPanel);
}

void TutorialInstaller::RegisterFinishCommand(Engine::Runtime& runtime, ProjectContext& context)
{
    // The lambda holds the context by reference, so the context must live as long as the command
    // can be called.
    runtime.Service<Engine::Automation>().RegisterCommand(
        FinishCommand,
        [&context](const nlohmann::json&) -> std::optional<std::string>
        {
            // The request is recorded before the scene is looked at. With no scene container or no
            // tutorial yet, the flag alone remains and FinishOnLoad picks it up; with a running
            // tutorial the call below finishes it at once.
            context.RequestFinishedTutorial();
            if (DiContainer* scene = context.SceneContainer())
                if (auto* tutorial = scene->TryResolve<TutorialManager>())
                    tutorial->FinishWholeTutorial();
            return std::nullopt;
        });
}

void TutorialInstaller::DescribeState(DiContainer& scene, nlohmann::json& state)
{
    auto* manager = scene.TryResolve<GameManager>();
    auto* tutorial = scene.HasBinding<TutorialManager>() ? scene.TryResolve<TutorialManager>() : nullptr;
    // Until the game is loaded no key is written at all, so a script can tell "not ready" (key
    // absent) from "no step running" (key null).
    if (!manager || !manager->IsGameLoaded() || !tutorial)
        return;
    // Finished tutorials and an unknown current step both read as null; otherwise the value is the
    // step's name.
    if (tutorial->AllTutorialsFinished() || tutorial->CurrentStep() == TutorialSteps::Unknown)
        state["tutorialStep"] = nullptr;
    else
        state["tutorialStep"] = std::string(TutorialStepName(tutorial->CurrentStep()).value_or("Unknown"));
    // Three outcomes: no key without a narrator, null while the narrator is hidden, and the
    // current term while it speaks.
    if (auto* narrator = scene.TryResolve<TalkingPersonHandler>())
        state["narrator"] =
            narrator->IsShown() ? nlohmann::json(narrator->CurrentTerm()) : nlohmann::json(nullptr);
    // A plain boolean: true while the dark panel is shown.
    if (auto* panel = scene.TryResolve<TutorialDarkPanelHandler>())
        state["tutorialFocus"] = panel->IsShown();
}

} // namespace ZembraClicker
