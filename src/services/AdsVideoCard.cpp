#include "services/AdsVideoCard.h"

#include "engine/content/Localization.h"
#include "engine/platform/LocalRewardedAdNetwork.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"

#include <cmath>
#include <string_view>

namespace ZembraClicker
{

namespace
{
// By the start of the reward name; the longer of two names sharing a start comes first.
constexpr struct
{
    std::string_view prefix;
    std::string_view term;
} RewardTerms[] = {
    {"game_item_upgrade", "AdCard_RewardCopies"}, {"game_item", "AdCard_RewardCreature"},
    {"hard_for_ads", "AdCard_RewardGems"},        {"SpeedBoost", "AdCard_RewardSpeedBoost"},
    {"lucky_spin", "AdCard_RewardSpin"},          {"flying_bonus", "AdCard_RewardFlyingBonus"},
    {"platformSkin", "AdCard_RewardSkin"},
};
constexpr std::string_view AnyRewardTerm = "AdCard_RewardAny";
} // namespace

std::string AdsVideoCard::RewardTerm(const std::string& rewardName)
{
    // The first match wins, so "game_item_upgrade" must stay above "game_item", which would
    // otherwise claim its names. A name shorter than a prefix simply fails to match.
    for (const auto& entry : RewardTerms)
        if (std::string_view(rewardName).substr(0, entry.prefix.size()) == entry.prefix)
            return std::string(entry.term);
    return std::string(AnyRewardTerm);
}

void AdsVideoCard::Init(Engine::Text& countdownText, Engine::Text& rewardText, Engine::Button& closeButton)
{
    _countdownText = countdownText.GetHandle<Engine::Text>();
    _rewardText = rewardText.GetHandle<Engine::Text>();
    _closeClicked = Engine::Subscription(closeButton.onClick, [this] { Close(); });
}

void AdsVideoCard::InstallAsPresenter(Engine::LocalRewardedAdNetwork& network)
{
    // The presenter holds a handle, so a request arriving after the card is destroyed is answered
    // with Failed instead of reaching a dead object.
    Engine::Handle<AdsVideoCard> self = GetHandle<AdsVideoCard>();
    Engine::LocalRewardedAdNetwork* source = &network;
    network.SetPresenter(
        [self, source](const std::string& rewardName, std::function<void(Engine::RewardedAdResult)> done)
        {
            if (auto* card = self.Get())
                card->Present(rewardName, source->ScriptedOutcome(), std::move(done));
            else if (done)
                done(Engine::RewardedAdResult::Failed);
        });
}

void AdsVideoCard::Present(const std::string& rewardName, std::optional<Engine::RewardedAdResult> scripted,
                           Done done)
{
    // A video still showing is ended as Skipped first, so its caller gets an answer before its
    // callback is replaced.
    if (_done)
        Finish(Engine::RewardedAdResult::Skipped);
    _done = std::move(done);
    _scripted = scripted;
    _remaining = CardSeconds;
    if (auto* text = _rewardText.Get())
    {
        const std::string term = RewardTerm(rewardName);
        const auto* localization = GetRuntime().GetService<Engine::Localization>();
        text->SetText(localization ? localization->Get(term) : term);
    }
    RefreshCountdown();
    Object().SetAsLastSibling();
    Object().SetActive(true);
}

void AdsVideoCard::Close()
{
    if (_done)
        Finish(Engine::RewardedAdResult::Skipped);
}

void AdsVideoCard::Update(float dt)
{
    if (!_done)
        return;
    _remaining -= dt;
    RefreshCountdown();
    if (_remaining <= 0.0f)
        Finish(_scripted.value_or(Engine::RewardedAdResult::Finished));
}

void AdsVideoCard::RefreshCountdown()
{
    // Rounds up, so 3.2 seconds left reads "4"; an overshoot below zero reads "0".
    if (auto* text = _countdownText.Get())
        text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(_remaining, 0.0f)))));
}

void AdsVideoCard::Finish(Engine::RewardedAdResult result)
{
    // The callback is taken out and the card hidden before the call, so a callback that presents
    // another video neither loses its state nor has its card hidden.
    Done done = std::move(_done);
    _done = nullptr;
    _scripted.reset();
    Object().SetActive(false);
    if (done)
        done(result);
}

} // namespace ZembraClicker
