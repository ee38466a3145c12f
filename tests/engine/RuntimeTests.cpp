/*
 * Checks the lifetime rules of Runtime: the order of component hooks, deferred and immediate
 * destruction, scene loads, the object tree and its transforms, and services. Most tests attach a
 * Recorder, which writes each hook to the fixture's journal, then advance frames with Step and
 * compare the entries. Callbacks run from Update or OnDestroy change the tree while the runtime is
 * working on it, which is where order matters most. Handles are used to ask about objects that may
 * already be gone, since a plain reference cannot answer that.
 */
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Records every lifecycle hook it receives into a shared journal.
class Recorder : public Component
{
public:
    // Keeps a reference to the journal, so the vector must outlive the component, including its
    // OnDestroy.
    Recorder(std::vector<std::string>& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

    std::function<void()> onUpdate;

protected:
    void Awake() override { _journal.push_back(_tag + ":Awake"); }
    void OnEnable() override { _journal.push_back(_tag + ":OnEnable"); }
    void Start() override { _journal.push_back(_tag + ":Start"); }
    void Update(float) override
    {
        // Written before the callback, so hooks that the callback sets off appear after this
        // entry.
        _journal.push_back(_tag + ":Update");
        if (onUpdate)
            onUpdate();
    }
    void OnDisable() override { _journal.push_back(_tag + ":OnDisable"); }
    void OnDestroy() override { _journal.push_back(_tag + ":OnDestroy"); }

private:
    std::vector<std::string>& _journal;
    std::string _tag;
};

class RuntimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two scenes have differently named roots, so looking up a name tells which scene is
        // loaded.
        runtime.RegisterScene(0, "First", [](Scene& scene) { scene.CreateRoot("FirstRoot"); });
        runtime.RegisterScene(1, "Second", [](Scene& scene) { scene.CreateRoot("SecondRoot"); });
        runtime.LoadScene(0);
    }
    // The journal outlives the runtime: components write to it while they are torn down.
    std::vector<std::string> journal;
    Runtime runtime;
};
} // namespace

TEST_F(RuntimeTest, HooksRunInOrderAndAwakeWaitsForTheBuildScope)
{
    {
        // Awake and OnEnable are held back until this scope closes, so everything built inside it
        // is complete when they run.
        Runtime::BuildScope scope(runtime);
        auto& object = runtime.CreateObject("A");
        object.AddComponent<Recorder>(journal, "a");
        EXPECT_TRUE(journal.empty()) << "creation-time code must wait until injection is done";
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    // Start is left for the first step and runs once, just before the first Update. The second
    // step adds only another Update.
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
}

TEST_F(RuntimeTest, InactiveObjectsAreAwokenWhenFirstActivated)
{
    auto& parent = runtime.CreateObject("Parent");
    // Deactivated before the child gets its component. The child is active itself but not in the
    // tree, so neither Awake nor Update runs, not even across a step.
    parent.SetActive(false);
    auto& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>(journal, "c");
    runtime.Step(0.016f);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "c:OnDisable");
}

TEST_F(RuntimeTest, DeferredDestroyKeepsObjectUntilEndOfFrameThenHandlesReadNone)
{
    auto& object = runtime.CreateObject("Doomed");
    auto& recorder = object.AddComponent<Recorder>(journal, "d");
    Handle<GameObject> objectHandle = object.GetHandle();
    Handle<Recorder> componentHandle = recorder.GetHandle<Recorder>();
    runtime.Step(0.016f);

    // Destroy called during Update only schedules the removal. The frame finishes first, then the
    // object goes, so by the time this same Step returns both handles read empty.
    recorder.onUpdate = [&] { runtime.Destroy(object); };
    runtime.Step(0.016f);
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(runtime.Find("Doomed"), nullptr);
    EXPECT_EQ(journal.back(), "d:OnDestroy");
}

TEST_F(RuntimeTest, DestroyImmediateFromOwnUpdateIsSafeAndSkipsLaterComponents)
{
    auto& first = runtime.CreateObject("First");
    auto& second = runtime.CreateObject("Second");
    auto& a = first.AddComponent<Recorder>(journal, "a");
    second.AddComponent<Recorder>(journal, "b");
    // Gets Awake, OnEnable, Start and the first Update out of the way, so the journal holds only
    // what the next frame does.
    runtime.Step(0.016f);
    journal.clear();

    // First was created earlier, so a updates before b. Destroying Second at that point means b
    // gets OnDisable and OnDestroy but no Update in this frame, although the update pass has
    // already begun.
    a.onUpdate = [&]
    {
        runtime.DestroyImmediate(second);
        runtime.DestroyImmediate(first); // destroys the object whose component is running
    };
    runtime.Step(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Update", "b:OnDisable", "b:OnDestroy", "a:OnDisable",
                                                 "a:OnDestroy"}));
    EXPECT_EQ(runtime.ActiveScene()->RootCount(), 1u); // only FirstRoot from the scene builder
}

