// The sprite emitter: its paths, its pool of particle images and the bound on it, when an
// animation ends, and its description read from data.
#include "engine/base/Log.h"
#include "engine/motion/SpriteEmitter.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

// Fixture that holds one runtime and three counters. Make connects the counters to the emitter's
// events, so a test compares counts with the emitter's own state after stepping the runtime.
class SpriteEmitterTest : public ::testing::Test
{
protected:
    // Subscribes before the caller can start the animation, so a particle emitted at once is
    // counted too. The handlers add to the fixture's counters, so a second emitter made in the
    // same test would count into the same totals.
    SpriteEmitter& Make(EmitterDescription description)
    {
        auto& emitter = runtime.CreateObject("Emitter").AddComponent<SpriteEmitter>();
        emitter.SetDescription(std::move(description));
        emitter.OnSingleEmitStarted.Subscribe([this] { ++emitted; });
        emitter.OnSingleEmitFinished.Subscribe([this] { ++landed; });
        emitter.OnAnimationFinished.Subscribe([this] { ++finished; });
        return emitter;
    }
    // The first particle the emitter holds, live or not.
    GameObject* FirstParticle(SpriteEmitter& emitter) const
    {
        // Particle images are children of the emitter's object, so the child list shows the pool
        // itself. It is empty until something has been emitted, hence the null result that callers
        // assert against.
        auto children = emitter.Object().Children();
        return children.empty() ? nullptr : children.front();
    }
    // Steps the runtime in fixed frames. The small slack in the loop condition absorbs rounding in
    // the summed time: Run(0.5f, 0.05f) has to be ten steps, and a sum that ended a hair under 0.5
    // would otherwise add an eleventh.
    void Run(float seconds, float dt = 0.02f)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            runtime.Step(dt);
    }

    // Declared before the runtime, so it is constructed first and destroyed last and covers the
    // runtime's whole life.
    LogCapture log;
    Runtime runtime;
    int emitted = 0;
    int landed = 0;
    int finished = 0;
};

// Shared baseline: two seconds of emission, half a second of flight, and a pause of 0.1 s between
// emissions. Tests override single fields; the timings they step through are worked out from these
// numbers.
EmitterDescription Steady()
{
    EmitterDescription d;
    d.fullDuration = 2.0f;
    d.singleEmitDuration = 0.5f;
    d.emissionTimeout = 0.1f;
    return d;
}

TEST_F(SpriteEmitterTest, ReusesLandedParticlesWhileItEmits)
{
    auto& emitter = Make(Steady());
    emitter.StartAnimation({0.0f, 0.0f}, {100.0f, 0.0f});
    // Stays just under the full duration of 2 s, so emission is still running and no finish event
    // may have arrived.
    Run(1.9f);
    // More than 0.1 s apart at 50 frames a second is every 0.12 s (the first at once), each living
    // 0.5 s: 16 in 1.9 s, five or six in the air at a time.
    EXPECT_EQ(emitted, 16);
    EXPECT_LE(emitter.ParticlesCreated(), 7) << "landed particles fly again";
    // Each image ever created is either flying or waiting in the cache. A sum that differs would
    // mean an image was lost or counted twice.
    EXPECT_EQ(emitter.LiveParticles() + emitter.CachedParticles(), emitter.ParticlesCreated());
    EXPECT_EQ(finished, 0);
}

TEST_F(SpriteEmitterTest, NeverHoldsMoreThanItsMaximum)
{
    EmitterDescription d = Steady();
    // With no pause and five particles asked for at a time, one emission already wants more than
    // the three allowed, so the bound is under pressure from the start.
    d.emissionTimeout = 0.0f;
    d.particlesPerEmission = 5;
    d.maxParticles = 3;
    auto& emitter = Make(d);
    emitter.StartAnimation({0.0f, 0.0f}, {100.0f, 0.0f});
    // Sixty frames of 0.02 s make 1.2 s, more than two particle lifetimes, so places become free
    // and are filled again. The bound is checked after each step because a brief overshoot would
    // not show at the end.
    for (int frame = 0; frame < 60; ++frame)
    {
        runtime.Step(0.02f);
        ASSERT_LE(emitter.LiveParticles(), 3) << "frame " << frame;
        // The child count includes cached images, so this bounds the whole pool and not just the
        // particles in flight.
        ASSERT_LE(static_cast<int>(emitter.Object().ChildCount()), 3) << "frame " << frame;
    }
    EXPECT_GT(emitted, 3) << "it goes on emitting as particles land";
}

