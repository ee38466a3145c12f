// The frame's Start, Update and LateUpdate walk a list kept between frames. What a hook changes
// in the middle of the walk must come out as it always did: hierarchy order, nothing new until
// the next frame, nothing disabled, deactivated or destroyed run again.
#include "engine/scene/Runtime.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

std::vector<std::string> SplitWords(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Writes "tag:Hook" for each hook it receives; U and L stand for Update and LateUpdate.
class FrameLogger : public Component
{
public:
    FrameLogger(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

    // Runs once, inside the next Update.
    std::function<void()> onNextUpdate;

protected:
    void Awake() override { _log.push_back(_tag + ":Awake"); }
    void OnEnable() override { _log.push_back(_tag + ":OnEnable"); }
    void Start() override { _log.push_back(_tag + ":Start"); }
    void Update(float) override
    {
        _log.push_back(_tag + ":U");
        if (auto action = std::move(onNextUpdate))
        {
            onNextUpdate = nullptr;
            action();
        }
    }
    void LateUpdate(float) override { _log.push_back(_tag + ":L"); }
    void OnDisable() override { _log.push_back(_tag + ":OnDisable"); }
    void OnDestroy() override { _log.push_back(_tag + ":OnDestroy"); }

private:
    std::vector<std::string>& _log;
    std::string _tag;
};

// Roots A (a), B (b) with child D (d), and C (c), inactive and never awoken.
struct UpdateListScene
{
    UpdateListScene()
    {
        runtime.RegisterScene(0, "Main", nullptr);
        runtime.LoadScene(0);
        a = &runtime.CreateObject("A");
        b = &runtime.CreateObject("B");
        c = &runtime.CreateObject("C");
        d = &b->CreateChild("D");
        c->SetActive(false);
        aLogger = &a->AddComponent<FrameLogger>(log, "a");
        bLogger = &b->AddComponent<FrameLogger>(log, "b");
        c->AddComponent<FrameLogger>(log, "c");
        d->AddComponent<FrameLogger>(log, "d");
        runtime.Step(1.0f / 60.0f);
        log.clear();
    }

    std::vector<std::string> Frame()
    {
        log.clear();
        runtime.Step(1.0f / 60.0f);
        return log;
    }

    std::vector<std::string> log;
    Runtime runtime;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;
    GameObject* d = nullptr;
    FrameLogger* aLogger = nullptr;
    FrameLogger* bLogger = nullptr;
};

struct MidFrameChange
{
    const char* name;
    // Done from inside a's Update, the first hook of the frame.
    std::function<void(UpdateListScene&)> change;
    const char* firstFrame;
    const char* secondFrame;
};

class MidFrameChangeTest : public ::testing::TestWithParam<MidFrameChange>
{
};

} // namespace

TEST_P(MidFrameChangeTest, FramesRunWhatTheyAlwaysRan)
{
    UpdateListScene scene;
    scene.aLogger->onNextUpdate = [&] { GetParam().change(scene); };
    EXPECT_EQ(scene.Frame(), SplitWords(GetParam().firstFrame));
    EXPECT_EQ(scene.Frame(), SplitWords(GetParam().secondFrame));
}

INSTANTIATE_TEST_SUITE_P(
    Runtime, MidFrameChangeTest,
    ::testing::Values(
        MidFrameChange{"NothingChanges", [](UpdateListScene&) {}, "a:U b:U d:U a:L b:L d:L",
                       "a:U b:U d:U a:L b:L d:L"},
        MidFrameChange{"LaterComponentDisabled", [](UpdateListScene& s) { s.bLogger->SetEnabled(false); },
                       "a:U b:OnDisable d:U a:L d:L", "a:U d:U a:L d:L"},
        MidFrameChange{"LaterObjectDeactivated", [](UpdateListScene& s) { s.b->SetActive(false); },
                       "a:U b:OnDisable d:OnDisable a:L", "a:U a:L"},
        MidFrameChange{"InactiveObjectActivated", [](UpdateListScene& s) { s.c->SetActive(true); },
                       "a:U c:Awake c:OnEnable b:U d:U a:L b:L d:L",
                       "c:Start a:U b:U d:U c:U a:L b:L d:L c:L"},
        MidFrameChange{"ComponentAddedToLaterObject",
                       [](UpdateListScene& s) { s.b->AddComponent<FrameLogger>(s.log, "e"); },
                       "a:U b:U d:U a:L b:L d:L",
                       "e:Awake e:OnEnable e:Start a:U b:U e:U d:U a:L b:L e:L d:L"},
        MidFrameChange{
            "ObjectCreated",
            [](UpdateListScene& s) { s.runtime.CreateObject("E").AddComponent<FrameLogger>(s.log, "e"); },
            "a:U b:U d:U a:L b:L d:L", "e:Awake e:OnEnable e:Start a:U b:U d:U e:U a:L b:L d:L e:L"},
        MidFrameChange{"LaterComponentDestroyedAtFrameEnd",
                       [](UpdateListScene& s) { s.runtime.Destroy(*s.bLogger); },
                       "a:U b:U d:U a:L b:L d:L b:OnDisable b:OnDestroy", "a:U d:U a:L d:L"},
        MidFrameChange{"LaterObjectDestroyedNow",
                       [](UpdateListScene& s) { s.runtime.DestroyImmediate(*s.b); },
                       "a:U d:OnDisable d:OnDestroy b:OnDisable b:OnDestroy a:L", "a:U a:L"},
        MidFrameChange{"OwnObjectDestroyedNow", [](UpdateListScene& s) { s.runtime.DestroyImmediate(*s.a); },
                       "a:U a:OnDisable a:OnDestroy b:U d:U b:L d:L", "b:U d:U b:L d:L"},
        MidFrameChange{"LaterObjectMovedFirst", [](UpdateListScene& s) { s.b->SetSiblingIndex(0); },
                       "a:U b:U d:U a:L b:L d:L", "b:U d:U a:U b:L d:L a:L"},
        MidFrameChange{"ChildMovedUnderInactiveObject", [](UpdateListScene& s) { s.d->SetParent(s.c); },
                       "a:U d:OnDisable b:U a:L b:L", "a:U b:U a:L b:L"},
        MidFrameChange{"LaterObjectHiddenAndShownAgain",
                       [](UpdateListScene& s)
                       {
                           s.b->SetActive(false);
                           s.b->SetActive(true);
                       },
                       "a:U b:OnDisable d:OnDisable b:OnEnable d:OnEnable b:U d:U a:L b:L d:L",
                       "a:U b:U d:U a:L b:L d:L"},
        MidFrameChange{"LaterChildHiddenThenItsParent",
                       [](UpdateListScene& s)
                       {
                           s.d->SetActive(false);
                           s.b->SetActive(false);
                           s.b->SetActive(true);
                       },
                       "a:U d:OnDisable b:OnDisable b:OnEnable b:U a:L b:L", "a:U b:U a:L b:L"},
        MidFrameChange{"ChildMovedUnderEarlierObject", [](UpdateListScene& s) { s.d->SetParent(s.a); },
                       "a:U b:U d:U a:L b:L d:L", "a:U d:U b:U a:L d:L b:L"}),
    [](const ::testing::TestParamInfo<MidFrameChange>& change) { return std::string(change.param.name); });

// Between frames, enabling and disabling changes nothing structural; the next frame still
// honours it.
TEST(UpdateList, ComponentsToggledBetweenFramesAreSkippedThenRunAgain)
{
    UpdateListScene scene;
    scene.bLogger->SetEnabled(false);
    EXPECT_EQ(scene.Frame(), SplitWords("a:U d:U a:L d:L"));
    scene.log.clear();
    scene.bLogger->SetEnabled(true);
    EXPECT_EQ(scene.log, SplitWords("b:OnEnable"));
    EXPECT_EQ(scene.Frame(), SplitWords("a:U b:U d:U a:L b:L d:L"));
}

namespace
{
// Only LateUpdate overridden: the frame stops calling the empty Update, never the LateUpdate.
class LateOnlyLogger : public Component
{
public:
    explicit LateOnlyLogger(std::vector<std::string>& log) : _log(log) {}

protected:
    void LateUpdate(float) override { _log.push_back("late:L"); }

private:
    std::vector<std::string>& _log;
};
} // namespace

TEST(UpdateList, EachHookIsCalledForAsLongAsItIsOverridden)
{
    UpdateListScene scene;
    scene.a->AddComponent<LateOnlyLogger>(scene.log);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(scene.Frame(), SplitWords("a:U b:U d:U a:L late:L b:L d:L")) << "frame " << frame;
}

// Showing an object again whose components are all awake already (a label shown for every
// payment) leaves components waiting under a hidden parent waiting.
TEST(UpdateList, ReshowingAnAwakeObjectAwakesNothingElse)
{
    UpdateListScene scene;
    scene.b->SetActive(false);
    scene.log.clear();
    scene.b->SetActive(true);
    EXPECT_EQ(scene.log, SplitWords("b:OnEnable d:OnEnable"));
    EXPECT_EQ(scene.Frame(), SplitWords("a:U b:U d:U a:L b:L d:L"));
    scene.c->SetActive(true);
    EXPECT_EQ(scene.log, SplitWords("a:U b:U d:U a:L b:L d:L c:Awake c:OnEnable"));
}

namespace
{
// What a's Update does in each frame, in turn, and what each frame logs.
struct ShowHideScript
{
    const char* name;
    std::vector<std::function<void(UpdateListScene&)>> changes;
    std::vector<const char*> frames;
};

class ShowHideAcrossFramesTest : public ::testing::TestWithParam<ShowHideScript>
{
};

void Hide(GameObject* object)
{
    object->SetActive(false);
}
void Show(GameObject* object)
{
    object->SetActive(true);
}
} // namespace

// A hidden object's entries stay on the frame's lists: one shown again in the middle of a frame
// still waits for the next frame, as if the lists had been taken anew.
TEST_P(ShowHideAcrossFramesTest, AnObjectShownMidFrameRunsFromTheNextFrame)
{
    UpdateListScene scene;
    const ShowHideScript& script = GetParam();
    ASSERT_EQ(script.changes.size(), script.frames.size());
    for (std::size_t frame = 0; frame < script.frames.size(); ++frame)
    {
        scene.aLogger->onNextUpdate = [&scene, change = script.changes[frame]] { change(scene); };
        EXPECT_EQ(scene.Frame(), SplitWords(script.frames[frame])) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runtime, ShowHideAcrossFramesTest,
    ::testing::Values(
        ShowHideScript{
            "HiddenThenShownNextFrame",
            {[](UpdateListScene& s) { Hide(s.b); }, [](UpdateListScene& s) { Show(s.b); },
             [](UpdateListScene&) {}},
            {"a:U b:OnDisable d:OnDisable a:L", "a:U b:OnEnable d:OnEnable a:L", "a:U b:U d:U a:L b:L d:L"}},
        ShowHideScript{"ChildShownUnderHiddenParentThenParentShown",
                       {[](UpdateListScene& s) { Hide(s.b); },
                        [](UpdateListScene& s)
                        {
                            Hide(s.d);
                            Show(s.b);
                        },
                        [](UpdateListScene& s) { Show(s.d); }, [](UpdateListScene&) {}},
                       {"a:U b:OnDisable d:OnDisable a:L", "a:U b:OnEnable a:L", "a:U d:OnEnable b:U a:L b:L",
                        "a:U b:U d:U a:L b:L d:L"}},
        ShowHideScript{"ShownHiddenShownInOneFrameAfterBeingHidden",
                       {[](UpdateListScene& s) { Hide(s.b); },
                        [](UpdateListScene& s)
                        {
                            Show(s.b);
                            Hide(s.b);
                            Show(s.b);
                        },
                        [](UpdateListScene&) {}},
                       {"a:U b:OnDisable d:OnDisable a:L",
                        "a:U b:OnEnable d:OnEnable b:OnDisable d:OnDisable b:OnEnable d:OnEnable a:L",
                        "a:U b:U d:U a:L b:L d:L"}},
        ShowHideScript{"NeverListedObjectShownThenHiddenAndShown",
                       {[](UpdateListScene& s) { Show(s.c); }, [](UpdateListScene& s) { Hide(s.c); },
                        [](UpdateListScene& s) { Show(s.c); }, [](UpdateListScene&) {}},
                       {"a:U c:Awake c:OnEnable b:U d:U a:L b:L d:L",
                        "c:Start a:U c:OnDisable b:U d:U a:L b:L d:L", "a:U c:OnEnable b:U d:U a:L b:L d:L",
                        "a:U b:U d:U c:U a:L b:L d:L c:L"}},
        // The lists built again while b is hidden keep its entries, skipped until it is shown.
        ShowHideScript{
            "HiddenWhileTheListsAreBuiltAgainThenShown",
            {[](UpdateListScene& s) { Hide(s.b); },
             [](UpdateListScene& s) { s.runtime.CreateObject("E").AddComponent<FrameLogger>(s.log, "e"); },
             [](UpdateListScene&) {}, [](UpdateListScene& s) { Show(s.b); }, [](UpdateListScene&) {}},
            {"a:U b:OnDisable d:OnDisable a:L", "a:U a:L", "e:Awake e:OnEnable e:Start a:U e:U a:L e:L",
             "a:U b:OnEnable d:OnEnable e:U a:L e:L", "a:U b:U d:U e:U a:L b:L d:L e:L"}},
        ShowHideScript{"HiddenAfterTheListsAreBuiltAgainThenShown",
                       {[](UpdateListScene& s)
                        {
                            s.runtime.CreateObject("E").AddComponent<FrameLogger>(s.log, "e");
                            Hide(s.d);
                        },
                        [](UpdateListScene&) {}, [](UpdateListScene& s) { Show(s.d); },
                        [](UpdateListScene&) {}},
                       {"a:U d:OnDisable b:U a:L b:L", "e:Awake e:OnEnable e:Start a:U b:U e:U a:L b:L e:L",
                        "a:U d:OnEnable b:U e:U a:L b:L e:L", "a:U b:U d:U e:U a:L b:L d:L e:L"}}),
    [](const ::testing::TestParamInfo<ShowHideScript>& script) { return std::string(script.param.name); });

// A pooled object (a payment text) hidden while the lists are built again and shown later needs
// no rebuild of its own: otherwise every rebuild drops the other hidden ones, and each show
// rebuilds again.
TEST(UpdateList, ObjectsThatRanBeforeStayListedWhileHidden)
{
    UpdateListScene scene;
    scene.b->SetActive(false);
    scene.runtime.CreateObject("E");
    EXPECT_EQ(scene.Frame(), SplitWords("a:U a:L"));
    const auto rebuilds = scene.runtime.UpdateListRebuilds();
    scene.b->SetActive(true);
    scene.log.clear();
    EXPECT_EQ(scene.Frame(), SplitWords("a:U b:U d:U a:L b:L d:L"));
    EXPECT_EQ(scene.runtime.UpdateListRebuilds(), rebuilds);
    // Never started under a hidden parent: it is not listed, and showing it builds them again.
    scene.c->SetActive(true);
    EXPECT_EQ(scene.Frame(), SplitWords("c:Start a:U b:U d:U c:U a:L b:L d:L c:L"));
    EXPECT_EQ(scene.runtime.UpdateListRebuilds(), rebuilds + 1);
}

namespace
{
// A component added disabled to object A, enabled at some moment, and what each frame logs.
struct EnabledLater
{
    const char* name;
    // Runs before frame 0; then, for each frame, what a's Update does before the frame's log.
    std::function<void(UpdateListScene&, Component&)> beforeFrames;
    std::vector<std::function<void(UpdateListScene&, Component&)>> changes;
    std::vector<const char*> frames;
};

class EnabledLaterTest : public ::testing::TestWithParam<EnabledLater>
{
};
} // namespace

// A component disabled before it ever started is left off the lists (a platform's collider
// while a creature stands on it): enabling it must still start and run it when it always did,
// from the next frame on.
TEST_P(EnabledLaterTest, StartsAndRunsAsIfItHadBeenListedAllAlong)
{
    UpdateListScene scene;
    const EnabledLater& script = GetParam();
    ASSERT_EQ(script.changes.size(), script.frames.size());
    auto& late = scene.a->AddComponent<FrameLogger>(scene.log, "z");
    late.SetEnabled(false);
    script.beforeFrames(scene, late);
    for (std::size_t frame = 0; frame < script.frames.size(); ++frame)
    {
        scene.aLogger->onNextUpdate = [&scene, &late, change = script.changes[frame]]
        { change(scene, late); };
        EXPECT_EQ(scene.Frame(), SplitWords(script.frames[frame])) << "frame " << frame;
    }
}

namespace
{
void Nothing(UpdateListScene&, Component&) {}
void Enable(UpdateListScene&, Component& component)
{
    component.SetEnabled(true);
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Runtime, EnabledLaterTest,
    ::testing::Values(
        EnabledLater{"EnabledBetweenFrames",
                     [](UpdateListScene& s, Component& c)
                     {
                         s.runtime.Step(1.0f / 60.0f);
                         s.runtime.Step(1.0f / 60.0f);
                         s.log.clear();
                         c.SetEnabled(true);
                     },
                     {Nothing, Nothing},
                     {"z:Start a:U z:U b:U d:U a:L z:L b:L d:L", "a:U z:U b:U d:U a:L z:L b:L d:L"}},
        EnabledLater{"EnabledFromAnEarlierUpdate",
                     [](UpdateListScene& s, Component&) { s.runtime.Step(1.0f / 60.0f); },
                     {Nothing, Enable, Nothing},
                     {"a:U b:U d:U a:L b:L d:L", "a:U z:OnEnable b:U d:U a:L b:L d:L",
                      "z:Start a:U z:U b:U d:U a:L z:L b:L d:L"}},
        EnabledLater{"EnabledDisabledAndEnabledAgain",
                     [](UpdateListScene& s, Component&) { s.runtime.Step(1.0f / 60.0f); },
                     {Enable, [](UpdateListScene&, Component& c) { c.SetEnabled(false); }, Enable, Nothing},
                     {"a:U z:OnEnable b:U d:U a:L b:L d:L", "z:Start a:U z:OnDisable b:U d:U a:L b:L d:L",
                      "a:U z:OnEnable z:U b:U d:U a:L z:L b:L d:L", "a:U z:U b:U d:U a:L z:L b:L d:L"}}),
    [](const ::testing::TestParamInfo<EnabledLater>& script) { return std::string(script.param.name); });

// Left off, it costs the frame nothing. Start, Update and LateUpdate lists (a, b and d started):
// without z none, a b d and a b d; with z enabled z, a z b d and a z b d.
TEST(UpdateList, ADisabledComponentThatNeverStartedIsNotWalked)
{
    UpdateListScene scene;
    auto& late = scene.a->AddComponent<FrameLogger>(scene.log, "z");
    late.SetEnabled(false);
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(scene.runtime.UpdateListEntries(), 6u);
    late.SetEnabled(true);
    EXPECT_EQ(scene.Frame(), SplitWords("z:Start a:U z:U b:U d:U a:L z:L b:L d:L"));
    EXPECT_EQ(scene.runtime.UpdateListEntries(), 9u);
}
