/*
 * Follows skeleton data from JSON text to drawn quads. Parsing is tested first, with flawed inputs
 * and the messages they must give; then poses at chosen times, the easing curve against an
 * independent search, track playback, and finally the scene component that joins them. Most
 * expected numbers rest on Tiny.json, whose "idle" lasts one second and turns the body bone evenly
 * from 0 to 10 degrees, so a rotation of 5 means half a second. AnimationState advances time in
 * Update and writes into a pose only in Apply, so tests call them in that order.
 */
#include "CaseName.h"
#include "engine/base/Log.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/scene/Runtime.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace Engine;

namespace
{
const std::filesystem::path Bundle = std::filesystem::path(ZEMBRA_TEST_DATA_DIR) / "engine" / "bundle";

// Uses EXPECT because googletest's ASSERT macros work only in functions returning void. A failed
// load therefore returns null, and the tests that use the data directly assert on it first.
std::shared_ptr<const SkeletonData> LoadTiny()
{
    std::string error;
    auto data = SkeletonData::LoadFile(Bundle / "skeletons" / "Tiny.json", error);
    EXPECT_TRUE(data) << error;
    return data;
}

struct BadSkeleton
{
    const char* what;
    const char* json;
    // A part of the expected message, not the whole, so a row can pin the element named and leave
    // the rest of the wording free.
    const char* message;
};
class SkeletonErrors : public ::testing::TestWithParam<BadSkeleton>
{
};
} // namespace

TEST_P(SkeletonErrors, AreRefusedWithAMessageNamingTheElement)
{
    const BadSkeleton& c = GetParam();
    std::string error;
    EXPECT_EQ(SkeletonData::Parse(c.json, error), nullptr) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
}

// Apart from the first, each row is valid JSON with a single flaw, so the parser gets past
// everything else and reports that one. Positions in the messages count from zero: in "decreasing
// keys" the times are 0.5 and 0.2, and the one at fault is key 1.
const BadSkeleton BadSkeletons[] = {
    BadSkeleton{"not json", "{\"name\": ", "not valid JSON"},
    BadSkeleton{"no name", R"({"bones":[{"name":"root"}]})", "Skeleton: the skeleton has no \"name\""},
    BadSkeleton{"no bones", R"({"name":"A"})", "Skeleton \"A\": \"bones\" must be a non-empty array"},
    BadSkeleton{
        "parent later",
        R"({"name":"A","bones":[{"name":"root"},{"name":"arm","parent":"hand"},{"name":"hand","parent":"root"}]})",
        "bone 1 (arm) names parent \"hand\", which is not listed before it"},
    BadSkeleton{"two roots", R"({"name":"A","bones":[{"name":"root"},{"name":"other"}]})",
                "bone 1 (other) has no parent"},
    BadSkeleton{"repeated bone", R"({"name":"A","bones":[{"name":"root"},{"name":"root","parent":"root"}]})",
                "repeats the name of an earlier bone"},
    BadSkeleton{"bone number as text", R"({"name":"A","bones":[{"name":"root","x":"3"}]})",
                "bone 0 (root): \"x\" must be a number"},
    BadSkeleton{"slot on missing bone",
                R"({"name":"A","bones":[{"name":"root"}],"slots":[{"name":"s","bone":"nope"}]})",
                "slot 0 (s) hangs on bone \"nope\", which does not exist"},
    BadSkeleton{
        "bad colour",
        R"({"name":"A","bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","color":"red"}]})",
        "a colour must be RRGGBBAA hex text"},
    BadSkeleton{"no duration", R"({"name":"A","bones":[{"name":"root"}],"animations":{"idle":{}}})",
                "animation \"idle\" needs a positive \"duration\""},
    BadSkeleton{
        "decreasing keys",
        R"({"name":"A","bones":[{"name":"root"}],"animations":{"idle":{"duration":1,"bones":{"root":{"rotate":[{"time":0.5,"value":1},{"time":0.2,"value":2}]}}}}})",
        "animation \"idle\" bone \"root\" rotate key 1 comes before"},
    BadSkeleton{
        "unknown curve",
        R"({"name":"A","bones":[{"name":"root"}],"animations":{"idle":{"duration":1,"bones":{"root":{"rotate":[{"time":0,"value":1,"curve":"bouncy"}]}}}}})",
        "unknown curve \"bouncy\""},
    BadSkeleton{
        "short bezier",
        R"({"name":"A","bones":[{"name":"root"}],"animations":{"idle":{"duration":1,"bones":{"root":{"rotate":[{"time":0,"value":1,"curve":[0.1,0.2,0.3]}]}}}}})",
        "\"curve\" must be linear, stepped, sine or [cx1, cy1, cx2, cy2]"},
    BadSkeleton{
        "timeline of a missing bone",
        R"({"name":"A","bones":[{"name":"root"}],"animations":{"idle":{"duration":1,"bones":{"ghost":{}}}}})",
        "animation \"idle\" bone \"ghost\" does not exist"},
    BadSkeleton{
        "unknown timeline",
        R"({"name":"A","bones":[{"name":"root"}],"animations":{"idle":{"duration":1,"bones":{"root":{"shear":[]}}}}})",
        "unknown timeline \"shear\""},
    BadSkeleton{
        "key without value",
        R"({"name":"A","bones":[{"name":"root"}],"animations":{"idle":{"duration":1,"bones":{"root":{"rotate":[{"time":0}]}}}}})",
        "rotate key 0 has no \"value\""},
    BadSkeleton{
        "attachment key without name",
        R"({"name":"A","bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],"animations":{"idle":{"duration":1,"slots":{"s":{"attachment":[{"time":0}]}}}}})",
        "slot \"s\" attachment key 0 has no \"name\""}};

