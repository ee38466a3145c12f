#include "economy/ItemOfferSchedule.h"

namespace ZembraClicker
{

namespace
{

constexpr int MinDelaySeconds = 180;
constexpr int MaxDelaySeconds = 299;

} // namespace

void ItemOfferSchedule::Restore(const Engine::DateTimeOffset& freeItemForAdsTime,
                                const Engine::DateTimeOffset& upgradeOfferTime)
{
    _freeItemForAdsTime = freeItemForAdsTime;
    _upgradeOfferTime = upgradeOfferTime;
}

Engine::DateTimeOffset ItemOfferSchedule::RandomDelayFromNow()
{
    std::uniform_int_distribution<int> seconds(MinDelaySeconds, MaxDelaySeconds);
    return _clock.UtcNow().AddSeconds(seconds(_random));
}

} // namespace ZembraClicker
