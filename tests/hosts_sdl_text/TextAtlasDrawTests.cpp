// What a frame of text costs the renderer: glyphs rasterised once and reused, and a run of texts
// and plain quads submitted as few geometry batches instead of one texture copy per text.
#include "hosts/sdl/SdlDrawListRenderer.h"
#include "hosts/sdl/SdlSpriteCache.h"
#include "hosts/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
class TextAtlasDraw : public ::testing::Test
{
protected:
    TextAtlasDraw()
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 300, 32, SDL_PIXELFORMAT_ABGR8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        sprites = std::make_unique<ZembraHost::SdlSpriteCache>(renderer);
        texts = std::make_unique<ZembraHost::SdlTextRenderer>(renderer, *sprites,
                                                              "/usr/share/fonts/truetype/quicksand");
        drawer = std::make_unique<ZembraHost::SdlDrawListRenderer>(renderer, *sprites, *texts);
    }
    ~TextAtlasDraw() override
    {
        drawer.reset();
        texts.reset();
        sprites.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    static Engine::TextCommand Label(std::string text, float outline = 0.0f, float y = 10.0f)
    {
        Engine::TextCommand command;
        command.text = std::move(text);
        command.pixelSize = 24.0f;
        command.color = Engine::Color::White();
        command.box = {10.0f, y, 500.0f, 40.0f};
        command.outlineWidth = outline;
        command.alignment = Engine::TextAlignment::UpperLeft;
        return command;
    }
    static Engine::QuadCommand Panel()
    {
        Engine::QuadCommand quad;
        quad.corners[0] = {0, 0};
        quad.corners[1] = {100, 0};
        quad.corners[2] = {100, 100};
        quad.corners[3] = {0, 100};
        quad.color = Engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
        return quad;
    }
    void Draw(const Engine::DrawList& list) { drawer->Draw(list, Engine::Color::Black()); }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<ZembraHost::SdlSpriteCache> sprites;
    std::unique_ptr<ZembraHost::SdlTextRenderer> texts;
    std::unique_ptr<ZembraHost::SdlDrawListRenderer> drawer;
};
} // namespace

TEST_F(TextAtlasDraw, RasterisesEachGlyphOnceAndAddsOnlyMissingOnes)
{
    ASSERT_TRUE(texts->Ready());
    Engine::DrawList list;
    list.AddText(Label("aaaa"));
    Draw(list);
    EXPECT_EQ(texts->Atlas().GlyphCount(), 1u) << "one glyph for four of the same letter";
    // The same text again, and another with one new letter and a space (kept, as nothing).
    list.AddText(Label("a ab", 0.0f, 60.0f));
    Draw(list);
    EXPECT_EQ(texts->Atlas().GlyphCount(), 3u);
    // An outline is another font: its glyphs are kept apart from the plain ones.
    list.AddText(Label("ab", 2.0f, 110.0f));
    Draw(list);
    EXPECT_EQ(texts->Atlas().GlyphCount(), 5u);
    Draw(list);
    EXPECT_EQ(texts->Atlas().GlyphCount(), 5u) << "nothing new in a repeated frame";
}

TEST_F(TextAtlasDraw, ARunOfTextsIsOneBatchWhereTheOldWayCopiedEachRun)
{
    ASSERT_TRUE(texts->Ready());
    struct Case
    {
        const char* name;
        bool atlas;
        int geometryBatches, textureCopies;
    };
    // A panel, three texts over it (one outlined: rim and body), a panel over them, and a text below
    // it all: with the atlas the glyphs and the plain-colour panels share one sprite page, so the
    // whole frame is one batch in draw order once the page has taken the new glyphs in (until then
    // they draw from textures of their own); the old way copied each run (the outlined one twice)
    // and broke the batch at each.
    drawer->CountFewestBatches(true);
    for (const Case& c : std::vector<Case>{{"atlas", true, 1, 0}, {"per-run textures", false, 2, 5}})
    {
        texts->UseGlyphAtlas(c.atlas);
        Engine::DrawList list;
        list.AddQuad(Panel());
        list.AddText(Label("Level 20"));
        list.AddText(Label("1,000dq", 0.0f, 60.0f));
        list.AddText(Label("Shop", 2.0f, 110.0f));
        list.AddQuad(Panel());
        list.AddText(Label("15/sec", 0.0f, 160.0f)); // below both panels
        Draw(list);
        for (int frame = 0; frame < 30 && !sprites->PagesSettled(); ++frame)
            Draw(list);
        ASSERT_TRUE(sprites->PagesSettled()) << c.name;
        Draw(list);
        const auto& stats = drawer->LastFrameStats();
        EXPECT_EQ(stats.commands, 6) << c.name;
        EXPECT_EQ(stats.geometryBatches, c.geometryBatches) << c.name;
        EXPECT_EQ(stats.textureCopies, c.textureCopies) << c.name;
        EXPECT_EQ(stats.fewestBatches, c.geometryBatches) << c.name << ": nothing better was possible";
    }
}

TEST_F(TextAtlasDraw, AClipBreaksTheBatch)
{
    ASSERT_TRUE(texts->Ready());
    Engine::DrawList list;
    list.AddText(Label("Quests"));
    list.PushClip({0.0f, 0.0f, 300.0f, 100.0f});
    list.AddText(Label("Merge 30 times", 0.0f, 50.0f));
    list.AddText(Label("Claim", 0.0f, 80.0f));
    list.PopClip();
    Draw(list);
    EXPECT_EQ(drawer->LastFrameStats().geometryBatches, 2);
    EXPECT_EQ(drawer->LastFrameStats().textureCopies, 0);
}
