// The turning light rays and the frame-rate readout.
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "services/HUDFPS.h"
#include "services/RotatingSpriteEffect.h"

#include <gtest/gtest.h>

namespace ZembraClicker
{
namespace
{

// Runtimes are stepped by hand with fixed frame lengths, so the rotation effect and the frame-rate
// readout can be checked without waiting for real time. This helper supplies the passing time; the
// tests then read the object's rotation and scale, or the label's text and colour. The thresholds
// for the colours and the number format are checked directly through HUDFPS's static functions,
// with no runtime.
void Advance(Engine::Runtime& runtime, float seconds, float dt)
{
    // The slack keeps rounding from adding a frame: 150 additions of 0.01 may end just below 1.5,
    // which would otherwise cause a 151st step.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
        runtime.Step(dt);
}

TEST(RotatingSpriteEffect, SpinsSteadilyAndBreathes)
{
    Engine::Runtime runtime;
    Engine::GameObject& rays = runtime.CreateObject("Rays");
    rays.AddComponent<Engine::Image>();
    rays.AddComponent<RotatingSpriteEffect>();
    // A step of zero length gets the first frame over with without adding to the measured 1.5
    // seconds.
    runtime.Step(0.0f);
    Advance(runtime, 1.5f, 0.01f);
    // -30 degrees a second, on and on; the scale at its 1.15 peak after 1.5 s.
    EXPECT_NEAR(rays.LocalRotation(), -45.0f, 1.0f);
    EXPECT_NEAR(rays.LocalScale().x, 1.15f, 0.01f);
    Advance(runtime, 1.5f, 0.01f);
    // Three seconds at -30 degrees a second give -90. The tolerance of one degree is about a
    // thirtieth of a second, or three frames here.
    EXPECT_NEAR(rays.LocalRotation(), -90.0f, 1.0f) << "each turn goes on from the last";
    // The scale is back at 1 after 3 seconds, twice the time it took to reach its peak.
    EXPECT_NEAR(rays.LocalScale().x, 1.0f, 0.01f) << "and back";
}

TEST(RotatingSpriteEffect, WithoutAnImageSaysSoAndStaysStill)
{
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::GameObject& bare = runtime.CreateObject("Bare");
    bare.AddComponent<RotatingSpriteEffect>();
    Advance(runtime, 0.5f, 0.05f);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error,
                     "RotatingSpriteEffect can not find and Image Component on the object it attached to."));
    // Exact comparison is right here, since the rotation must never have been touched.
    EXPECT_EQ(bare.LocalRotation(), 0.0f);
}

struct RateCase
{
    const char* name;
    float framesPerSecond;
    Engine::Color colour;
};

class FrameRateColour : public ::testing::TestWithParam<RateCase>
{
};

TEST_P(FrameRateColour, FollowsTheThresholds)
{
    const Engine::Color c = HUDFPS::ColorFor(GetParam().framesPerSecond);
    EXPECT_FLOAT_EQ(c.r, GetParam().colour.r);
    EXPECT_FLOAT_EQ(c.g, GetParam().colour.g);
    EXPECT_FLOAT_EQ(c.b, GetParam().colour.b);
}

const Engine::Color Green(0.3f, 0.9f, 0.3f);
const Engine::Color Red(0.95f, 0.25f, 0.25f);
const Engine::Color Yellow(1.0f, 0.9f, 0.2f);

// The cases sit on both sides of each border: 30 is still green and 25 red, 10.5 is still red and
// exactly 10 yellow.
INSTANTIATE_TEST_SUITE_P(Rates, FrameRateColour,
                         ::testing::Values(RateCase{"Sixty", 60.0f, Green}, RateCase{"Thirty", 30.0f, Green},
                                           RateCase{"TwentyFive", 25.0f, Red},
                                           RateCase{"JustAboveTen", 10.5f, Red},
                                           RateCase{"Ten", 10.0f, Yellow}, RateCase{"Eight", 8.0f, Yellow}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(HUDFPS, ShowsTheAverageOfItsLastPeriod)
{
    EXPECT_EQ(HUDFPS::Format(59.94f, 1), "FPS: 59.9");
    EXPECT_EQ(HUDFPS::Format(25.0f, 0), "FPS: 25");
    // Forty decimals are asked for and ten are given, so the requested precision is capped.
    EXPECT_EQ(HUDFPS::Format(8.0f, 40), "FPS: 8.0000000000") << "at most ten decimals";

    Engine::Runtime runtime;
    Engine::GameObject& label = runtime.CreateObject("Fps");
    auto& text = label.AddComponent<Engine::Text>();
    auto& readout = label.AddComponent<HUDFPS>();
    // The readout writes into the text it is pointed to, so the handle is set before the first
    // step.
    readout.LabelText = text.GetHandle<Engine::Text>();
    // 25 frames of 0.04 s fill one second, which averages to 25.0.
    Advance(runtime, 1.0f, 1.0f / 25.0f);
    EXPECT_EQ(text.Content(), "FPS: 25.0");
    EXPECT_FLOAT_EQ(text.GetColor().r, Red.r);
    Advance(runtime, 1.0f, 1.0f / 8.0f);
    // A clean 8.0 shows that the average starts afresh each period; mixing both seconds would give
    // 33 frames in 2 s, or 16.5.
    EXPECT_EQ(text.Content(), "FPS: 8.0");
    EXPECT_FLOAT_EQ(text.GetColor().g, Yellow.g);
}

} // namespace
} // namespace ZembraClicker
