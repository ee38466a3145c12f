#include "meta/FlyingBonusSchedule.h"

namespace ZembraClicker
{

FlyingBonusSchedule::FlyingBonusSchedule(const Engine::Clock& clock)
    : _clock(clock), _lastActiveTime(clock.UtcNow()), _timeWhenBonusDisappear(clock.UtcNow())
{
}

FlyingBonusSchedule::Step FlyingBonusSchedule::Update(bool tutorialShownIt)
{
    const Engine::DateTimeOffset now = _clock.UtcNow();
    // A clock set back shortens nothing it should and stretches nothing either: the wait starts
    // again from now, and a bonus in the air never stays longer than its 20 seconds.
    if (now < _lastActiveTime)
        _lastActiveTime = now;
    if (_isActive && _timeWhenBonusDisappear != Engine::DateTimeOffset::MaxValue() &&
        _timeWhenBonusDisappear.SecondsSince(now) > SecondsBonusClickable)
        _timeWhenBonusDisappear = now.AddSeconds(SecondsBonusClickable);
    if (_isActive)
    {
        if (now > _timeWhenBonusDisappear)
        {
            _isActive = false;
            _lastActiveTime = now;
            return Step::Disappear;
        }
        return Step::None;
    }
    if (tutorialShownIt && now.SecondsSince(_lastActiveTime) > SecondsToSpawn)
    {
        _isActive = true;
        _timeWhenBonusDisappear = now.AddSeconds(SecondsBonusClickable);
        return Step::Appear;
    }
    return Step::None;
}

void FlyingBonusSchedule::Tapped()
{
    _isActive = false;
    ResetSpawnTimer();
}

void FlyingBonusSchedule::ShowForTutorial()
{
    _isActive = true;
    _timeWhenBonusDisappear = Engine::DateTimeOffset::MaxValue();
}

void FlyingBonusSchedule::ShowNow()
{
    _isActive = true;
    _timeWhenBonusDisappear = _clock.UtcNow().AddSeconds(SecondsBonusClickable);
}

void FlyingBonusSchedule::ResetSpawnTimer()
{
    _lastActiveTime = _clock.UtcNow();
}

} // namespace ZembraClicker
