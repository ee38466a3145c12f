#pragma once
// Welcomes a player back after a long absence with what the board earned meanwhile. That money
// is already paid when the window opens; the window shows it and offers to double it for a
// video or triple it for 5 gems, which pays only the extra. Closing pays nothing more. Another
// absence reported while the window is up adds to the amount shown.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/motion/Routine.h"
#include "foundation/BigInt.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <array>
#include <vector>

namespace Engine
{
class Text;
}

namespace ZembraClicker
{

class AdsManager;
class InfoMessageWindowHandler;
class PlayerInfoController;
class RoutineRunner;

class OfflineEarningsWindow : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "OfflineEarningsWindow";
    static constexpr int HardCurrencyEarningsBoostPrice = 5;
    static constexpr float AdsMultiplier = 2.0f;
    static constexpr float HardCurrencyMultiplier = 3.0f;
    static constexpr int AdWaitSeconds = 3;
    static constexpr float PopInSeconds = 0.7f;
    static constexpr const char* BoostSource = "offline_earnings_boost";

    // Builds the window closed under the popup parent, its buttons wired to it.
    static OfflineEarningsWindow& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // ads and info may be null (no ad offer then works).
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                   PlayerInfoController& playerInfoController, AdsManager* adsManager,
                   InfoMessageWindowHandler* infoMessageWindowHandler, RoutineRunner& routineRunner);
    void Init(Engine::Text& offlineEarningsText, const std::array<Engine::GameObject*, 7>& objects,
              Engine::GameObject& bonusObjects, Engine::GameObject& coinFlySource);

    // Shows the amount (added to one still shown), opening as soon as a video is ready or after
    // at most three seconds.
    void OpenWindowPrecalculated(const BigInt& amount);
    void BuyOfflineEarningsBoostForAds();
    void BuyOfflineEarningsBoostForHardCurrency();
    void CloseWindow() override;
    std::string_view WindowTypeName() const override { return TypeName; }

    const BigInt& CurrentMoneyToAdd() const { return _currentMoneyToAdd; }
    bool IsWaitingToOpen() const { return _waitingToOpen; }

protected:
    void OnOpened() override;

private:
    static Engine::Routine OpenWhenAdReady(Engine::Handle<OfflineEarningsWindow> self);
    void SetAmount(const BigInt& amount);
    // Pays the extra of the boost over the amount shown and closes.
    void ApplyBoost(const BigInt& paidAmount, float multiplier);

    PlayerInfoController* _player = nullptr;
    AdsManager* _adsManager = nullptr;
    InfoMessageWindowHandler* _infoMessageWindowHandler = nullptr;
    Engine::Handle<RoutineRunner> _routineRunner;
    Engine::Handle<Engine::Text> OfflineEarningsText;
    std::array<Engine::Handle<Engine::GameObject>, 7> _objects;
    std::array<Engine::Vec3, 7> _objectScales{};
    Engine::Handle<Engine::GameObject> BonusObjects;
    Engine::Handle<Engine::GameObject> CoinFlySource;
    BigInt _currentMoneyToAdd;
    bool _waitingToOpen = false;
    // The amount shown has had its boost; another boost on it would pay twice.
    bool _boosted = false;
    Engine::Subscription _windowShow;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
