#pragma once
// Free gems for videos, on the ladder of HardCurrencyAdLadder: the window shows the next step's
// gems and the ladder's bar; once all seven are paid the button rests with its countdown.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "meta/HardCurrencyAdLadder.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <memory>
#include <vector>

namespace ZembraClicker
{

class AdsManager;
class InfoMessageWindowHandler;
class PlayerInfoController;

class HardCurrencyForAdsWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "HardCurrencyForAdsWindowHandler";
    static constexpr const char* AdRewardName = "hard_for_ads";

    struct Widgets
    {
        Engine::Text* currentRewardText = nullptr;
        Engine::Text* buttonTimerText = nullptr;
        Engine::GameObject* buttonDefaultText = nullptr;
        Engine::Button* buttonAds = nullptr;
        Engine::Image* progressBarImage = nullptr;
    };

    // Builds the window closed under the popup parent, its buttons wired to it.
    static HardCurrencyForAdsWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // ads and info may be null (then the button only says there is no video).
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, PlayerInfoController& player,
                   AdsManager* adsManager, InfoMessageWindowHandler* info, const Engine::Clock& clock);
    void Init(const Widgets& widgets);

    void OpenWindow() override;
    void GiveHardCurrencyForAds();
    std::string_view WindowTypeName() const override { return TypeName; }
    const HardCurrencyAdLadder* Ladder() const { return _ladder.get(); }

protected:
    void Update(float dt) override;
    std::string NotOpenedError() const override;

private:
    void UpdateDisplay();

    PlayerInfoController* _player = nullptr;
    AdsManager* _adsManager = nullptr;
    InfoMessageWindowHandler* _info = nullptr;
    std::unique_ptr<HardCurrencyAdLadder> _ladder;
    Engine::Handle<Engine::Text> _currentRewardText;
    Engine::Handle<Engine::Text> _buttonTimerText;
    Engine::Handle<Engine::GameObject> _buttonDefaultText;
    Engine::Handle<Engine::Button> _buttonAds;
    Engine::Handle<Engine::Image> _progressBarImage;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
