#pragma once
// The offer made instead of a plain delivery when a creature far below the player's best is
// bought: several copies for a video or 3 gems. Closing it without taking the offer delivers the
// one bought creature, so each opening settles exactly one of the two, once.
#include "engine/base/Handle.h"
#include "ui/GameWindow.h"
#include "ui/ItemArtSource.h"
#include "ui/UiBuilder.h"

#include <functional>

namespace Engine
{
class LocalizedText;
class SkeletonGraphic;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class AdsManager;
class ConfigsManager;
class InfoMessageWindowHandler;
class PlayerInfoController;

class FreeGameItemUpgradeWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "FreeGameItemUpgradeWindowHandler";
    static constexpr int HardCurrencyPrice = 3;
    // Early closes are ignored, so a tap meant for the buy button cannot throw the offer away.
    static constexpr double MinimumOpenSeconds = 1.4;
    static constexpr const char* RewardName = "game_item_upgrade";

    using SuccessCallback = std::function<void(int level, int count)>;
    using FailedCallback = std::function<void(int level)>;

    static FreeGameItemUpgradeWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, ConfigsManager& configsManager,
                   PlayerInfoController& playerInfoController, AdsManager* adsManager,
                   InfoMessageWindowHandler* infoMessageWindowHandler, ItemArtSource art);

    void OpenWidow(int gameItemLevelBought, int countToGive, SuccessCallback upgradeSuccessCallback,
                   FailedCallback upgradeFailedCallback);
    void BuyUpgradeForAds();
    void BuyUpgradeForHardCurrency();
    void CloseWindow() override;
    std::string_view WindowTypeName() const override { return TypeName; }

    bool RewardHasBeenGiven() const { return _rewardHasBeenGiven; }

private:
    void GiveUpgrade(int level, int count);

    ConfigsManager* _configsManager = nullptr;
    PlayerInfoController* _player = nullptr;
    AdsManager* _adsManager = nullptr;
    InfoMessageWindowHandler* _infoMessageWindowHandler = nullptr;
    ItemArtSource _art;

    Engine::Handle<Engine::LocalizedText> DescriptionLocalizedParam;
    Engine::Handle<Engine::Text> ResultNameText;
    Engine::Handle<Engine::LocalizedText> ResultLevelLocalizedParam;
    Engine::Handle<Engine::Text> CountText;
    Engine::Handle<Engine::SkeletonGraphic> SkeletonGraphicResult;
    std::vector<Engine::Subscription> _clicks;

    int _gameItemLevelBought = 3;
    int _countToGive = 1;
    bool _rewardHasBeenGiven = false;
    double _timeOpened = 0.0;
    // Each opening's number: a video answered after a later opening must not settle that one.
    unsigned _opening = 0;
    SuccessCallback _upgradeSuccessCallback;
    FailedCallback _upgradeFailedCallback;
};

} // namespace ZembraClicker