TEST_F(SpriteEmitterTest, EndsWhenTheLastParticleLandsAndLeavesNothingBehind)
{
    auto& emitter = Make(Steady());
    emitter.StartAnimation({0.0f, 0.0f}, {100.0f, 0.0f});
    // 2.04 s is 102 steps, just past the 2 s of emission but well inside the 0.5 s flight of the
    // last particles. That is the window in which emission is over and the animation is not.
    Run(2.04f);
    EXPECT_FALSE(emitter.IsEmissionAllowed()) << "emission stops after the full duration";
    EXPECT_TRUE(emitter.IsAnimationActive()) << "the last particles are still flying";
    const int emittedAtStop = emitted;
    // Longer than one flight, so whatever was in the air at the stop has landed by now.
    Run(0.6f);
    EXPECT_EQ(emitted, emittedAtStop);
    EXPECT_EQ(landed, emitted);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(emitter.IsAnimationActive());
    // The child count is read one step after the finish, which leaves room for a destroy that
    // takes effect later than the event.
    runtime.Step(0.02f);
    EXPECT_EQ(emitter.Object().ChildCount(), 0u) << "every particle image is destroyed";
}

TEST_F(SpriteEmitterTest, StoppingEarlyLetsTheLiveParticlesLand)
{
    auto& emitter = Make(Steady());
    emitter.StartAnimation({0.0f, 0.0f}, {100.0f, 0.0f});
    // At 0.3 s the oldest particle has not yet lived its 0.5 s, so there are particles in flight
    // when emission is stopped. A finish count of zero right after the stop shows that stopping
    // does not end the animation by itself.
    Run(0.3f);
    emitter.StopEmittingAndDestroyAfterLastParticleIsFinished();
    const int emittedAtStop = emitted;
    EXPECT_EQ(finished, 0);
    // Brings the total to 0.9 s, far short of the 2 s emission time, so the finish event can only
    // come from the early stop.
    Run(0.6f);
    EXPECT_EQ(emitted, emittedAtStop);
    EXPECT_EQ(finished, 1);
}

TEST_F(SpriteEmitterTest, ASecondStartWhileRunningIsRefused)
{
    auto& emitter = Make(Steady());
    emitter.StartAnimation({0.0f, 0.0f}, {100.0f, 0.0f});
    Run(0.2f);
    // The second path lies wholly beyond x = 500 while the first ends at x = 100, so a particle's
    // position tells which of the two is in use.
    emitter.StartAnimation({500.0f, 500.0f}, {600.0f, 600.0f});
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Sprite Emitter Animation is already active. Can't start a new one."));
    runtime.Step(0.02f);
    GameObject* particle = FirstParticle(emitter);
    ASSERT_NE(particle, nullptr);
    EXPECT_LT(particle->WorldPosition().x, 100.0f) << "still on the first path";
}

// One row of the path test: the curves to fly with and the expected position at t = 0.5. As the
// rows show, the x curve multiplies the sideways distance from the start, while the y curve adds
// an offset to the height. Rows with a spread leave halfWay empty because the direction is not
// fixed.
struct PathCase
{
    const char* name;
    std::vector<EmitterCurve> distortionX;
    std::vector<EmitterCurve> distortionY;
    float spread;
    // Where the particle stands half-way through its flight from (100, 50) to (300, 250).
    Vec2 halfWay;
};

class SpriteEmitterPathTest : public SpriteEmitterTest, public ::testing::WithParamInterface<PathCase>
{
};