INSTANTIATE_TEST_SUITE_P(Cases, SkeletonErrors, ::testing::ValuesIn(BadSkeletons),
                         [](const ::testing::TestParamInfo<BadSkeleton>& row)
                         { return TestNames::CaseName(row.param.what); });

TEST(SkeletonData, LoadsTheFileAndNamesTheFileInErrors)
{
    auto data = LoadTiny();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Name(), "Tiny");
    EXPECT_EQ(data->AtlasName(), "Creatures");
    EXPECT_EQ(data->Size(), (Vec2{200, 100}));
    ASSERT_EQ(data->Bones().size(), 3u);
    // Parents are stored as indices into the bone list; 1 is the body, listed before its child as
    // the parser demands.
    EXPECT_EQ(data->Bones()[2].parent, 1);
    EXPECT_FALSE(data->Slots()[2].attachment.has_value());
    // Colours are RRGGBBAA hex in the file; an alpha of 80 hex is 128 of 255.
    EXPECT_NEAR(data->Slots()[0].color.a, 128.0f / 255.0f, 1e-6f);
    ASSERT_NE(data->FindAnimation("jump"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("jump")->duration, 0.5f);

    std::string error;
    EXPECT_EQ(SkeletonData::LoadFile(Bundle / "skeletons" / "Broken.json", error), nullptr);
    // Compared in full, since LoadFile has to put the file's name in front of the message that
    // Parse gives.
    EXPECT_EQ(error, "Broken.json: Skeleton \"Broken\": bone 1 (arm) names parent \"hand\", which is not "
                     "listed before it.");
    EXPECT_EQ(SkeletonData::LoadFile(Bundle / "skeletons" / "Missing.json", error), nullptr);
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

namespace
{
struct PoseCase
{
    float time;
    float bodyRotation;
    // Absolute values, not offsets: the key's (8, -4) is added to the setup position (0, 100) and
    // gives (8, 96).
    Vec2 bodyPosition;
    Vec2 bodyScale;
    float headRotation;
    bool eyeShown;
    float eyeAlpha;
};
class PoseAtTime : public ::testing::TestWithParam<PoseCase>
{
};
} // namespace

// body: rotate linear 0 -> 10; translate stepped from 0.25, to (8, -4) at 0.75 (setup y 100);
// scale ease-in-out Bezier to (2, 3); head: rotate sine 0 -> 100 on setup 90; eye hidden 0.5-0.8.
TEST_P(PoseAtTime, InterpolatesEachCurveAndHoldsOutsideTheKeys)
{
    const PoseCase& c = GetParam();
    auto data = LoadTiny();
    ASSERT_TRUE(data);
    SkeletonPose pose(data);
    // Apply takes the time as given and does not wrap it, so the row at 2.0 s on a one-second
    // animation gets the values of the last keys.
    pose.Apply(*data->FindAnimation("idle"), c.time);
    const auto& body = pose.Bones()[1];
    EXPECT_NEAR(body.rotation, c.bodyRotation, 1e-3f) << c.time;
    EXPECT_NEAR(body.x, c.bodyPosition.x, 1e-3f) << c.time;
    EXPECT_NEAR(body.y, c.bodyPosition.y, 1e-3f) << c.time;
    EXPECT_NEAR(body.scaleX, c.bodyScale.x, 1e-3f) << c.time;
    EXPECT_NEAR(body.scaleY, c.bodyScale.y, 1e-3f) << c.time;
    EXPECT_NEAR(pose.Bones()[2].rotation, c.headRotation, 1e-2f) << c.time;
    EXPECT_EQ(pose.Slots()[1].attachment.has_value(), c.eyeShown) << c.time;
    EXPECT_NEAR(pose.Slots()[1].color.a, c.eyeAlpha, 1e-3f) << c.time;
}

INSTANTIATE_TEST_SUITE_P(
    Times, PoseAtTime,
    ::testing::Values(PoseCase{0.0f, 0.0f, {0, 100}, {1, 1}, 90.0f, true, 1.0f},
                      PoseCase{0.25f, 2.5f, {0, 100}, {1.12916f, 1.25832f}, 104.645f, true, 0.75f},
                      PoseCase{0.5f, 5.0f, {0, 100}, {1.5f, 2.0f}, 140.0f, false, 0.5f},
                      PoseCase{0.74f, 7.4f, {0, 100}, {1.86003f, 2.72006f}, 174.2274f, false, 0.26f},
                      PoseCase{0.9f, 9.0f, {8, 96}, {1.98028f, 2.96056f}, 187.5528f, true, 0.1f},
                      PoseCase{2.0f, 10.0f, {8, 96}, {2, 3}, 190.0f, true, 0.0f}),
    [](const ::testing::TestParamInfo<PoseCase>& row)
    { return TestNames::CaseName("At" + std::to_string(row.param.time) + "s"); });

TEST(SkeletonCurve, BezierFollowsTheCssDefinition)
{
    // These are the control points of the CSS "ease" timing function. The argument is the curve's
    // x, not its parameter, so Evaluate has to find the parameter first; the ends must come out
    // exactly 0 and 1.
    SkeletonCurve ease{SkeletonCurve::Kind::Bezier, 0.25f, 0.1f, 0.25f, 1.0f};
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.80240f, 1e-3f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 1.0f);
}

