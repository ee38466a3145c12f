#pragma once
// The main screen's big buy button: it offers an item a few levels below the player's highest
// level, shows that creature, its level and its current price, and greys out (picture tinted
// and frozen) while the player cannot afford it. A press buys through the player state.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/content/LocalizedText.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Text.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "foundation/DisplayOptions.h"

#include <functional>
#include <memory>

namespace ZembraClicker
{

class PlayerInfoController;

class MainScreenBuyGameItemButtonHandler : public Engine::Component
{
public:
    static constexpr float FadeSeconds = 0.15f;
    static constexpr float FadeShare = 0.6f;

    Engine::Handle<Engine::LocalizedText> LevelTextLocalization;
    Engine::Handle<Engine::Text> PriceText;
    Engine::Handle<Engine::SkeletonAnimation> ItemSkeletonView;
    Engine::Handle<Engine::Button> ThisButton;
    Engine::Handle<Engine::GameObject> ThisButtonFake;
    Engine::Color FadeoutColor{0.0f, 0.0f, 0.0f, 1.0f};

    // The skeleton of an item level (with the atlas it draws from), and whether the game is loaded.
    struct ItemArt
    {
        std::shared_ptr<const Engine::SkeletonData> Skeleton;
        std::shared_ptr<const Engine::SpriteAtlas> Atlas;
    };
    using ArtLookup = std::function<ItemArt(int level)>;
    // display writes the price in the player's notation (letters without it).
    void Construct(PlayerInfoController& player, ArtLookup art, std::function<bool()> isGameLoaded,
                   DisplayOptions* display = nullptr);

    static int GetCurrentGameItemLevel(int maxGameItemLevelReached);
    void BuyGameItem();
    int CurrentGameItemLevel() const { return _currentGameItemLevel; }
    bool IsInited() const { return _isInited; }
    bool IsAffordableShown() const { return _affordableShown; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitForGame();
    void UpdateItem();
    std::string PriceTextOf(const BigInt& price) const;
    void UpdatePrice();
    void CheckIfCanBuyCurrentGameItem();
    void FadePicture(Engine::Color to);

    PlayerInfoController* _player = nullptr;
    ArtLookup _art;
    std::function<bool()> _isGameLoaded;
    int _currentGameItemLevel = 1;
    bool _isInited = false;
    bool _affordableShown = true;
    Engine::Tween _fade;
    Engine::Subscription _discount;
    Engine::Subscription _price;
    Engine::Subscription _maxLevel;
    Engine::Subscription _money;
    Engine::Subscription _displayChanged;
    DisplayOptions* _display = nullptr;
    Engine::Subscription _click;
};

} // namespace ZembraClicker
