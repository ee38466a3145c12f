#pragma once
// When the shop may next offer a free item for an ad, and when a purchase may next be followed by
// the offer of several copies. After each offer the next waits a few random minutes, so the
// offers do not come in a predictable rhythm; the seed is fixed so scripted sessions repeat.
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"

#include <random>

namespace ZembraClicker
{

class ItemOfferSchedule
{
public:
    ItemOfferSchedule(const Engine::Clock& clock, unsigned randomSeed) : _clock(clock), _random(randomSeed) {}

    Engine::DateTimeOffset FreeItemForAdsTime() const { return _freeItemForAdsTime; }
    Engine::DateTimeOffset UpgradeOfferTime() const { return _upgradeOfferTime; }
    bool IsFreeItemForAdsDue() const { return _clock.UtcNow() >= _freeItemForAdsTime; }
    bool IsUpgradeOfferDue() const { return _clock.UtcNow() >= _upgradeOfferTime; }
    void PostponeFreeItemForAds() { _freeItemForAdsTime = RandomDelayFromNow(); }
    void PostponeUpgradeOffer() { _upgradeOfferTime = RandomDelayFromNow(); }

    void Restore(const Engine::DateTimeOffset& freeItemForAdsTime,
                 const Engine::DateTimeOffset& upgradeOfferTime);

private:
    Engine::DateTimeOffset RandomDelayFromNow();

    const Engine::Clock& _clock;
    std::mt19937 _random;
    Engine::DateTimeOffset _freeItemForAdsTime = Engine::DateTimeOffset::MinValue();
    Engine::DateTimeOffset _upgradeOfferTime = Engine::DateTimeOffset::MinValue();
};

} // namespace ZembraClicker