// The curve's answer against a bisection in doubles taken to the end, over the whole range, for
// gentle curves and for ones whose x barely moves at an end (where a slope-based search stalls).
TEST(SkeletonCurve, BezierMatchesAFineSearchEverywhere)
{
    // Each row is x1, y1, x2, y2. The third is the straight line y = x; in the fourth, x stands
    // still at the middle of the curve, and in the fifth, where x is u cubed, at the start. The
    // last has y values outside 0 to 1, which are allowed, while x must stay within that range.
    const std::array<std::array<float, 4>, 6> curves{{
        {0.25f, 0.1f, 0.25f, 1.0f},
        {0.42f, 0.0f, 0.58f, 1.0f},
        {0.0f, 0.0f, 1.0f, 1.0f},
        {1.0f, 0.0f, 0.0f, 1.0f},
        {0.0f, 1.0f, 0.0f, 1.0f},
        {0.9f, -0.5f, 0.1f, 1.5f},
    }};
    // One coordinate of a cubic Bezier whose end points are fixed at 0 and 1, so only the two
    // inner control values are passed; it serves for x and y alike.
    auto at = [](double p1, double p2, double u)
    { return 3 * (1 - u) * (1 - u) * u * p1 + 3 * (1 - u) * u * u * p2 + u * u * u; };
    for (const auto& c : curves)
    {
        SkeletonCurve curve{SkeletonCurve::Kind::Bezier, c[0], c[1], c[2], c[3]};
        // Steps 1 to 199 leave out both ends, where the answer is fixed.
        for (int step = 1; step < 200; ++step)
        {
            double t = step / 200.0;
            double lo = 0.0, hi = 1.0;
            // The conditional picks which bound to move: if x at the midpoint is below t, the low
            // bound rises to it, otherwise the high one drops. This works because x does not
            // decrease along the curve while its control values lie within 0 to 1. A hundred
            // halvings go past the precision of a double, so the remaining error lies in the curve
            // under test.
            for (int i = 0; i < 100; ++i)
                (at(c[0], c[2], (lo + hi) / 2) < t ? lo : hi) = (lo + hi) / 2;
            double expected = at(c[1], c[3], (lo + hi) / 2);
            EXPECT_NEAR(curve.Evaluate(static_cast<float>(t)), expected, 2e-4)
                << "curve " << c[0] << " " << c[1] << " " << c[2] << " " << c[3] << " at " << t;
        }
    }
}

