/*
 * Exercises DiContainer and the scene container kept by ProjectContext. Small services push a "+"
 * entry when built and a "-" entry when destroyed into one shared journal, so comparing that list
 * with an expected one checks laziness, dependency order and teardown order at once. Factories
 * receive a container and ask it for what their product needs. Mistakes are checked twice over, as
 * a thrown DiError and as an error in the captured log.
 */
#include "app/DiContainer.h"
#include "app/ProjectContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ZembraClicker;

namespace
{
// Plain services that write their construction and destruction into a journal.
struct Journal
{
    std::vector<std::string> entries;
};

struct Config
{
    explicit Config(Journal& journal) : _journal(journal) { _journal.entries.push_back("+Config"); }
    ~Config() { _journal.entries.push_back("-Config"); }
    Journal& _journal;
};

// Keeps a reference to its Config, so the Config has to be built before it and destroyed after it.
struct Save
{
    Save(Journal& journal, Config& usedConfig) : _journal(journal), config(usedConfig)
    {
        _journal.entries.push_back("+Save");
    }
    ~Save() { _journal.entries.push_back("-Save"); }
    Journal& _journal;
    Config& config;
};

struct Atlas
{
    explicit Atlas(Journal& journal) : _journal(journal) { _journal.entries.push_back("+Atlas"); }
    ~Atlas() { _journal.entries.push_back("-Atlas"); }
    Journal& _journal;
};

// Serves as a type without a binding, and in one case as the product of a factory that returns
// null.
struct Unbound
{
};

// CycleA and CycleB each need the other in the constructor, so neither can be built first.
struct CycleB;
struct CycleA
{
    explicit CycleA(CycleB&) {}
};
struct CycleB
{
    explicit CycleB(CycleA&) {}
};

// A template's main component: records whether it was injected before its creation-time code.
class Item : public Engine::Component
{
public:
    void Construct(Config& config) { _config = &config; }
    bool injectedBeforeAwake = false;
    Config* _config = nullptr;

protected:
    // Takes a snapshot at creation time: a Construct call that comes later sets _config but leaves
    // the flag false.
    void Awake() override { injectedBeforeAwake = _config != nullptr; }
};

class StartupDiContainerTest : public ::testing::Test
{
protected:
    // Binds without building. The Save factory gets its Config through the container it is handed,
    // which is what makes resolving Save pull in Config.
    void BindConfigAndSave(DiContainer& container)
    {
        container.BindSingle<Config>([this](DiContainer&) { return std::make_unique<Config>(journal); });
        container.BindSingle<Save>([this](DiContainer& c)
                                   { return std::make_unique<Save>(journal, c.Resolve<Config>()); });
    }

    // Lives in the fixture, so it is still there when containers local to a test body are
    // destroyed and their services write their last entries.
    Journal journal;
};
} // namespace

TEST_F(StartupDiContainerTest, SingleIsBuiltOnFirstRequestOnceWithItsDependenciesFirst)
{
    DiContainer container;
    BindConfigAndSave(container);
    EXPECT_TRUE(journal.entries.empty()) << "a lazy single must wait for its first request";

    Save& first = container.Resolve<Save>();
    Save& second = container.Resolve<Save>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first.config, &container.Resolve<Config>());
    // Three resolves of two types leave two entries. Config comes first because the Save factory
    // asks for it before calling the constructor.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"+Config", "+Save"}));
}

TEST_F(StartupDiContainerTest, NonLazySingleIsBuiltWhenTheSetIsCompleteAndOwnedInstancesGoInReverse)
{
    {
        DiContainer container;
        BindConfigAndSave(container);
        container.BindSingleNonLazy<Atlas>([this](DiContainer&) { return std::make_unique<Atlas>(journal); });
        EXPECT_TRUE(journal.entries.empty());
        container.ResolveNonLazy();
        EXPECT_EQ(journal.entries, (std::vector<std::string>{"+Atlas"}));
        // Building Save builds Config too, so with Atlas the count is 3.
        container.Resolve<Save>();
        container.ResolveNonLazy();
        EXPECT_EQ(container.ConstructedCount(), 3u) << "a second pass must not build the non-lazy one again";
    }
    // Construction ran Atlas, Config, Save and destruction runs backwards, so Save goes while its
    // Config is still alive.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"+Atlas", "+Config", "+Save", "-Save", "-Config", "-Atlas"}));
}

TEST_F(StartupDiContainerTest, InstanceIsNotOwnedAndADestroyedComponentNeverResolves)
{
    Engine::Runtime runtime;
    DiContainer container(&runtime);
    // A local declared after the container, so it is destroyed first; the container must not
    // delete it as one of its own.
    Config config(journal);
    container.BindInstance(config);
    EXPECT_EQ(&container.Resolve<Config>(), &config);

    Engine::GameObject& object = runtime.CreateObject("Item");
    Item& item = object.AddComponent<Item>();
    container.BindInstance(item);
    EXPECT_EQ(&container.Resolve<Item>(), &item);
    // From here the item reference dangles. The binding is never removed, so the container itself
    // has to notice that the component is gone.
    runtime.DestroyImmediate(object);
    Engine::LogCapture log;
    EXPECT_THROW(container.Resolve<Item>(), DiError);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has been destroyed"));
}

