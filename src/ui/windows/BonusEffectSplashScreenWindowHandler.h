#pragma once
// The short full-screen reward banner: bands, stripes and a front ribbon sweep in from both sides,
// hold for a moment and sweep out again, with small items streaking across behind them; the icon,
// the stripes' colouring and the caption tell which reward it celebrates. It takes no touches.
// A reward paid while the outcome is still being revealed (the wheel turning) holds the banner
// back until the reveal ends.
#include "economy/BonusSplashRewardType.h"
#include "engine/base/Handle.h"
#include "engine/motion/Sequence.h"
#include "engine/scene/Component.h"
#include "ui/UiBuilder.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{
class LocalizedText;
}

namespace ZembraClicker
{

class BonusEffectSplashScreenWindowHandler : public Engine::Component
{
public:
    static constexpr std::string_view TypeName = "BonusEffectSplashScreenWindowHandler";
    static constexpr float OutsideXcoordinate = 1500.0f;
    static constexpr float DefaultLittleFlyingItemsSpeed = 5000.0f;
    static constexpr float TotalSeconds = 2.2f;

    struct Parts
    {
        // Back1..Back3, Stripe1, Stripe2, Front1.
        std::array<Engine::GameObject*, 6> movers{};
        // Back4..Back8.
        std::array<Engine::GameObject*, 5> flyingItems{};
        Engine::GameObject* iconCoin = nullptr;
        Engine::GameObject* iconLootBox = nullptr;
        Engine::GameObject* iconFlySpeed = nullptr;
        Engine::GameObject* iconHardCurrency = nullptr;
        std::vector<Engine::GameObject*> stripeType1;
        std::vector<Engine::GameObject*> stripeType2;
        Engine::LocalizedText* mainLabelLocalize = nullptr;
    };

    // Builds the banner hidden under the parent (above the windows).
    static BonusEffectSplashScreenWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& parent);
    void Init(const Parts& parts);

    void Show(BonusSplashRewardType rewardType);
    // The banner again with the last type.
    void TestShow() { Show(_currentRewardType); }
    // While held, Show only remembers the latest type; Release shows it.
    void Hold();
    void Release();

    bool IsShowing() const;
    BonusSplashRewardType CurrentRewardType() const { return _currentRewardType; }
    // "Earnings", "LootBox", "FlySpeed", "SoftCurrency", "HardCurrency"; Unknown for anything else.
    static BonusSplashRewardType ParseRewardType(std::string_view name);
    static std::string_view RewardTypeName(BonusSplashRewardType type);
    // A small item's x after it moved: below -1500 it comes round to 1500 or more.
    static float WrapFlyingItemX(float x);

    float LittleFlyingItemsSpeed = DefaultLittleFlyingItemsSpeed;

protected:
    void Update(float dt) override;

private:
    void SetVisuals(BonusSplashRewardType rewardType);
    void BuildAnimation();

    std::array<Engine::Handle<Engine::GameObject>, 6> _movers;
    std::array<float, 6> _defaultX{};
    std::array<Engine::Handle<Engine::GameObject>, 5> _flyingItems;
    std::array<Engine::Handle<Engine::GameObject>, 4> _icons;
    std::vector<Engine::Handle<Engine::GameObject>> _stripeType1;
    std::vector<Engine::Handle<Engine::GameObject>> _stripeType2;
    Engine::LocalizedText* _mainLabelLocalize = nullptr;
    Engine::Sequence _tweenSequence;
    bool _built = false;
    BonusSplashRewardType _currentRewardType = BonusSplashRewardType::Unknown;
    int _holds = 0;
    std::optional<BonusSplashRewardType> _heldType;
};

} // namespace ZembraClicker
