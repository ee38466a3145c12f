/*
 * Checks that sprites, emitters and text on scene objects take on the look of the current world.
 * AssetBundlesManager holds the bundle of the world, AtlasManager reads its atlases, and
 * RefreshAtlases then announces AtlasesUpdated to the components that listen. Image and sprite
 * updaters react once and then keep what they have, while emitters and font presets follow every
 * change. The fixture loads bundles but does not refresh the atlases, so a test can look at the
 * time before they are ready.
 */
#include "AssetTestBundles.h"
#include "engine/base/Log.h"
#include "engine/motion/SpriteEmitter.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "services/AssetBundlesManager.h"
#include "services/AtlasManager.h"
#include "services/ChangeFontMaterialPresetByEnvironment.h"
#include "services/EmitterAtlasReferenceUpdater.h"
#include "services/ImageAtlasReferenceUpdater.h"

#include <gtest/gtest.h>

using namespace ZembraClicker;
using Engine::LogLevel;

namespace
{
// Two worlds whose main atlases both hold a "Platform" sprite, and a runtime to host components.
class AssetReskinTest : public ::testing::Test
{
protected:
    // The atlas manager works on the bundle manager, so the bundles come first. RefreshAtlases is
    // left to the tests.
    void SetUp() override
    {
        content.MainBundle("dragons");
        content.MainBundle("monsters");
        bundles = std::make_unique<AssetBundlesManager>(content.Root());
        atlases = std::make_unique<AtlasManager>(*bundles);
    }
    // The components in the runtime are tied to the atlas manager, so they are destroyed while it
    // still exists.
    void TearDown() override { runtime.reset(); }

    // The order matters: refreshing announces the change, and listeners fetch their sprites right
    // then. Before the new bundle is loaded they would get those of the old world.
    void SwitchTo(GameEnvironment world)
    {
        bundles->SetCurrentGameEnvironment(world);
        bundles->LoadAllBundles();
        atlases->RefreshAtlases();
    }

    // The sprite the scene was saved with: same name, not from any world's atlas.
    static Engine::Sprite SceneSprite(const std::string& name)
    {
        // Its path starts at scene/ and not at a bundle, so a sprite that was not replaced can be
        // told from a world's sprite of the same name.
        auto data = std::make_shared<Engine::SpriteData>();
        data->name = name;
        data->sourcePath = "scene/" + name + ".svg";
        return data;
    }
    // Climbs three folders up from the sprite file and returns that folder's name, so
    // root/maincontent_dragons/a/b/Platform.svg gives maincontent_dragons. No sprite gives an
    // empty string, so a comparison fails instead of crashing.
    static std::string BundleOf(const Engine::Sprite& sprite)
    {
        return sprite ? std::filesystem::path(sprite->sourcePath)
                            .parent_path()
                            .parent_path()
                            .parent_path()
                            .filename()
                            .string()
                      : std::string();
    }

    AssetTests::TestContent content;
    std::unique_ptr<AssetBundlesManager> bundles;
    std::unique_ptr<AtlasManager> atlases;
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
};
} // namespace

TEST_F(AssetReskinTest, RefreshingAtlasesTellsTheSceneAndServesTheWorldsSprites)
{
    int updates = 0;
    // The handler stays attached while this object lives. The counter it writes to is declared
    // before it and so outlives it.
    Engine::Subscription subscription(atlases->AtlasesUpdated, [&] { ++updates; });
    EXPECT_FALSE(atlases->IsInited());
    atlases->RefreshAtlases();
    EXPECT_TRUE(atlases->IsInited());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(BundleOf(atlases->GetSpriteByName("Platform")), "maincontent_dragons");
    SwitchTo(GameEnvironment::Monsters);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(BundleOf(atlases->GetSpriteByName("Platform")), "maincontent_monsters");
    EXPECT_EQ(atlases->GetCurrentGameEnvironment(), GameEnvironment::Monsters);
    // A name the atlas does not hold gives null.
    EXPECT_EQ(atlases->GetSpriteByName("Nope"), nullptr);
}

