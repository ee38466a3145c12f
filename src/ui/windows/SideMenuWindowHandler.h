#pragma once
// The menu that slides in from the right edge: settings, daily rewards, free gems, skins, more
// games, the quests, the lucky spin and the free gold. Each entry closes the menu first and then opens
// its window; an entry whose window is not part of this build shows "Coming soon".
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/motion/Tween.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <vector>

namespace ZembraClicker
{

class SideMenuWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "SideMenuWindowHandler";
    static constexpr float SlidingAnimationTime = 0.25f;
    static constexpr float ClosedOffsetX = 550.0f;

    struct Entries
    {
        IGameWindow* Settings = nullptr;
        IGameWindow* HardCurrencyForAds = nullptr;
        IGameWindow* DailyRewards = nullptr;
        IGameWindow* SkinsShop = nullptr;
        IGameWindow* CrossPromo = nullptr;
        IGameWindow* Achievements = nullptr;
        IGameWindow* LuckySpin = nullptr;
        IGameWindow* FreeGold = nullptr;
    };

    // Builds the menu closed under the popup parent, its entries wired to it.
    static SideMenuWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, const Entries& entries);
    // mainWindow: the panel that slides (docked at local x 0).
    void Init(Engine::GameObject& mainWindow);

    void OpenWindow() override;
    void CloseWindow() override;
    std::string_view WindowTypeName() const override { return TypeName; }

    void OpenSettingsWindow() { OpenEntry(_entries.Settings); }
    void OpenHardCurrencyForAdsWindow() { OpenEntry(_entries.HardCurrencyForAds); }
    void OpenDailyRewardsWindow() { OpenEntry(_entries.DailyRewards); }
    void OpenSkinsShopWindow() { OpenEntry(_entries.SkinsShop); }
    void OpenCrossPromoWindow() { OpenEntry(_entries.CrossPromo); }
    void OpenAchievementsWindow() { OpenEntry(_entries.Achievements); }
    void OpenLuckySpinWindow() { OpenEntry(_entries.LuckySpin); }
    void OpenFreeGoldWindow() { OpenEntry(_entries.FreeGold); }

private:
    void OpenEntry(IGameWindow* window);

    Engine::Handle<Engine::GameObject> _mainWindow;
    Engine::Tween _tweenSequence;
    Entries _entries;
    // Between the close request and the end of the slide the menu is shut but still visible.
    bool _closing = false;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
