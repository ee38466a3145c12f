/*
 * Exercises tweens and sequences by stepping a runtime in fixed frames and reading back the values
 * they write. A typical test creates a tween on the shared object, advances it part of the way,
 * checks the position, then advances to the end and checks that the tween has become inactive.
 * Callbacks append to a journal, so both their order and their number can be compared. Later tests
 * nest tweens in sequences, where the sequence's own clock drives the children.
 */
#include "CaseName.h"
#include "engine/base/TimeScale.h"
#include "engine/motion/Tweens.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// A component with a colour, the shape of images and texts.
class Tinted : public Component
{
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    Color _color{};
};

// A component with a bare alpha, the shape of alpha groups.
class AlphaGroup : public Component
{
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1.0f;
};

// Fixture with a loaded scene and one object to animate. The object is created while the fixture
// is constructed, so it already exists when SetUp loads the scene.
class TweenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        runtime.RegisterScene(0, "Main", [](Scene&) {});
        runtime.LoadScene(0);
    }
    // The default step of 0.25 s is exact in binary, so four steps are exactly one second and
    // tests can stop right on a loop or tween boundary.
    void Steps(int count, float dt = 0.25f)
    {
        for (int i = 0; i < count; ++i)
            runtime.Step(dt);
    }
    float X() const { return object.LocalPosition().x; }

    // Declared before the runtime and therefore destroyed after it, so it outlives the callbacks
    // the runtime's tweens hold.
    std::vector<std::string> journal;
    Runtime runtime;
    // Must stay below the runtime in the class, since its initialiser already uses the runtime.
    GameObject& object = runtime.CreateObject("Box");
};
} // namespace

TEST_F(TweenTest, MoveFollowsTheEaseAndCompletesOnceThenIsKilled)
{
    Tween tween = Tweens::LocalMoveX(object, 10.0f, 1.0f)
                      .SetEase(Ease::InQuad)
                      .OnComplete([&] { journal.push_back("complete"); })
                      .OnKill([&] { journal.push_back("kill"); });
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 2.5f) << "half-way through an in-quad is a quarter of the way";
    EXPECT_TRUE(tween.IsPlaying());
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(tween.IsActive());
    // Steps on past the end to show that neither callback fires a second time.
    Steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete", "kill"}));
}

// The delay uses up the first two steps. The tween then starts from 6, and half of the way from 6
// to 10 is 8; a start value taken at creation would have given 5.
TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenTheTweenStarts)
{
    Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    object.SetLocalPosition({6.0f, 0.0f, 0.0f}); // moved by someone else during the delay
    Steps(1);                                    // the delay ends: starts from 6
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 8.0f);
}

namespace
{
// Expected x for one loop type at three moments of a move from 0 to 10. In the second loop a
// restart begins again at 0, a yoyo runs back from 10, and an incremental loop goes on from 10
// towards 20.
struct LoopCase
{
    LoopType type;
    float atQuarter;    // 0.25 s in
    float atSecondLoop; // 1.25 s in
    float atEnd;
};
class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase>
{
};
} // namespace

TEST_P(TweenLoops, TwoLoopsOfOneSecond)
{
    const LoopCase& c = GetParam();
    Tweens::LocalMoveX(object, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, c.type)
        .OnComplete([&] { journal.push_back("complete"); });
    Steps(1);
    EXPECT_FLOAT_EQ(X(), c.atQuarter);
    // Four more steps are exactly one loop, so this is the same point as before but in the second
    // loop. The last three steps then reach 2 s.
    Steps(4);
    EXPECT_FLOAT_EQ(X(), c.atSecondLoop);
    Steps(3);
    EXPECT_FLOAT_EQ(X(), c.atEnd);
    // Completion is reported once for the whole tween, not once per loop.
    EXPECT_EQ(journal.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2.5f, 2.5f, 10.0f},
                                           LoopCase{LoopType::Yoyo, 2.5f, 7.5f, 0.0f},
                                           LoopCase{LoopType::Incremental, 2.5f, 12.5f, 20.0f}),
                         [](const ::testing::TestParamInfo<LoopCase>& row)
                         {
                             // The loop type's numeric value indexes the name list, so the names
                             // must stay in the enum's order.
                             return std::string(std::array{
                                 "Restart", "Yoyo", "Incremental"}[static_cast<std::size_t>(row.param.type)]);
                         });