TEST_F(AssetReskinTest, WithoutAMainAtlasASpriteRequestIsAnError)
{
    AssetTests::TestContent bare;
    // The bundle exists and can be loaded, but it holds a text and no atlas. This separates a
    // missing atlas from a missing bundle.
    bare.Write("maincontent_dragons", "Marker.txt", "no atlases here");
    AssetBundlesManager bareBundles(bare.Root());
    AtlasManager bareAtlases(bareBundles);
    Engine::LogCapture log;
    EXPECT_EQ(bareAtlases.GetSpriteByName("Platform"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Trying to get a sprite(Platform) from main atlas but there is no atlas."));
}

TEST_F(AssetReskinTest, SceneImagesAndSpritesReskinOnceWithTheAtlasCurrentThen)
{
    // One function puts the component with its scene sprite on an object and the other reads what
    // is shown, so both kinds of component go through the same steps.
    struct Case
    {
        const char* kind;
        std::function<void(Engine::GameObject&)> add;
        std::function<Engine::Sprite(Engine::GameObject&)> shown;
    };
    const std::vector<Case> cases = {
        {"sprite renderer",
         [](Engine::GameObject& o)
         { o.AddComponent<Engine::SpriteRenderer>().SetSprite(SceneSprite("Platform")); },
         [](Engine::GameObject& o) { return o.GetComponent<Engine::SpriteRenderer>()->GetSprite(); }},
        {"ui image",
         [](Engine::GameObject& o)
         {
             o.AddComponent<Engine::RectTransform>();
             o.AddComponent<Engine::Image>().SetSprite(SceneSprite("Platform"));
         },
         [](Engine::GameObject& o) { return o.GetComponent<Engine::Image>()->GetSprite(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // The old runtime goes before the old atlas manager, because its components still refer to
        // that manager. The new manager has not been refreshed, and the world goes back to Dragons
        // since the previous pass ended in Monsters.
        runtime = std::make_unique<Engine::Runtime>();
        atlases = std::make_unique<AtlasManager>(*bundles);
        bundles->SetCurrentGameEnvironment(GameEnvironment::Dragons);
        bundles->LoadAllBundles();

        Engine::GameObject& object = runtime->CreateObject("Platform");
        c.add(object);
        object.AddComponent<ImageAtlasReferenceUpdater>().Init(*atlases);
        // The step lets the updater start. It finds no atlas yet, so it must leave the sprite
        // alone and wait.
        runtime->Step(0.1f);
        EXPECT_EQ(c.shown(object)->sourcePath, "scene/Platform.svg")
            << "nothing changes before the atlas is ready";
        EXPECT_TRUE(object.GetComponent<ImageAtlasReferenceUpdater>()->IsWaitingForAtlas());

        // No step follows before the check, so the sprite has to change during the announcement
        // itself.
        atlases->RefreshAtlases();
        EXPECT_EQ(BundleOf(c.shown(object)), "maincontent_dragons");
        EXPECT_FALSE(object.GetComponent<ImageAtlasReferenceUpdater>()->IsWaitingForAtlas());

        // The updater stopped listening for a new sprite after its first change, so the object
        // keeps the Dragons one although the atlases are now those of Monsters.
        SwitchTo(GameEnvironment::Monsters);
        EXPECT_EQ(BundleOf(c.shown(object)), "maincontent_dragons") << "it re-skins only once";

        // One started after the atlas is ready re-skins at once.
        Engine::GameObject& late = runtime->CreateObject("Late");
        c.add(late);
        late.AddComponent<ImageAtlasReferenceUpdater>().Init(*atlases);
        runtime->Step(0.1f);
        EXPECT_EQ(BundleOf(c.shown(late)), "maincontent_monsters");
    }
}

TEST_F(AssetReskinTest, AnUpdaterWithNothingToReskinOrNoAtlasServiceSaysSo)
{
    Engine::LogCapture log;
    // The object has neither an image nor a sprite renderer, so there is nothing to re-skin, and
    // the error must name the object.
    runtime->CreateObject("Empty").AddComponent<ImageAtlasReferenceUpdater>().Init(*atlases);
    runtime->Step(0.1f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Empty"));

    log.Clear();
    Engine::GameObject& orphan = runtime->CreateObject("Orphan");
    orphan.AddComponent<Engine::SpriteRenderer>().SetSprite(SceneSprite("Platform"));
    // Init is left out on purpose here, so the updater has no atlas manager. It tries again in
    // each frame, and three steps give three messages.
    auto& updater = orphan.AddComponent<ImageAtlasReferenceUpdater>();
    for (int frame = 0; frame < 3; ++frame)
        runtime->Step(0.1f);
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [](const auto& e) { return e.message.find("/Orphan") != std::string::npos; }),
              3)
        << "once a frame, naming the object's path";
    // A late Init is enough to recover: the updater has not given up and changes the sprite as
    // soon as the atlases are ready.
    updater.Init(*atlases);
    atlases->RefreshAtlases();
    runtime->Step(0.1f);
    EXPECT_EQ(BundleOf(orphan.GetComponent<Engine::SpriteRenderer>()->GetSprite()), "maincontent_dragons");
}

TEST_F(AssetReskinTest, TextTakesItsWorldsFontPresetOrTheFirstWithAnError)
{
    // A preset holds the fill colour, the outline colour and the outline width, in the order in
    // which they are read back from the text below.
    const FontMaterialPreset ruby{{0.9f, 0.2f, 0.2f, 1.0f}, {0.2f, 0.0f, 0.0f, 1.0f}, 4.0f};
    const FontMaterialPreset lime{{0.5f, 1.0f, 0.2f, 1.0f}, {0.1f, 0.2f, 0.0f, 1.0f}, 6.0f};
    // An empty applied means that the text must stay as it was, and a null error means that no
    // message about a FontMaterial may appear.
    struct Case
    {
        const char* why;
        std::vector<MaterialForEnvironment> materials;
        GameEnvironment world;
        std::optional<FontMaterialPreset> applied;
        const char* error;
    };
    // With presets for both worlds, Monsters gets lime. With one for Dragons alone, Monsters gets
    // ruby, the first in the list, and an error. An empty list changes nothing and logs an error.
    const std::vector<Case> cases = {
        {"own preset",
         {{GameEnvironment::Dragons, ruby}, {GameEnvironment::Monsters, lime}},
         GameEnvironment::Monsters,
         lime,
         nullptr},
        {"only Dragons",
         {{GameEnvironment::Dragons, ruby}},
         GameEnvironment::Monsters,
         ruby,
         "Could not find a FontMaterial for Environment(Monsters) in object (Label). Will use first one "
         "available."},
        {"none",
         {},
         GameEnvironment::Monsters,
         std::nullopt,
         "There are no FontMaterial set for Environment(Monsters) in object (Label)."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        runtime = std::make_unique<Engine::Runtime>();
        // The atlases are not refreshed in this test: a preset depends on the world alone, so the
        // text does not have to wait for sprites.
        bundles->SetCurrentGameEnvironment(c.world);
        bundles->LoadAllBundles();
        Engine::LogCapture log;
        {
            // The presets and Init are set inside the scope. Once it closes the text must have its
            // look, without a step of the runtime.
            Engine::Runtime::BuildScope scope(*runtime);
            Engine::GameObject& label = runtime->CreateObject("Label");
            label.AddComponent<Engine::RectTransform>();
            // White is in neither preset, so a text that is still white shows that nothing was
            // applied.
            label.AddComponent<Engine::Text>().SetColor(Engine::Color::White());
            auto& changer = label.AddComponent<ChangeFontMaterialPresetByEnvironment>();
            changer.EnvironmentMaterials = c.materials;
            changer.Init(*atlases);
        }
        // Looked up again by name, because the references from the scope above have ended with it.
        auto* text = runtime->Find("Label")->GetComponent<Engine::Text>();
        FontMaterialPreset shown{text->GetColor(), text->OutlineColor(), text->OutlineWidth()};
        if (c.applied)
        {
            EXPECT_EQ(shown, *c.applied);
        }
        else
        {
            EXPECT_EQ(shown.fill, Engine::Color::White()) << "nothing to apply leaves the text as it is";
        }
        if (c.error)
        {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        }
        else
        {
            EXPECT_FALSE(log.Contains(LogLevel::Error, "FontMaterial"));
        }
    }
}

TEST_F(AssetReskinTest, TextFollowsAWorldChangeAnnouncedByTheAtlases)
{
    const FontMaterialPreset ruby{{0.9f, 0.2f, 0.2f, 1.0f}, {0.2f, 0.0f, 0.0f, 1.0f}, 4.0f};
    const FontMaterialPreset lime{{0.5f, 1.0f, 0.2f, 1.0f}, {0.1f, 0.2f, 0.0f, 1.0f}, 6.0f};
    // Declared outside the scope to be read after the switch. It points into the label, so it must
    // not be used once the label is destroyed.
    Engine::Text* text = nullptr;
    {
        Engine::Runtime::BuildScope scope(*runtime);
        Engine::GameObject& label = runtime->CreateObject("Label");
        label.AddComponent<Engine::RectTransform>();
        text = &label.AddComponent<Engine::Text>();
        auto& changer = label.AddComponent<ChangeFontMaterialPresetByEnvironment>();
        changer.EnvironmentMaterials = {{GameEnvironment::Dragons, ruby}, {GameEnvironment::Monsters, lime}};
        changer.Init(*atlases);
    }
    EXPECT_EQ(text->GetColor(), ruby.fill);
    // The refresh inside SwitchTo is what reaches the text; no step of the runtime is needed.
    SwitchTo(GameEnvironment::Monsters);
    EXPECT_EQ(text->GetColor(), lime.fill);
    runtime->DestroyImmediate(*runtime->Find("Label"));
    runtime->Step(0.1f);
    // The label was the one listener, so the count must drop to 0.
    EXPECT_EQ(atlases->AtlasesUpdated.SubscriberCount(), 0u) << "a destroyed text stops listening";
    // Announces once more with the label gone, which would reach a destroyed component if it were
    // still subscribed.
    SwitchTo(GameEnvironment::Dragons);
}

TEST_F(AssetReskinTest, EmittersFlyTheCurrentWorldsSpriteAfterEveryWorldSwitch)
{
    bundles->SetCurrentGameEnvironment(GameEnvironment::Dragons);
    bundles->LoadAllBundles();
    Engine::GameObject& object = runtime->CreateObject("FlyingCoins");
    auto& emitter = object.AddComponent<Engine::SpriteEmitter>();
    Engine::EmitterDescription description;
    // The description holds a name and no sprite, so the updater can look the same name up again
    // in the atlas of whichever world comes next.
    description.sprite = "Platform";
    emitter.SetDescription(description);
    object.AddComponent<EmitterAtlasReferenceUpdater>().Init(*atlases);
    runtime->Step(0.1f);
    EXPECT_EQ(emitter.ParticleSprite(), nullptr) << "nothing before the atlas is ready";

    atlases->RefreshAtlases();
    EXPECT_EQ(BundleOf(emitter.ParticleSprite()), "maincontent_dragons");
    SwitchTo(GameEnvironment::Monsters);
    EXPECT_EQ(BundleOf(emitter.ParticleSprite()), "maincontent_monsters");
    // Going back to Dragons shows that the emitter keeps listening, where an image updater stops
    // after its first change.
    SwitchTo(GameEnvironment::Dragons);
    EXPECT_EQ(BundleOf(emitter.ParticleSprite()), "maincontent_dragons");

    // A particle emitted now shows the world's sprite.
    emitter.StartAnimation({0.0f, 0.0f}, {10.0f, 10.0f});
    // One short step is enough for a particle to appear as a child of the emitter's object.
    runtime->Step(0.02f);
    auto children = object.Children();
    // Stops the test here if nothing was emitted, since front() needs at least one child.
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(BundleOf(children.front()->GetComponent<Engine::Image>()->GetSprite()), "maincontent_dragons");

    Engine::LogCapture log;
    Engine::GameObject& unknown = runtime->CreateObject("Unknown");
    description.sprite = "NoSuchSprite";
    // The atlases are ready by now, so the updater looks the name up when it starts. It finds
    // nothing, leaves the particle sprite null and names both the object and the sprite in the
    // error.
    unknown.AddComponent<Engine::SpriteEmitter>().SetDescription(description);
    unknown.AddComponent<EmitterAtlasReferenceUpdater>().Init(*atlases);
    runtime->Step(0.02f);
    EXPECT_EQ(unknown.GetComponent<Engine::SpriteEmitter>()->ParticleSprite(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Emitter Unknown finds no sprite NoSuchSprite"));
}