TEST_P(SpriteEmitterPathTest, FollowsItsCurves)
{
    EmitterDescription d;
    d.fullDuration = 0.0f; // one particle
    d.singleEmitDuration = 1.0f;
    d.distortionX = GetParam().distortionX;
    d.distortionY = GetParam().distortionY;
    d.spread = GetParam().spread;
    auto& emitter = Make(d);
    emitter.StartAnimation({100.0f, 50.0f}, {300.0f, 250.0f});
    // Ten steps of 0.05 s reach the middle of the one-second flight. A step covers 10 units in x
    // on the straight path, so the tolerance of 0.5 would not hide a flight that is one step early
    // or late.
    Run(0.5f, 0.05f);
    GameObject* particle = FirstParticle(emitter);
    ASSERT_NE(particle, nullptr);
    const Vec3 at = particle->WorldPosition();
    // With a spread the direction is unknown, so the distance from the straight path's midpoint
    // (200, 150) is checked instead: 80 × 0.5 = 40. The test returns before it would compare with
    // the empty halfWay.
    if (GetParam().spread > 0.0f)
    {
        // Out from the straight path by spread × t in some direction.
        EXPECT_NEAR(std::hypot(at.x - 200.0f, at.y - 150.0f), GetParam().spread * 0.5f, 0.5f);
        return;
    }
    EXPECT_NEAR(at.x, GetParam().halfWay.x, 0.5f);
    EXPECT_NEAR(at.y, GetParam().halfWay.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, SpriteEmitterPathTest,
    ::testing::Values(
        PathCase{"Straight",
                 {EmitterCurve::Constant(1.0f)},
                 {EmitterCurve::Constant(0.0f)},
                 0.0f,
                 {200.0f, 150.0f}},
        // Twice the sideways distance from the start: 100 + 2 × 100.
        PathCase{"WiderSideways",
                 {EmitterCurve::Constant(2.0f)},
                 {EmitterCurve::Constant(0.0f)},
                 0.0f,
                 {300.0f, 150.0f}},
        // The arch peaks in the middle: 40 up at t = 0.5.
        PathCase{"Arched",
                 {EmitterCurve::Constant(1.0f)},
                 {EmitterCurve({{0.0f, 0.0f}, {0.5f, 40.0f}, {1.0f, 0.0f}})},
                 0.0f,
                 {200.0f, 190.0f}},
        PathCase{"Burst", {EmitterCurve::Constant(1.0f)}, {EmitterCurve::Constant(0.0f)}, 80.0f, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EmitterDescription, ReadsItsDataAndKeepsItInBounds)
{
    // Mixes valid values with ones out of range: a zero lifetime, a negative pause and a huge
    // particle limit. distortionX is left out on purpose to exercise its default.
    const auto read = EmitterDescription::FromJson(nlohmann::json::parse(R"({
        "sprite": "IconGem", "size": [70, 80], "fullDuration": 0.4, "singleEmitDuration": 0,
        "emissionTimeout": -1, "particlesPerEmission": 50, "maxParticles": 100000,
        "scaling": [[1, 0.5], [0, 2]], "distortionY": [[[0, 0], [1, 10]], [[0, 5]]], "spread": 30})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sprite, "IconGem");
    EXPECT_EQ(read->size.x, 70.0f);
    EXPECT_EQ(read->size.y, 80.0f);
    EXPECT_FLOAT_EQ(read->fullDuration, 0.4f);
    EXPECT_GT(read->singleEmitDuration, 0.0f) << "a particle lives";
    EXPECT_EQ(read->emissionTimeout, 0.0f);
    // The limit of 100000 is cut to the hard limit, while the 50 particles per emission pass
    // through unchanged.
    EXPECT_EQ(read->maxParticles, EmitterDescription::HardParticleLimit);
    EXPECT_EQ(read->particlesPerEmission, 50);
    // The data lists the key at 1 before the key at 0. Once ordered, the curve runs from 2 down to
    // 0.5, and its middle is 1.25.
    EXPECT_FLOAT_EQ(read->scaling.Evaluate(0.5f), 1.25f) << "keys in any order";
    // distortionY is a list of curves. The first rises from 0 to 10, giving 3 at 0.3; the second
    // has a single key, whose value 5 holds away from that key too. The size is asserted first
    // because the next lines index into the list.
    ASSERT_EQ(read->distortionY.size(), 2u);
    EXPECT_FLOAT_EQ(read->distortionY[0].Evaluate(0.3f), 3.0f);
    EXPECT_FLOAT_EQ(read->distortionY[1].Evaluate(0.9f), 5.0f);
    ASSERT_EQ(read->distortionX.size(), 1u) << "missing curves keep their neutral default";
    EXPECT_FLOAT_EQ(read->distortionX[0].Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(read->spread, 30.0f);
    // JSON that is not an object yields no description at all, rather than one filled with
    // defaults.
    EXPECT_FALSE(EmitterDescription::FromJson(nlohmann::json::array()));
}

} // namespace