TEST_F(TweenTest, InfiniteLoopsNeverCompleteUntilKilledWithCompletion)
{
    Tween tween = Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    tween.OnComplete([&] { journal.push_back("complete"); });
    Steps(41);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(X(), 2.5f); // 10.25 s: an odd loop was just left, going forward again
    // An endless tween has no last loop to jump to. Completing it puts the object at the end value
    // of a forward loop, 10, and fires the completion callback.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd)
{
    Tween plain = Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear);
    plain.OnComplete([&] { journal.push_back("plain complete"); })
        .OnKill([&] { journal.push_back("plain kill"); });
    Steps(1);
    // A plain kill leaves the object at 2.5 and fires the kill callback without the completion
    // one.
    plain.Kill();
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 2.5f);

    Tween completed = Tweens::Scale(object, 3.0f, 1.0f);
    completed.OnComplete([&] { journal.push_back("scale complete"); });
    completed.Kill(true); // before it ever ran
    // Even though no step has run, completing writes the end value at once.
    EXPECT_EQ(object.LocalScale(), (Vec3{3.0f, 3.0f, 3.0f}));
    // A second kill through a handle that is no longer active does nothing, so the journal holds
    // just one completion from this tween.
    completed.Kill(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"plain kill", "scale complete"}));
}

TEST_F(TweenTest, KeptTweenRestartsFromItsFirstStartValue)
{
    // Without auto-kill a finished tween is both complete and active, which is what allows the
    // restart below.
    Tween tween = Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Steps(4);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    // Moves the object away to show that a restart reuses the start value captured on the first
    // play, 0, and does not capture 50.
    object.SetLocalPosition({50.0f, 0.0f, 0.0f});
    tween.Restart();
    EXPECT_FLOAT_EQ(X(), 0.0f) << "restart shows the start at once";
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(TweenTest, RestartInTheMiddleReplaysFromTheBeginning)
{
    Tween tween = Tweens::LocalMoveX(object, 8.0f, 1.0f).SetEase(Ease::Linear);
    // Stops at 0.75 s. After the restart a single step gives 8 × 0.25 = 2; if the old time were
    // kept, the tween would be at its end, 8.
    Steps(3);
    tween.Restart();
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently)
{
    // All three callbacks share one counter, so the single increase expected below leaves no room
    // for a completion or kill callback.
    int calls = 0;
    Tween tween = Tweens::LocalMoveX(object, 10.0f, 1.0f)
                      .OnUpdate([&] { ++calls; })
                      .OnComplete([&] { ++calls; })
                      .OnKill([&] { ++calls; });
    Steps(1);
    int before = calls;
    runtime.Destroy(object);
    // Two seconds are well past the tween's duration, so a completion would have had time to show
    // up.
    Steps(8);
    EXPECT_EQ(calls, before + 1) << "one more update in the frame of the deferred destroy, then nothing";
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true); // nothing to call back on
    EXPECT_EQ(calls, before + 1);
}