TEST(AnimationState, LoopingWrapsAndRaisesCompleteEachCycle)
{
    auto data = LoadTiny();
    ASSERT_TRUE(data);
    AnimationState state(data);
    int completes = 0;
    state.Complete.Subscribe([&](TrackEntry&) { ++completes; });
    TrackEntry* entry = state.SetAnimation(0, "idle", true);
    ASSERT_NE(entry, nullptr);
    // Ten steps of 0.25 s make 2.5 s, which crosses the end of the one-second animation at 1 and 2
    // and leaves 0.5 s into the third cycle. The track time keeps growing while the animation time
    // wraps.
    for (int i = 0; i < 10; ++i)
        state.Update(0.25f);
    EXPECT_EQ(completes, 2);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 2.5f);
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
    SkeletonPose pose(data);
    state.Apply(pose);
    EXPECT_NEAR(pose.Bones()[1].rotation, 5.0f, 1e-4f);

    // Placing the track at 0.9 raises nothing by itself. The update then adds 0.1 * 2 = 0.2,
    // reaching 1.1, which crosses one end and wraps to 0.1.
    entry->SetTrackTime(0.9f);
    state.SetTimeScale(2.0f);
    state.Update(0.1f);
    EXPECT_EQ(completes, 3) << "the time scale applies and crossing the end completes a cycle";
    EXPECT_NEAR(entry->AnimationTime(), 0.1f, 1e-5f);
}

TEST(AnimationState, OnceHoldsTheLastFrameAndCompletesOnce)
{
    auto data = LoadTiny();
    ASSERT_TRUE(data);
    AnimationState state(data);
    int completes = 0;
    state.Complete.Subscribe([&](TrackEntry&) { ++completes; });
    TrackEntry* entry = state.SetAnimation(0, "idle", false);
    state.SetAnimation(1, "jump", false);
    // Three seconds run well past both ends, at 1 s and 0.5 s. Each entry stays on its track and
    // holds its last frame, so Apply still writes both: the body's final 10 degrees from track 0
    // and the root's position from track 1.
    for (int i = 0; i < 12; ++i)
        state.Update(0.25f);
    EXPECT_EQ(completes, 2); // one per track
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.0f);
    SkeletonPose pose(data);
    state.Apply(pose);
    EXPECT_FLOAT_EQ(pose.Bones()[1].rotation, 10.0f);
    EXPECT_FLOAT_EQ(pose.Bones()[0].y, -50.0f) << "the later track keys the root";
}

TEST(AnimationState, UnknownAnimationIsLoggedAndLeavesTheTrackEmpty)
{
    // In place before the lookup, so that the error is captured. A caller sees the failure only as
    // a null entry, and the log line names both the animation and the skeleton.
    LogCapture log;
    auto data = LoadTiny();
    ASSERT_TRUE(data);
    AnimationState state(data);
    EXPECT_EQ(state.SetAnimation(0, "run", true), nullptr);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animation not found: run in skeleton Tiny."));
}

namespace
{
class SkeletonViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        runtime.RegisterScene(0, "Main", [](Scene&) {});
        runtime.LoadScene(0);
        atlas = SpriteAtlas::LoadFolder("Creatures", Bundle / "atlases" / "Creatures");
        view = &runtime.CreateObject("Creature").AddComponent<SkeletonAnimation>();
        // The atlas passed in carries the name that the skeleton file asks for, "Creatures".
        view->SetSkeletonData(LoadTiny(), atlas);
    }
    Runtime runtime;
    std::shared_ptr<SpriteAtlas> atlas;
    SkeletonAnimation* view = nullptr;
    // 100 screen pixels per world unit, world origin at the screen centre, y flipped.
    Affine2D worldToScreen{100.0f, 0.0f, 0.0f, -100.0f, 540.0f, 960.0f};
};

void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
} // namespace

