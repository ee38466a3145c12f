#pragma once
// Flies sprites from one point to another, one or a few at a time, as its description says:
// coins to the money counter, gems to the gem counter, stars bursting out of a point. Particles
// are UI images under the emitter's object, drawn like any other image; a landed particle is
// hidden and kept for the next emission while the emitter still emits, so a run of emissions
// creates each image once, and the emitter never holds more than the description's maximum. When
// the emitter has stopped emitting and its last particle has landed, the kept ones are destroyed.
// Positions are world positions of the canvas the emitter draws on.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/motion/EmitterDescription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <random>
#include <vector>

namespace Engine
{

class GameObject;
class Image;

class SpriteEmitter : public Component
{
public:
    void SetDescription(EmitterDescription description);
    const EmitterDescription& Description() const { return _description; }
    // The sprite every particle shows from its next emission on (a world switch re-skins it).
    void SetParticleSprite(Sprite sprite);
    const Sprite& ParticleSprite() const { return _sprite; }
    // Fixed per emitter, so a scripted session flies the same paths every run.
    void SetSeed(unsigned seed) { _random.seed(seed); }

    // Refused (an error) while an animation runs.
    void StartAnimation(Vec2 start, Vec2 end);
    // Live particles head for the new end from the next frame on.
    void UpdateEndPosition(Vec2 end) { _end = end; }
    // Emits nothing more; the animation ends when the last live particle lands.
    void StopEmittingAndDestroyAfterLastParticleIsFinished() { _emissionAllowed = false; }

    bool IsAnimationActive() const { return _active; }
    bool IsEmissionAllowed() const { return _emissionAllowed; }
    int LiveParticles() const { return static_cast<int>(_live.size()); }
    int CachedParticles() const { return static_cast<int>(_cache.size()); }
    // Particle objects made so far (each made once and reused while the animation lasts).
    int ParticlesCreated() const { return _created; }

    Event<> OnAnimationStarted;
    Event<> OnAnimationFinished;
    Event<> OnSingleEmitStarted;
    Event<> OnSingleEmitFinished;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    struct Particle
    {
        Handle<GameObject> object;
        float timeActive = 0.0f;
        std::size_t curveX = 0;
        std::size_t curveY = 0;
        Vec2 direction;
    };

    void Emit();
    bool Move(Particle& particle, float dt);
    void Land(Particle& particle);
    void Finish();

    EmitterDescription _description;
    Sprite _sprite;
    std::mt19937 _random{20240611u};
    Vec2 _start;
    Vec2 _end;
    float _elapsed = 0.0f;
    float _sinceEmission = 0.0f;
    bool _emittedOnce = false;
    bool _active = false;
    bool _emissionAllowed = false;
    int _created = 0;
    std::vector<Particle> _live;
    std::vector<Handle<GameObject>> _cache;
};

} // namespace Engine