// The two kills select differently: one by target object, the other by id. The move on the other
// object shares its target with the spinning tween but has no id, so it must survive both.
TEST_F(TweenTest, KillTweensOfKillsOnlyThatTargetsTweens)
{
    GameObject& other = runtime.CreateObject("Other");
    Tween a = Tweens::LocalMoveX(object, 10.0f, 1.0f);
    Tween b = Tweens::Scale(object, 2.0f, 1.0f);
    Tween c = Tweens::LocalMoveX(other, 10.0f, 1.0f);
    Tween byId = Tweens::Rotate(other, 90.0f, 1.0f).SetId("spin");
    EXPECT_EQ(Tweens::KillTweensOf(object), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(runtime.Service<TweenManager>().KillById("spin"), 1);
    EXPECT_FALSE(byId.IsActive());
    EXPECT_TRUE(c.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes)
{
    Tween tween = Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear);
    Steps(1);
    tween.Pause();
    // The pause lasts as long as the tween had left to run. If time still counted, the object
    // would be at 10 instead of 2.5.
    Steps(3);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    tween.Play();
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(TweenTest, TimeScaleFreezesScaledTweensButNotRealTimeOnes)
{
    GameObject& other = runtime.CreateObject("Other");
    Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveX(other, 10.0f, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    runtime.Service<TimeScale>().Set(0.0f);
    // Half a second of unscaled time: the tween that ignores the time scale is half-way, while the
    // other has not moved.
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 5.0f);
}

// The relative move ends at 3 + 5 = 8. The rotation runs to the absolute angle 740 without taking
// a shorter way round: half-way it is at 350 + 390 × 0.5 = 545, and the angle is not wrapped into
// one turn. The move keeps its default ease, so its position is checked only at the end.
TEST_F(TweenTest, RelativeEndIsAnOffsetAndRotationMayPassAFullTurn)
{
    object.SetLocalPosition({3.0f, 0.0f, 0.0f});
    Tweens::LocalMoveX(object, 5.0f, 1.0f).SetRelative();
    object.SetLocalRotation(350.0f);
    Tweens::Rotate(object, 20.0f + 720.0f, 1.0f).SetEase(Ease::Linear);
    Steps(2);
    EXPECT_FLOAT_EQ(object.LocalRotation(), 350.0f + (740.0f - 350.0f) * 0.5f);
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 8.0f);
    EXPECT_FLOAT_EQ(object.LocalRotation(), 740.0f);
}

// The same Fade call works on a component with a colour and on one with a bare alpha. The later
// colour tween starts from what the fade left, (1, 0, 0, 0), so half-way to opaque green it has
// 0.5 in red, green and alpha.
TEST_F(TweenTest, FadeWorksThroughColourOrAlphaAndColourTweensAllChannels)
{
    auto& tinted = object.AddComponent<Tinted>();
    auto& group = object.AddComponent<AlphaGroup>();
    tinted.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Tweens::Fade(tinted, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
    Steps(2);
    EXPECT_EQ(tinted.GetColor(), (Color{1.0f, 0.0f, 0.0f, 0.5f})) << "only alpha changes";
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.75f);
    Steps(2);
    Tweens::ColorTo(tinted, Color{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    Steps(2);
    EXPECT_EQ(tinted.GetColor(), (Color{0.5f, 0.5f, 0.0f, 0.5f}));
}

TEST_F(TweenTest, ValueTweensWriteThroughTheirSetters)
{
    int coins = 0;
    Vec3 point{};
    // There is no target object here, so the runtime is passed in directly and the value goes out
    // through the setter. After a quarter of the time the integer stands at 25 and the vector at a
    // quarter of (4, 8, 12).
    Tweens::FromTo<int>(runtime, 0, 100, 1.0f, [&](const int& v) { coins = v; }).SetEase(Ease::Linear);
    Tweens::FromTo<Vec3>(runtime, Vec3{}, Vec3{4, 8, 12}, 1.0f, [&](const Vec3& v) { point = v; })
        .SetEase(Ease::Linear);
    Steps(1);
    EXPECT_EQ(coins, 25);
    EXPECT_EQ(point, (Vec3{1, 2, 3}));
}

TEST_F(TweenTest, PunchScaleSwingsAroundTheStartAndEndsOnIt)
{
    object.SetLocalScale({2.0f, 2.0f, 2.0f});
    // The last two arguments are vibrato and elasticity. With both at zero there is one swing,
    // from 2 up to 2 + 0.8 and back.
    Tween punch = Tweens::PunchScale(object, Vec3{0.8f, 0.8f, 0.8f}, 1.0f, 0, 0.0f);
    Steps(2);
    EXPECT_NEAR(object.LocalScale().x, 2.8f, 1e-4f) << "without vibrato the single swing peaks half-way";
    Steps(2);
    // Compared exactly: the punch must leave no rounding residue on the scale, or repeated punches
    // would make it drift.
    EXPECT_EQ(object.LocalScale(), (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_FALSE(punch.IsActive());
}

namespace
{
// Punch settings with the deepest backswing they should give. Elasticity scales the swings below
// zero, so with elasticity 0 the curve never goes negative.
struct PunchCase
{
    int vibrato;
    float elasticity;
    float lowest; // the smallest offset over the punch
};
class PunchShape : public ::testing::TestWithParam<PunchCase>
{
};
} // namespace

TEST_P(PunchShape, BackswingsFollowElasticityAndTheCurveEndsAtZero)
{
    const PunchCase& c = GetParam();
    float lowest = 0.0f, highest = 0.0f;
    // Samples the whole curve at 1001 points to find its extremes, finely enough for the tolerance
    // of 0.001 below.
    for (int i = 0; i <= 1000; ++i)
    {
        float value = Tweens::PunchCurve(static_cast<float>(i) / 1000.0f, c.vibrato, c.elasticity);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // The first swing always peaks at 1. The deepest backswing is the second swing: with vibrato 5
    // it reaches 1 - 1/6 = 5/6 below zero at full elasticity, and with vibrato 10 at elasticity
    // 0.5 it is 0.5 × 10/11.
    EXPECT_NEAR(highest, 1.0f, 1e-3f);
    EXPECT_NEAR(lowest, c.lowest, 1e-3f);
    EXPECT_FLOAT_EQ(Tweens::PunchCurve(1.0f, c.vibrato, c.elasticity), 0.0f);
}

// With v vibrations there are v + 1 swings; swing k peaks at 1 - k / (v + 1).
INSTANTIATE_TEST_SUITE_P(Settings, PunchShape,
                         ::testing::Values(PunchCase{0, 1.0f, 0.0f}, PunchCase{5, 0.0f, 0.0f},
                                           PunchCase{5, 1.0f, -5.0f / 6.0f},
                                           PunchCase{10, 0.5f, -0.5f * 10.0f / 11.0f}),
                         [](const ::testing::TestParamInfo<PunchCase>& row)
                         {
                             // The float turns into text such as 0.500000, and googletest does not
                             // accept a dot in a test name, so the string goes through CaseName
                             // first.
                             return TestNames::CaseName("Vibrato" + std::to_string(row.param.vibrato) +
                                                        "Elasticity" + std::to_string(row.param.elasticity));
                         });

// The timeline is: first move 0 to 1 s with the scale joined at its start, second move 1 to 2 s,
// then an interval to 2.5 s. The inserted move sits at 0.5 to 1.5 s and does not push later items
// back or lengthen the total.
TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacksInOrder)
{
    GameObject& other = runtime.CreateObject("Other");
    Sequence sequence = Tweens::CreateSequence(runtime);
    sequence.AppendCallback([&] { journal.push_back("begin@" + std::to_string(X())); })
        .Append(Tweens::LocalMoveX(object, 10.0f, 1.0f)
                    .SetEase(Ease::Linear)
                    .OnComplete([&] { journal.push_back("first done"); }))
        .Join(Tweens::Scale(other, 3.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { journal.push_back("middle@" + std::to_string(static_cast<int>(X()))); })
        .Append(Tweens::LocalMoveX(object, 20.0f, 1.0f).SetEase(Ease::Linear))
        .Insert(0.5f, Tweens::LocalMoveY(other, 4.0f, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { journal.push_back("end"); })
        .OnComplete([&] { journal.push_back("sequence done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    Steps(2); // 0.5 s
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_EQ(other.LocalScale(), (Vec3{3.0f, 3.0f, 3.0f})) << "joined: ran alongside the first move";
    Steps(4); // 1.5 s
    // Half-way from 10 to 20. Its start value is taken when its turn comes, not when it was
    // appended with the object still at 0.
    EXPECT_FLOAT_EQ(X(), 15.0f) << "the second move starts where the first one ended";
    EXPECT_FLOAT_EQ(other.LocalPosition().y, 4.0f);
    Steps(3); // 2.25 s: in the interval
    // The middle callback sees x at 10, so the first move has fully settled and reported its
    // completion before the callback placed after it runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@0.000000", "first done", "middle@10"}));
    Steps(1);
    // The callback at the very end of the timeline still fires, and it does so before the sequence
    // reports its own completion.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@0.000000", "first done", "middle@10", "end",
                                                 "sequence done"}));
    EXPECT_FALSE(sequence.IsActive());
}

// The sequence's ease bends its clock before the children see it: at 0.5 s the in-quad gives 0.25,
// and the linear child is then at 2.5.
TEST_F(TweenTest, SequenceEaseShapesTheWholeTimeline)
{
    Sequence sequence = Tweens::CreateSequence(runtime);
    sequence.Append(Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

namespace
{
// Expected positions half-way through the second loop and after the last one, along with how often
// the callback at time zero has fired by then.
struct SequenceLoopCase
{
    LoopType type;
    int loops;
    float atOneAndAHalf;
    float atEnd;
    std::size_t callbacks;
};
class SequenceLoops : public TweenTest, public ::testing::WithParamInterface<SequenceLoopCase>
{
};
} // namespace

TEST_P(SequenceLoops, LoopsReplayChildrenAndCallbacks)
{
    const SequenceLoopCase& c = GetParam();
    Sequence sequence = Tweens::CreateSequence(runtime);
    sequence.AppendCallback([&] { journal.push_back("start"); })
        .Append(Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(c.loops, c.type);
    Steps(6);
    EXPECT_FLOAT_EQ(X(), c.atOneAndAHalf);
    // More steps than the remaining loops need. The surplus shows that a finished sequence neither
    // moves the object nor fires its callback again.
    Steps(4 * c.loops);
    EXPECT_FLOAT_EQ(X(), c.atEnd);
    EXPECT_EQ(journal.size(), c.callbacks);
}

// A restart loop fires its start callback every loop; a yoyo sequence crosses it going forward
// at the start and backward at the end of each return.
INSTANTIATE_TEST_SUITE_P(Types, SequenceLoops,
                         ::testing::Values(SequenceLoopCase{LoopType::Restart, 3, 5.0f, 10.0f, 3},
                                           SequenceLoopCase{LoopType::Yoyo, 2, 5.0f, 0.0f, 2}),
                         [](const ::testing::TestParamInfo<SequenceLoopCase>& row)
                         {
                             return std::string(std::array{
                                 "Restart", "Yoyo", "Incremental"}[static_cast<std::size_t>(row.param.type)]);
                         });

TEST_F(TweenTest, KilledSequenceStopsItsChildrenAndRestartRewindsThem)
{
    Tween child = Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear);
    bool childCompleted = false;
    child.OnComplete([&] { childCompleted = true; });
    Sequence sequence = Tweens::CreateSequence(runtime);
    sequence.Append(child).Append(Tweens::Scale(object, 2.0f, 1.0f)).SetAutoKill(false);
    Steps(2);
    // Killing the child through its own handle has no effect once it is nested: the move goes on
    // to 7.5 on the next step.
    child.Kill(); // a nested tween belongs to its sequence
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    // Rewinds the child to its first start value at once, before another step is taken.
    sequence.Restart();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    // Ending the sequence also ends the child, whose handle turns inactive. The child had replayed
    // only 0.25 s, so its completion callback must not have fired during the eight steps that
    // follow.
    sequence.Kill();
    Steps(8);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_FALSE(childCompleted);
    EXPECT_FALSE(child.IsActive());
}

TEST_F(TweenTest, SequenceSkipsChildrenOfADestroyedObjectAndGoesOn)
{
    GameObject& doomed = runtime.CreateObject("Doomed");
    Sequence sequence = Tweens::CreateSequence(runtime);
    sequence.Append(Tweens::LocalMoveX(doomed, 10.0f, 1.0f))
        .Append(Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear))
        .OnComplete([&] { journal.push_back("done"); });
    Steps(1);
    // Removes the object on the spot, in the middle of its own move, so the sequence holds a child
    // whose target is already gone.
    runtime.DestroyImmediate(doomed);
    // Eight steps in all cover the full 2 s timeline, enough for the second move to play out even
    // when the first child's second still has to pass.
    Steps(7);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, NestedSequencePlaysAsOneChild)
{
    Sequence inner = Tweens::CreateSequence(runtime);
    inner.Append(Tweens::LocalMoveX(object, 4.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(object, 8.0f, 0.5f).SetEase(Ease::Linear));
    Sequence outer = Tweens::CreateSequence(runtime);
    outer.AppendInterval(0.5f).Append(inner).AppendCallback([&] { journal.push_back("after inner"); });
    // At 0.75 s the inner sequence, which begins at 0.5 s, is 0.25 s in: half of its first move,
    // so x is 2. Three more steps reach 1.5 s, where the inner sequence ends and the callback
    // behind it fires.
    Steps(3);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    Steps(3);
    EXPECT_FLOAT_EQ(X(), 8.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"after inner"}));
}

TEST_F(TweenTest, KeptSequenceReplaysFromItsStartAfterFinishing)
{
    int completions = 0;
    Sequence banner = Tweens::CreateSequence(runtime);
    banner.Append(Tweens::LocalMoveX(object, 10.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { journal.push_back("hide"); })
        .SetAutoKill(false)
        .OnComplete([&] { ++completions; });
    // One step past the 0.5 s duration. The sequence stays active because auto-kill is off, so it
    // can be played again.
    Steps(3);
    EXPECT_TRUE(banner.IsComplete());
    EXPECT_TRUE(banner.IsActive());
    object.SetLocalPosition({-5.0f, 0.0f, 0.0f});
    banner.Restart();
    EXPECT_FLOAT_EQ(X(), 0.0f) << "back to where the first play started";
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"hide", "hide"}));
    // Each full play reports its own completion, so keeping the sequence does not limit the
    // callback to the first run.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, GotoStartsALoopingMotionPartWayThroughItsCycle)
{
    object.SetLocalPosition({0.0f, -2.0f, 0.0f});
    Tween bob = Tweens::LocalMoveY(object, 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // The jump comes before the first step, so the start value of -2 has to be captured now. A
    // cycle is 2 s long, and 1.5 s is half-way through the return from 2 to -2, hence 0.
    bob.Goto(1.5f); // half-way back down
    EXPECT_FLOAT_EQ(object.LocalPosition().y, 0.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, -2.0f) << "the start value is the one before the jump";
    // A new forward loop has begun: -2 + 4 × 0.25 = -1.
    Steps(1);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, -1.0f);

    Tween once = Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear);
    bool completed = false;
    once.OnComplete([&] { completed = true; });
    // A jump past the end stops at the end value but does not report completion. That is left to
    // the next step, which fires the callback and ends the tween.
    once.Goto(5.0f);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(completed);
    Steps(1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(once.IsActive());
}