TEST_F(RuntimeTest, SceneLoadDestroysSceneObjectsButKeepsPersistentOnes)
{
    auto& kept = runtime.CreateObject("Kept");
    runtime.DontDestroyOnLoad(kept);
    auto& lost = runtime.CreateObject("Lost");
    Handle<GameObject> keptHandle = kept.GetHandle();
    Handle<GameObject> lostHandle = lost.GetHandle();

    // Called outside a frame, so the load is complete when this returns and no step is needed.
    runtime.LoadScene(1);
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(lostHandle);
    EXPECT_NE(runtime.Find("SecondRoot"), nullptr);
    EXPECT_EQ(runtime.Find("FirstRoot"), nullptr);
}

TEST_F(RuntimeTest, SceneLoadInsideFrameWaitsForTheEndOfTheFrame)
{
    auto& object = runtime.CreateObject("Loader");
    auto& recorder = object.AddComponent<Recorder>(journal, "l");
    bool sawSecondDuringFrame = false;
    recorder.onUpdate = [&]
    {
        // Inside a frame the load is only noted. SecondRoot cannot be found on the next line, but
        // it exists once this Step has returned.
        runtime.LoadScene(1);
        sawSecondDuringFrame = runtime.Find("SecondRoot") != nullptr;
    };
    runtime.Step(0.016f);
    EXPECT_FALSE(sawSecondDuringFrame);
    EXPECT_NE(runtime.Find("SecondRoot"), nullptr);
}

TEST_F(RuntimeTest, PathsAndReparentingKeepWorldPosition)
{
    auto& root = runtime.CreateObject("Root");
    auto& a = root.CreateChild("A");
    auto& b = a.CreateChild("B");
    EXPECT_EQ(b.GetPath(), "/Root/A/B");
    EXPECT_EQ(runtime.Find("Root/A/B"), &b);
    EXPECT_EQ(root.FindByPath("A/B"), &b);

    a.SetLocalPosition({100, 50});
    a.SetLocalScale({2, 2, 1});
    b.SetLocalPosition({10, 0});
    // A's scale applies to B's offset: 100 + 2 * 10 = 120.
    EXPECT_FLOAT_EQ(b.WorldPosition().x, 120.0f);
    // Passing true keeps the world placement. B loses A's scale of 2 as an inherited factor, so
    // its own local scale must become 2, and it is added behind A at index 1.
    b.SetParent(&root, true);
    EXPECT_NEAR(b.WorldPosition().x, 120.0f, 1e-4);
    EXPECT_NEAR(b.LocalScale().x, 2.0f, 1e-4);
    EXPECT_EQ(b.SiblingIndex(), 1);
    b.SetAsFirstSibling();
    EXPECT_EQ(root.Child(0).Name(), "B");
}

TEST_F(RuntimeTest, RotatedParentTransformsChildPoints)
{
    auto& root = runtime.CreateObject("Root");
    root.SetLocalRotation(90.0f);
    auto& child = root.CreateChild("Child");
    child.SetLocalPosition({10, 0});
    Vec3 world = child.WorldPosition();
    EXPECT_NEAR(world.x, 0.0f, 1e-4);
    EXPECT_NEAR(world.y, 10.0f, 1e-4); // counter-clockwise, y-up
    // The way back: world (0, 10) returns to local (10, 0), so the inverse undoes the parent's
    // rotation.
    Vec2 back = root.InverseTransformPoint(world.XY());
    EXPECT_NEAR(back.x, 10.0f, 1e-4);
}

namespace
{
// Runs game code from inside its own teardown.
class TeardownHook : public Component
{
public:
    std::function<void()> onDestroy;

protected:
    void OnDestroy() override
    {
        if (onDestroy)
            onDestroy();
    }
};

struct TeardownChange
{
    const char* name;
    // Makes a change to the dying tree from inside the hook; reports whether what it made lives.
    std::function<std::function<bool()>(GameObject& dying, std::vector<std::string>& journal)> make;
};

class TeardownChangeTest : public RuntimeTest, public ::testing::WithParamInterface<TeardownChange>
{
};
} // namespace

// Whatever OnDestroy adds to a tree that is being torn down goes down with it: nothing is left
// alive under a destroyed parent.
TEST_P(TeardownChangeTest, WhatTeardownAddsIsTornDownToo)
{
    auto& parent = runtime.CreateObject("Parent");
    auto& child = parent.CreateChild("Child");
    // The hook sits on the child while the parent is the one destroyed, so it fires in the middle
    // of the parent's teardown.
    auto& hook = child.AddComponent<TeardownHook>();
    std::function<bool()> madeIsAlive;
    hook.onDestroy = [&] { madeIsAlive = GetParam().make(child, journal); };
    runtime.Step(0.016f);

    runtime.DestroyImmediate(parent);
    // An empty function here would mean that the hook never ran. Calling it would then throw, so
    // the test stops first.
    ASSERT_TRUE(madeIsAlive);
    EXPECT_FALSE(madeIsAlive());
    EXPECT_TRUE(child.IsDestroyed());
}