TEST_F(SkeletonViewTest, DrawsSlotsUprightWithTheFilesYDownTurnedIntoTheEnginesYUp)
{
    view->SetColor(Color{1.0f, 1.0f, 1.0f, 0.5f});
    DrawList list;
    RenderContext context{worldToScreen, list};
    view->Draw(context);
    ASSERT_EQ(list.Size(), 2u) << "the slot without attachment draws nothing";

    // Commands come in slot order, the body before the eye, so the indices below depend on the
    // order of slots in the file.
    const QuadCommand& body = list.Commands()[0].quad;
    EXPECT_EQ(body.sprite->name, "Tiny_body");
    // The body bone is 100 px below the root in the file: lower on screen.
    ExpectNear(body.corners[0], {520, 1050});
    ExpectNear(body.corners[2], {560, 1070});
    EXPECT_NEAR(body.rasterSize.x, 40.0f, 1e-3f);
    EXPECT_NEAR(body.rasterSize.y, 20.0f, 1e-3f);
    EXPECT_NEAR(body.color.a, 128.0f / 255.0f * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(body.color.g, 0.0f);

    // The head turns 90 degrees clockwise on screen: the eye's width runs downwards.
    const QuadCommand& eye = list.Commands()[1].quad;
    Vec2 centre = (eye.corners[0] + eye.corners[2]) * 0.5f;
    ExpectNear(centre, {550, 1065});
    // From corner 0 to corner 1 runs along the sprite's width. Unturned, it would be (10, 0); the
    // quarter turn makes it (0, 10) in the screen's downward y.
    ExpectNear(eye.corners[1] - eye.corners[0], {0, 10});
}

// Frames nobody draws leave the pose to be worked out later; it must still be the latest one.
TEST_F(SkeletonViewTest, APoseAskedForAfterUndrawnFramesIsTheLatest)
{
    ASSERT_NE(view->SetAnimation(0, "idle", true), nullptr);
    runtime.Step(0.5f);
    EXPECT_NEAR(view->Pose()->Bones()[1].rotation, 5.0f, 1e-4f);
    // Two steps with no pose read in between: both must count, 0.5 + 0.25 + 0.05 = 0.8 s, which is
    // 8 degrees. Applying only the last step's time would lose the others.
    runtime.Step(0.25f);
    runtime.Step(0.05f);
    EXPECT_NEAR(view->Pose()->Bones()[1].rotation, 8.0f, 1e-4f);
    // A new animation shows its first frame at once, asked for or not.
    ASSERT_NE(view->SetAnimation(0, "idle", true), nullptr);
    // No Step lies between the new animation and this read, so the pose of 8 degrees must already
    // have been replaced.
    EXPECT_NEAR(view->Pose()->Bones()[1].rotation, 0.0f, 1e-4f);
    view->SetSkeletonData(nullptr, nullptr);
    EXPECT_EQ(view->Pose(), nullptr);
}

TEST_F(SkeletonViewTest, PlaysItsAnimationEachFrameAndReportsBoundsForFitting)
{
    ASSERT_NE(view->SetAnimation(0, "idle", true), nullptr);
    runtime.Step(0.5f);
    ASSERT_NE(view->Pose(), nullptr);
    EXPECT_NEAR(view->Pose()->Bones()[1].rotation, 5.0f, 1e-4f);
    // With the scale at zero, a further half second leaves the body at 5 degrees; time running on
    // would complete the cycle and bring it back to 0.
    view->SetTimeScale(0.0f);
    runtime.Step(0.5f);
    EXPECT_NEAR(view->Pose()->Bones()[1].rotation, 5.0f, 1e-4f);

    view->Object().SetLocalPosition({3.0f, 4.0f, 0.0f});
    view->Object().SetLocalScale({2.0f, 2.0f, 1.0f});
    // The nominal 200 x 100 px box is 2 x 1 world units at 100 px per unit, and 4 x 2 after
    // scaling by 2. Centred on (3, 4), its lower corner is (1, 3). The box comes from the
    // skeleton's stated size, so the pose does not alter it.
    EXPECT_EQ(view->WorldBounds(), (Rect{1.0f, 3.0f, 4.0f, 2.0f}));

    // Taking the data away is allowed while an animation plays: drawing then adds no command, and
    // a further SetAnimation returns null.
    view->SetSkeletonData(nullptr, nullptr);
    DrawList list;
    RenderContext context{worldToScreen, list};
    view->Draw(context);
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_EQ(view->SetAnimation(0, "idle", true), nullptr);
}
