#pragma once
// The time-warp window: three jumps in time (4, 24 and 48 hours) bought for gems, each paying at
// once the money those hours of the board's income would bring.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <array>
#include <vector>

namespace ZembraClicker
{

class PlayerInfoController;

class TimewarpBoostWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "TimewarpBoostWindowHandler";
    struct Warp
    {
        float Hours;
        int HardCurrencyPrice;
        const char* Reason;
        const char* Term;
    };
    static constexpr std::array<Warp, 3> Warps = {Warp{4.0f, 45, "time_warp_1", "TimeWarpsWindow_Hours4"},
                                                  Warp{24.0f, 225, "time_warp_2", "TimeWarpsWindow_Hours24"},
                                                  Warp{48.0f, 400, "time_warp_3", "TimeWarpsWindow_Hours48"}};

    static TimewarpBoostWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, PlayerInfoController& player);

    void OpenWindow() override;
    std::string_view WindowTypeName() const override { return TypeName; }
    // warp: 1, 2 or 3. Returns whether it was bought.
    bool BuyTimeWarpForHardCurrency(int warp);

protected:
    void OnOpening() override;
    std::string NotOpenedError() const override
    {
        return "Trying to close window TimewarpBoostWindowHandler, but it is not opened.";
    }

private:
    PlayerInfoController* _player = nullptr;
    std::array<Engine::Handle<Engine::Text>, 3> MoneyText;
    std::array<Engine::Handle<Engine::GameObject>, 3> CoinIcon;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
