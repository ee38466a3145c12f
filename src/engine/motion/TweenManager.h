#pragma once
// Runs every tween of a runtime: each frame, after the components' updates, it advances the
// tweens that play on their own (sequence children are moved by their sequence) and forgets
// the killed ones. Tweens created during that pass start at the next frame's pass.
#include "engine/base/EngineService.h"
#include "engine/base/Event.h"
#include "engine/motion/TweenCore.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Runtime;
class GameObject;

class TweenManager : public EngineService
{
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Runtime& GetRuntime() const { return _runtime; }

    // Takes a new tween (Tweens:: calls this).
    void Add(std::shared_ptr<TweenCore> tween);
    // Advances every playing top-level tween; dt is the frame time before the time scale.
    void Update(float dt);

    // Kills the top-level tweens bound to the target; returns how many.
    int KillTweensOf(const void* target, bool complete = false);
    int KillTweensOf(const GameObject& target, bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    int KillAll(bool complete = false);
    // Top-level tweens not yet killed.
    int ActiveCount() const;

private:
    int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete);

    Runtime& _runtime;
    std::vector<std::shared_ptr<TweenCore>> _tweens;
    std::vector<std::shared_ptr<TweenCore>> _added;
    Subscription _afterUpdate;
    bool _updating = false;
};

} // namespace Engine
