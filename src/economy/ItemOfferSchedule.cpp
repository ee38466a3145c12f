/*
 * Holds the times of two offers, which Restore sets together, and draws random moments a few
 * minutes ahead.
 */
#include "economy/ItemOfferSchedule.h"

#include "engine/base/PortableRandom.h"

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
    long long seconds = Engine::PortableRandom::UniformInt(_random, MinDelaySeconds, MaxDelaySeconds);
    // The delay of roughly three to five minutes is added to UTC time, so a time zone or daylight
    // saving change does not shift it.
    return _clock.UtcNow().AddSeconds(double(seconds));
}

} // namespace ZembraClicker