TEST_F(StartupDiContainerTest, MistakesInAnInstallerAreClearErrors)
{
    struct Case
    {
        const char* name;
        std::function<void(DiContainer&)> act;
        const char* message;
    };
    std::vector<Case> cases = {
        {"unbound type", [](DiContainer& c) { c.Resolve<Unbound>(); }, "No binding for"},
        {"bound twice",
         [this](DiContainer& c)
         {
             // No resolve follows, so the second bind itself must throw.
             c.BindSingle<Config>([this](DiContainer&) { return std::make_unique<Config>(journal); });
             c.BindSingle<Config>([this](DiContainer&) { return std::make_unique<Config>(journal); });
         },
         "already has a binding for"},
        {"cycle",
         [](DiContainer& c)
         {
             // Both bindings are legal on their own. Resolving CycleA asks for CycleB, whose
             // factory asks for CycleA while that is still under construction, and there the error
             // is raised.
             c.BindSingle<CycleA>([](DiContainer& d)
                                  { return std::make_unique<CycleA>(d.Resolve<CycleB>()); });
             c.BindSingle<CycleB>([](DiContainer& d)
                                  { return std::make_unique<CycleB>(d.Resolve<CycleA>()); });
             c.Resolve<CycleA>();
         },
         "Circular dependency while constructing"},
        {"factory made nothing",
         [](DiContainer& c)
         {
             c.BindSingle<Unbound>([](DiContainer&) { return std::unique_ptr<Unbound>(); });
             c.Resolve<Unbound>();
         },
         "made nothing"},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        // A fresh container and log per case keep one case's bindings and messages from satisfying
        // the next.
        DiContainer container;
        Engine::LogCapture log;
        EXPECT_THROW(testCase.act(container), DiError);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, testCase.message));
    }
}

TEST_F(StartupDiContainerTest, UnboundTypeErrorNamesTheType)
{
    DiContainer container;
    Engine::LogCapture log;
    try
    {
        container.Resolve<Unbound>();
        FAIL() << "resolving an unbound type must fail";
    }
    catch (const DiError& error)
    {
        EXPECT_NE(std::string(error.what()).find("Unbound"), std::string::npos) << error.what();
    }
    // TryResolve reports the same missing binding as null instead of throwing.
    EXPECT_EQ(container.TryResolve<Unbound>(), nullptr);
}

TEST_F(StartupDiContainerTest, SceneContainerFindsAppWideBindingsAndItsOwnStayItsOwn)
{
    DiContainer app;
    app.BindSingle<Config>([this](DiContainer&) { return std::make_unique<Config>(journal); });
    {
        // No runtime, and app as the parent: a type not bound here is looked up there.
        DiContainer scene(nullptr, &app);
        scene.BindSingle<Save>([this](DiContainer& c)
                               { return std::make_unique<Save>(journal, c.Resolve<Config>()); });
        Save& save = scene.Resolve<Save>();
        EXPECT_EQ(&save.config, &app.Resolve<Config>());
        EXPECT_FALSE(app.HasBinding<Save>());
    }
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"+Config", "+Save", "-Save"}))
        << "the app-wide single must outlive the scene container";
}

TEST_F(StartupDiContainerTest, TemplateFactoryMakesANewInjectedObjectPerCall)
{
    Engine::Runtime runtime;
    DiContainer container(&runtime);
    container.BindSingle<Config>([this](DiContainer&) { return std::make_unique<Config>(journal); });
    container.BindFactory<Item>(
        [&runtime](DiContainer& c) -> Item&
        {
            // AddComponent comes before Construct, so the flag can become true only if Awake is
            // held back until the Config has been injected.
            Item& item = runtime.CreateObject("Item").AddComponent<Item>();
            item.Construct(c.Resolve<Config>());
            return item;
        });
    Item& first = container.Create<Item>();
    Item& second = container.Create<Item>();
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.injectedBeforeAwake) << "creation-time code ran before injection";
    EXPECT_TRUE(second.injectedBeforeAwake);
    Engine::LogCapture log;
    EXPECT_THROW(container.Resolve<Item>(), DiError) << "a factory binding hands out new objects only";
}

TEST_F(StartupDiContainerTest, SceneContainerIsDroppedWhenItsSceneUnloadsAfterItsObjects)
{
    Engine::Runtime runtime;
    ProjectContext& context = runtime.AddService(std::make_unique<ProjectContext>(runtime));
    // Bound once in the app-wide container, so both loads of the scene share one Config.
    context.Container().BindSingle<Config>([this](DiContainer&)
                                           { return std::make_unique<Config>(journal); });

    // A component of the scene that reports its teardown into the same journal.
    class SceneObject : public Engine::Component
    {
    public:
        explicit SceneObject(Journal& journal) : _journal(journal) {}

    protected:
        void OnDestroy() override { _journal.entries.push_back("-SceneObject"); }

    private:
        Journal& _journal;
    };

    runtime.RegisterScene(0, "Main",
                          [&](Engine::Scene& scene)
                          {
                              // Called from the build function, so each load gets a new container;
                              // a kept one would refuse the second Save binding.
                              DiContainer& container = context.BeginSceneContainer();
                              scene.CreateRoot("Object").AddComponent<SceneObject>(journal);
                              container.BindSingle<Save>(
                                  [this](DiContainer& c)
                                  { return std::make_unique<Save>(journal, c.Resolve<Config>()); });
                              // Built now so that its destruction shows up in the journal when the
                              // scene unloads.
                              container.Resolve<Save>();
                          });
    runtime.RegisterScene(1, "Loading", [](Engine::Scene&) {});
    runtime.LoadScene(0);
    ASSERT_NE(context.SceneContainer(), nullptr);
    EXPECT_TRUE(context.SceneContainer()->HasBinding<Save>());

    // Unloading destroys the scene's objects first and the container after them, so the Save is
    // still alive during OnDestroy.
    runtime.LoadScene(1);
    EXPECT_EQ(context.SceneContainer(), nullptr);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"+Config", "+Save", "-SceneObject", "-Save"}));

    runtime.LoadScene(0);
    EXPECT_EQ(journal.entries.back(), "+Save") << "a reloaded scene gets a fresh set";
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "+Config"), 1);
}