INSTANTIATE_TEST_SUITE_P(
    Runtime, TeardownChangeTest,
    ::testing::Values(
        TeardownChange{"SiblingObject",
                       [](GameObject& dying, std::vector<std::string>& journal) -> std::function<bool()>
                       {
                           // Adds a child to a parent whose children are being torn down at that
                           // moment. A teardown working from a list copied beforehand would miss
                           // it.
                           auto& late = dying.Parent()->CreateChild("Late");
                           late.AddComponent<Recorder>(journal, "late");
                           // The handle is captured by value, so the question can still be asked
                           // after the object has been destroyed.
                           return [handle = late.GetHandle()] { return handle.IsAlive(); };
                       }},
        TeardownChange{"ComponentOnTheSameObject",
                       [](GameObject& dying, std::vector<std::string>& journal) -> std::function<bool()>
                       {
                           // Adds a component to the very object whose components are being
                           // destroyed, so it too must be picked up before the teardown ends.
                           auto handle = dying.AddComponent<Recorder>(journal, "late").GetHandle();
                           return [handle] { return handle.IsAlive(); };
                       }}),
    [](const ::testing::TestParamInfo<TeardownChange>& change) { return std::string(change.param.name); });

// Unloading a scene whose object spawns another root of that scene while it goes: the new root
// is torn down like the others, so the systems listening for destroyed objects hear of it.
TEST_F(RuntimeTest, SceneUnloadTearsDownRootsAddedDuringTheUnload)
{
    auto& first = runtime.CreateObject("First");
    auto& hook = first.AddComponent<TeardownHook>();
    // Late is added to the scene being unloaded, not to the one being loaded, after the unload has
    // already begun.
    hook.onDestroy = [&] { first.GetScene()->CreateRoot("Late"); };
    runtime.Step(0.016f);
    std::vector<std::string> destroyed;
    // Records the name while the object is still being destroyed and its name can be read. The
    // vector is declared first, so it outlives the subscription that writes to it.
    Subscription listening(runtime.ObjectDestroying,
                           [&](GameObject& object) { destroyed.push_back(object.Name()); });

    runtime.LoadScene(1);
    // The new root comes last because it was added during First's teardown, and it is announced
    // like the others.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"FirstRoot", "First", "Late"}));
}

// A component removed on its own whose OnDestroy takes its object with it: its hooks run once,
// and the object goes down as usual.
TEST_F(RuntimeTest, OnDestroyThatDestroysItsOwnObjectRunsOnce)
{
    auto& object = runtime.CreateObject("Owner");
    auto& hook = object.AddComponent<TeardownHook>();
    object.AddComponent<Recorder>(journal, "other");
    int calls = 0;
    hook.onDestroy = [&]
    {
        ++calls;
        // The object's teardown comes across the hook that is already running its OnDestroy. It
        // must be passed over, or the callback would call itself again and calls would exceed 1.
        runtime.DestroyImmediate(object);
    };
    runtime.Step(0.016f);
    auto owner = object.GetHandle();

    // Removes only the component, and not before the end of the next step. The rest of the object,
    // the other recorder included, goes because of the nested call.
    runtime.Destroy(hook);
    runtime.Step(0.016f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(owner.IsAlive());
    EXPECT_EQ(journal.back(), "other:OnDestroy");
}

namespace
{
// Something of the game's that a runtime may hold but must not make.
struct GameOwnedThing
{
    explicit GameOwnedThing(Engine::Runtime&) {}
};

struct EngineOwnedThing : Engine::EngineService
{
    explicit EngineOwnedThing(Engine::Runtime&) {}
};

// True when the call is well-formed for T. Service must state its condition in its declaration for
// this to work: a check inside its body would not make the concept false.
template <typename T>
concept MadeOnRequest = requires(Engine::Runtime& runtime)
{
    runtime.Service<T>();
};
} // namespace

TEST(RuntimeServices, OnlyEngineSystemsAreMadeOnRequestOthersAreRegisteredByHand)
{
    static_assert(MadeOnRequest<EngineOwnedThing>);
    static_assert(!MadeOnRequest<GameOwnedThing>, "the game's containers make the game's services");

    Engine::Runtime runtime;
    // The first call makes the service, and the second must return the same object, hence the
    // comparison of addresses.
    EngineOwnedThing& made = runtime.Service<EngineOwnedThing>();
    EXPECT_EQ(&runtime.Service<EngineOwnedThing>(), &made) << "one per runtime";
    // GetService only looks the type up. It gives null until AddService has handed an instance to
    // the runtime, and then returns that same instance.
    EXPECT_EQ(runtime.GetService<GameOwnedThing>(), nullptr);
    GameOwnedThing& registered = runtime.AddService(std::make_unique<GameOwnedThing>(runtime));
    EXPECT_EQ(runtime.GetService<GameOwnedThing>(), &registered);
}
