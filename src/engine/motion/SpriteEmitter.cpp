/*
 * Flies copies of a sprite from a start to an end point, shaped by the curves of the description.
 * StartAnimation only arms the state; each Update then emits when due, moves the live particles
 * and lands those that are through. Landed particles are hidden and cached for reuse while
 * emission is still open. Once the full duration has passed, the remaining ones fly on, and Finish
 * runs when the last has landed.
 */
#include "engine/motion/SpriteEmitter.h"

#include "engine/base/Log.h"
#include "engine/base/PortableRandom.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{

void SpriteEmitter::SetDescription(EmitterDescription description)
{
    _description = std::move(description);
}

void SpriteEmitter::SetParticleSprite(Sprite sprite)
{
    _sprite = std::move(sprite);
}

void SpriteEmitter::StartAnimation(Vec2 start, Vec2 end)
{
    if (_active)
    {
        Log::Error("Sprite Emitter Animation is already active. Can't start a new one.");
        return;
    }
    _start = start;
    _end = end;
    _elapsed = 0.0f;
    _sinceEmission = 0.0f;
    _emittedOnce = false;
    _active = true;
    _emissionAllowed = true;
    OnAnimationStarted.Raise();
}

void SpriteEmitter::Update(float dt)
{
    if (!_active)
        return;
    _elapsed += dt;
    _sinceEmission += dt;
    // The first emission does not wait for the timeout. After that, a timeout of 0.05 at steps of
    // 0.02 emits on the third update, at 0.06.
    if (_emissionAllowed && (!_emittedOnce || _sinceEmission > _description.emissionTimeout))
        Emit();
    for (std::size_t i = 0; i < _live.size();)
    {
        if (Move(_live[i], dt))
        {
            ++i;
            continue;
        }
        // Copied and taken out before Land, which counts the live particles and raises an event.
        // The index stays, as the next particle has moved into its place.
        Particle landed = _live[i];
        _live.erase(_live.begin() + static_cast<std::ptrdiff_t>(i));
        Land(landed);
    }
    if (_elapsed >= _description.fullDuration)
        _emissionAllowed = false;
    if (!_emissionAllowed && _live.empty())
        Finish();
}

void SpriteEmitter::Emit()
{
    _emittedOnce = true;
    _sinceEmission = 0.0f;
    for (int n = 0; n < _description.particlesPerEmission; ++n)
    {
        if (static_cast<int>(_live.size()) >= _description.maxParticles)
            return; // The pool is full: this emission waits for a particle to land.
        Handle<GameObject> object;
        // A cached object may have been destroyed meanwhile; its handle then reads as empty and is
        // dropped.
        while (!_cache.empty() && !object)
        {
            object = _cache.back();
            _cache.pop_back();
        }
        if (!object)
        {
            GameObject& created = Object().CreateChild("Particle");
            RectTransform::Of(created).SetSizeDelta(_description.size);
            created.AddComponent<Image>().SetRaycastTarget(false);
            object = created.GetHandle();
            ++_created;
        }
        Particle particle;
        particle.object = object;
        // Picks one curve of a list at random, and draws no random number when there is no choice.
        const auto pick = [this](std::size_t count)
        {
            return count <= 1 ? std::size_t{0}
                              : static_cast<std::size_t>(PortableRandom::UniformInt(
                                    _random, 0, static_cast<long long>(count) - 1));
        };
        particle.curveX = pick(_description.distortionX.size());
        particle.curveY = pick(_description.distortionY.size());
        const float angle = PortableRandom::UniformFloat(_random, 0.0f, 2.0f * std::numbers::pi_v<float>);
        particle.direction = {std::cos(angle), std::sin(angle)};
        if (auto* image = object->GetComponent<Image>())
            image->SetSprite(_sprite);
        object->SetActive(true);
        // Sets the particle to the start of its flight; a reused one would otherwise still have
        // the place, scale and alpha it ended with.
        Move(particle, 0.0f);
        _live.push_back(particle);
        OnSingleEmitStarted.Raise();
    }
}

// Returns false when the flight is over, either because the object is gone or because the time is
// up. Nothing is written at t = 1, so the last placement shown is from the update before.
bool SpriteEmitter::Move(Particle& particle, float dt)
{
    GameObject* object = particle.object.Get();
    if (!object)
        return false;
    particle.timeActive += dt;
    const float t = std::clamp(particle.timeActive / _description.singleEmitDuration, 0.0f, 1.0f);
    if (t >= 1.0f)
        return false;
    const float f = _description.easing.Evaluate(t);
    const Vec2 p{_start.x + (_end.x - _start.x) * f, _start.y + (_end.y - _start.y) * f};
    const float swerve =
        _description.distortionX.empty()
            ? 1.0f
            : _description.distortionX[particle.curveX].Evaluate(t) * _description.distortionStrengthX;
    const float lift =
        _description.distortionY.empty()
            ? 0.0f
            : _description.distortionY[particle.curveY].Evaluate(t) * _description.distortionStrengthY;
    const float out = _description.spread * _description.spreadCurve.Evaluate(t);
    // The swerve scales only the sideways distance from the start: from x 100 to 300 at halfway,
    // p.x is 200, and a swerve of 1.1 gives 210. Lift and spread are added on top.
    const Vec3 position{_start.x + (p.x - _start.x) * swerve + particle.direction.x * out,
                        p.y + lift + particle.direction.y * out, 0.0f};
    object->SetWorldPosition(position);
    const float scale = _description.scaling.Evaluate(t);
    object->SetLocalScale({scale, scale, 1.0f});
    if (auto* image = object->GetComponent<Image>())
    {
        Color color = image->GetColor();
        color.a = std::clamp(_description.alpha.Evaluate(t), 0.0f, 1.0f);
        image->SetColor(color);
    }
    return true;
}

// Expects the particle to be out of the live list already, so that it is not counted against the
// limit. The finished event is raised even when the object is gone.
void SpriteEmitter::Land(Particle& particle)
{
    if (GameObject* object = particle.object.Get())
    {
        if (_emissionAllowed && static_cast<int>(_cache.size() + _live.size()) < _description.maxParticles)
        {
            object->SetActive(false);
            _cache.push_back(particle.object);
        }
        else
            GetRuntime().Destroy(*object);
    }
    OnSingleEmitFinished.Raise();
}

void SpriteEmitter::Finish()
{
    for (const auto& cached : _cache)
        if (GameObject* object = cached.Get())
            GetRuntime().Destroy(*object);
    _cache.clear();
    _active = false;
    _emissionAllowed = false;
    _elapsed = 0.0f;
    _sinceEmission = 0.0f;
    _created = 0;
    // Raised after the state is reset, so a listener can call StartAnimation right away.
    OnAnimationFinished.Raise();
}

// Lets go of the handles only; no particle is destroyed here and no finished event is raised.
void SpriteEmitter::OnDestroy()
{
    _live.clear();
    _cache.clear();
}

} // namespace Engine
