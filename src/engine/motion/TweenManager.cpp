/*
 * Keeps the list of running tweens and advances it once per AfterUpdate event. Killing only marks
 * a tween; the sweep at the end of Update drops it from the list, so callbacks can kill tweens in
 * the middle of the walk. The kill methods share KillWhere, which searches both the main list and
 * the tweens waiting in _added.
 */
#include "engine/motion/TweenManager.h"

#include "engine/base/TimeScale.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace Engine
{

TweenManager::TweenManager(Runtime& runtime)
    : _runtime(runtime), _afterUpdate(runtime.AfterUpdate, [this](float dt) { Update(dt); })
{
}

TweenManager::~TweenManager()
{
    // Nothing is called back at shutdown.
    for (auto& tween : _tweens)
        tween->KillSilently();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween)
{
    // The walk in Update rereads the list's size, so a tween appended directly would be advanced
    // in the same pass by a frame that began before it existed.
    if (_updating)
        _added.push_back(std::move(tween));
    else
        _tweens.push_back(std::move(tween));
}

void TweenManager::Update(float dt)
{
    const TimeScale& scale = _runtime.Service<TimeScale>();
    _updating = true;
    // Nothing changes the list while it is walked (new tweens wait in _added, killed ones are
    // only marked), and it holds every tween alive, so it needs no copy each frame.
    for (std::size_t i = 0; i < _tweens.size(); ++i)
        if (TweenCore& tween = *_tweens[i]; !tween.IsNested())
            tween.Advance(scale.Scaled(dt, tween.ignoreTimeScale));
    _updating = false;
    // Nested tweens leave too, since their sequence owns and moves them from then on.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive() || tween->IsNested(); });
    // Tweens killed or nested while waiting are moved over as well; the next pass does not advance
    // them and its sweep removes them.
    for (auto& tween : _added)
        _tweens.push_back(std::move(tween));
    _added.clear();
}

int TweenManager::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete)
{
    // Matches are collected before any is killed: callbacks run by Kill may add tweens, which
    // could reallocate a list being iterated.
    std::vector<std::shared_ptr<TweenCore>> matches;
    for (auto* list : {&_tweens, &_added})
        for (auto& tween : *list)
            if (tween->IsActive() && !tween->IsNested() && match(*tween))
                matches.push_back(tween);
    for (auto& tween : matches)
        tween->Kill(complete);
    // Counts the matches, including one that an earlier match's callback killed first.
    return static_cast<int>(matches.size());
}

int TweenManager::KillTweensOf(const void* target, bool complete)
{
    // Tweens without a target have a null key, so a null argument would otherwise match all of
    // them.
    if (!target)
        return 0;
    // The key is a bare address that a new object may reuse, so tweens whose own target is gone
    // are left out.
    return KillWhere([target](const TweenCore& tween)
                     { return tween.TargetKey() == target && tween.TargetAlive(); },
                     complete);
}

int TweenManager::KillTweensOf(const GameObject& target, bool complete)
{
    return KillTweensOf(static_cast<const void*>(&target), complete);
}

int TweenManager::KillById(const std::string& id, bool complete)
{
    // Tweens that were given no id hold an empty one and would all match.
    if (id.empty())
        return 0;
    return KillWhere([&id](const TweenCore& tween) { return tween.id == id; }, complete);
}

int TweenManager::KillAll(bool complete)
{
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenManager::ActiveCount() const
{
    int count = 0;
    for (auto* list : {&_tweens, &_added})
        for (auto& tween : *list)
            if (tween->IsActive() && !tween->IsNested())
                ++count;
    return count;
}

} // namespace Engine
