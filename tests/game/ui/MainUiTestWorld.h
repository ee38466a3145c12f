#pragma once
// The economy's small world with an engine runtime around it: the player state runs on the
// runtime's clock, and a main screen with its popup parent, grey background and warning banner
// is built in code, so windows can be opened, closed and stepped frame by frame.
#include "../economy/EconomyTestWorld.h"
#include "engine/content/LocalizedText.h"
#include "engine/platform/IRewardedAdNetwork.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Text.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "foundation/RoutineRunner.h"
#include "ui/GameWindow.h"
#include "ui/MainScreenTimersHandler.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/WarningPopupHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace ZembraClicker::Testing
{

// A plain popup of its own name.
class NamedWindow final : public GameWindow
{
public:
    std::string Name = "NamedWindow";
    // A window that must not be closed yet answers Escape and Back by staying.
    bool RefusesBack = false;
    int BackRequests = 0;
    std::string_view WindowTypeName() const override { return Name; }
    bool CloseOnBack() override
    {
        ++BackRequests;
        return RefusesBack ? false : GameWindow::CloseOnBack();
    }
};

// An ad network whose availability and outcomes the test decides, raising the events a real
// network raises in the order the test asks for.
class ScriptedAdNetwork final : public Engine::IRewardedAdNetwork
{
public:
    bool Available = true;
    int AvailabilityChecks = 0;
    int Shows = 0;
    std::string AppKey;

    void Initialize(const std::string& appKey) override { AppKey = appKey; }
    bool IsInitialized() const override { return !AppKey.empty(); }
    bool IsVideoAvailable() const override
    {
        ++const_cast<ScriptedAdNetwork*>(this)->AvailabilityChecks;
        return Available;
    }
    void ShowRewardedVideo(const std::string&, std::function<void(Engine::RewardedAdResult)>) override
    {
        ++Shows;
    }
    void SetPaused(bool) override {}

    void RewardThenClose()
    {
        VideoRewarded.Raise("placement");
        VideoClosed.Raise();
    }
};

class MainUiTest : public EconomyTest
{
protected:
    MainUiTest()
    {
        runtime.GetClock().SetUtcNow(clock.UtcNow());
        player.reset();
        player = std::make_unique<PlayerInfoController>(*saves, *configs, *tutorial, runtime.GetClock());
        player->Construct(&board, &banner, &sounds, &windows, &skins, nullptr);
        LoadQuietly();

        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& canvas = runtime.CreateObject("Canvas");
        Engine::RectTransform::Of(canvas);
        canvas.AddComponent<Engine::Canvas>();
        mainUi = &canvas.AddComponent<MainUiCanvasHandler>();
        timers = &canvas.AddComponent<MainScreenTimersHandler>();
        popups = &canvas.CreateChild("PopupWindowsParent");
        Engine::RectTransform::Of(*popups);
        grey = &popups->CreateChild("Grey");
        grey->SetActive(false);
        Engine::GameObject& bannerObject = canvas.CreateChild("Warning");
        auto& text = bannerObject.AddComponent<Engine::Text>();
        auto& localize = bannerObject.AddComponent<Engine::LocalizedText>();
        auto& group = bannerObject.AddComponent<Engine::CanvasGroup>();
        warning = &bannerObject.AddComponent<WarningPopupHandler>();
        warning->Init(text, localize, group);
        bannerObject.SetActive(false);
        routineRunner = &runtime.CreateObject("RoutineRunner").AddComponent<RoutineRunner>();

        MainUiCanvasHandler::Widgets widgets;
        widgets.PopupWindowsParent = popups->GetHandle();
        widgets.GreyBackgroundWhenPopupWindowsAreUp = grey->GetHandle();
        widgets.WarningPopup = warning->GetHandle<WarningPopupHandler>();
        mainUi->SetWidgets(std::move(widgets));
        mainUi->Construct(*player, *timers);
    }

    // A closed window under the popup parent.
    template <typename T = NamedWindow> T& AddWindow(const std::string& name)
    {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& object = popups->CreateChild(name);
        auto& window = object.AddComponent<T>();
        if constexpr (std::is_same_v<T, NamedWindow>)
            window.Name = name;
        window.ConstructWindow(*mainUi, &sounds);
        object.SetActive(false);
        return window;
    }

    void Frames(int count, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i)
            runtime.Step(dt);
    }

    Engine::Runtime runtime;
    MainUiCanvasHandler* mainUi = nullptr;
    MainScreenTimersHandler* timers = nullptr;
    Engine::GameObject* popups = nullptr;
    Engine::GameObject* grey = nullptr;
    WarningPopupHandler* warning = nullptr;
    RoutineRunner* routineRunner = nullptr;
};

} // namespace ZembraClicker::Testing
