// Text drawn glyph by glyph from the atlas must look like the runs SDL_ttf drew whole: the same
// pixels lit, in the same places, for every alignment, wrap, outline and shadow the game uses.
// Both ways draw into a software renderer and the pictures are compared.
#include "hosts/sdl/SdlDrawListRenderer.h"
#include "hosts/sdl/SdlSpriteCache.h"
#include "hosts/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr const char* QuicksandFolder = "/usr/share/fonts/truetype/quicksand";
constexpr int CanvasWidth = 720, CanvasHeight = 400;

struct TextCase
{
    const char* name;
    Engine::TextCommand command;
};

Engine::TextCommand Text(std::string text, float size, Engine::TextAlignment alignment, bool wrap = false,
                         float outline = 0.0f, Engine::Vec2 shadow = {},
                         Engine::FontWeight weight = Engine::FontWeight::Bold)
{
    Engine::TextCommand command;
    command.text = std::move(text);
    command.pixelSize = size;
    command.alignment = alignment;
    command.wrap = wrap;
    command.outlineWidth = outline;
    command.outlineColor = Engine::Color{0.25f, 0.1f, 0.2f, 1.0f};
    command.shadowOffset = shadow;
    command.shadowColor = Engine::Color{0.0f, 0.0f, 0.0f, 0.5f};
    command.color = Engine::Color{1.0f, 0.95f, 0.6f, 1.0f};
    command.weight = weight;
    command.box = {40.0f, 30.0f, 400.0f, 300.0f};
    return command;
}

Engine::TextCommand Faded(Engine::TextCommand command, float alpha)
{
    command.color.a = alpha;
    return command;
}

// The picture of one text drawn on a plain background, one way or the other.
class Canvas
{
public:
    // Without a size, the atlas the game uses.
    explicit Canvas(int atlasPageSize = 0, int atlasPages = 8)
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, CanvasWidth, CanvasHeight, 32, SDL_PIXELFORMAT_ABGR8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        sprites = std::make_unique<ZembraHost::SdlSpriteCache>(renderer);
        texts = atlasPageSize > 0
                    ? std::make_unique<ZembraHost::SdlTextRenderer>(renderer, *sprites, QuicksandFolder,
                                                                    atlasPageSize, atlasPageSize, atlasPages)
                    : std::make_unique<ZembraHost::SdlTextRenderer>(renderer, *sprites, QuicksandFolder);
        drawer = std::make_unique<ZembraHost::SdlDrawListRenderer>(renderer, *sprites, *texts);
    }
    ~Canvas()
    {
        drawer.reset();
        texts.reset();
        sprites.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<Uint32> Draw(const Engine::TextCommand& command, bool atlas)
    {
        texts->UseGlyphAtlas(atlas);
        Engine::DrawList list;
        list.AddText(command);
        drawer->Draw(list, Engine::Color{0.2f, 0.4f, 0.6f, 1.0f});
        SDL_RenderFlush(renderer);
        std::vector<Uint32> pixels(std::size_t(CanvasWidth) * CanvasHeight);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), CanvasWidth * 4);
        return pixels;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<ZembraHost::SdlSpriteCache> sprites;
    std::unique_ptr<ZembraHost::SdlTextRenderer> texts;
    std::unique_ptr<ZembraHost::SdlDrawListRenderer> drawer;
};

int ChannelDifference(Uint32 a, Uint32 b)
{
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
}

struct Comparison
{
    int inkPixels = 0;       // pixels the old way changed from the background
    int differentPixels = 0; // pixels the two ways disagree on by more than a little
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    int newLeft = 0, newTop = 0, newRight = 0, newBottom = 0;
};

Comparison Compare(const std::vector<Uint32>& before, const std::vector<Uint32>& after)
{
    Comparison result;
    const Uint32 background = before[0];
    result.inkLeft = result.newLeft = CanvasWidth;
    result.inkTop = result.newTop = CanvasHeight;
    result.inkRight = result.newRight = result.inkBottom = result.newBottom = -1;
    for (int y = 0; y < CanvasHeight; ++y)
        for (int x = 0; x < CanvasWidth; ++x)
        {
            Uint32 old = before[std::size_t(y) * CanvasWidth + std::size_t(x)];
            Uint32 now = after[std::size_t(y) * CanvasWidth + std::size_t(x)];
            if (old != background)
            {
                ++result.inkPixels;
                result.inkLeft = std::min(result.inkLeft, x);
                result.inkRight = std::max(result.inkRight, x);
                result.inkTop = std::min(result.inkTop, y);
                result.inkBottom = std::max(result.inkBottom, y);
            }
            if (now != background)
            {
                result.newLeft = std::min(result.newLeft, x);
                result.newRight = std::max(result.newRight, x);
                result.newTop = std::min(result.newTop, y);
                result.newBottom = std::max(result.newBottom, y);
            }
            if (ChannelDifference(old, now) > 24)
                ++result.differentPixels;
        }
    return result;
}

class TextDrawParity : public ::testing::TestWithParam<TextCase>
{
};
} // namespace

TEST_P(TextDrawParity, GlyphQuadsLightThePixelsTheRunLit)
{
    Canvas canvas;
    ASSERT_TRUE(canvas.texts->Ready());
    const Engine::TextCommand& command = GetParam().command;
    const auto before = canvas.Draw(command, false);
    const auto after = canvas.Draw(command, true);
    const Comparison result = Compare(before, after);
    ASSERT_GT(result.inkPixels, 0) << "the old way drew nothing";
    EXPECT_EQ(result.newLeft, result.inkLeft);
    EXPECT_EQ(result.newTop, result.inkTop);
    EXPECT_EQ(result.newRight, result.inkRight);
    EXPECT_EQ(result.newBottom, result.inkBottom);
    // Where glyphs overlap SDL_ttf merges their coverage before blending; the quads blend one after
    // the other, so an edge pixel of touching letters may come out a shade apart. A glyph one pixel
    // off would differ in hundreds.
    EXPECT_LE(result.differentPixels, result.inkPixels / 500)
        << result.differentPixels << " of " << result.inkPixels << " pixels differ";
}

using Engine::TextAlignment;
INSTANTIATE_TEST_SUITE_P(
    Texts, TextDrawParity,
    ::testing::Values(
        TextCase{"Centered", Text("Merge 30 times", 20.0f, TextAlignment::MiddleCenter)},
        TextCase{"Kerned", Text("AVATAR Tokyo Te Ya Wo", 33.0f, TextAlignment::UpperLeft)},
        TextCase{"Right", Text("1,000dq", 41.0f, TextAlignment::LowerRight)},
        TextCase{"Outlined", Text("Merge 30 times", 20.0f, TextAlignment::MiddleLeft, false, 2.0f)},
        TextCase{"OutlinedCentered", Text("Daily quests", 24.0f, TextAlignment::MiddleCenter, false, 3.0f)},
        TextCase{"Shadowed", Text("Level 1", 28.0f, TextAlignment::UpperCenter, false, 2.0f, {0.0f, 3.0f})},
        TextCase{"WrappedCentered",
                 Text("Merge two creatures of one level to make one of the next level, and earn more", 22.0f,
                      TextAlignment::MiddleCenter, true, 0.0f, {}, Engine::FontWeight::Medium)},
        TextCase{"WrappedRightOutlined", Text("Welcome back! While you were away your creatures earned",
                                              18.0f, TextAlignment::UpperRight, true, 2.0f)},
        TextCase{"Newlines", Text("First line\n\nThird line, longer", 20.0f, TextAlignment::LowerLeft, false,
                                  0.0f, {}, Engine::FontWeight::Regular)},
        TextCase{"Accents", Text("Überraschung! Cañón ÉÀ", 26.0f, TextAlignment::MiddleCenter, false, 2.0f)},
        TextCase{"Ligatures", Text("office fluffy", 30.0f, TextAlignment::MiddleLeft)},
        TextCase{"Small", Text("x10 (0/3)", 11.0f, TextAlignment::MiddleCenter, false, 1.0f)},
        TextCase{"Large", Text("Level 20", 70.0f, TextAlignment::LowerCenter, false, 4.0f, {2.0f, 5.0f})},
        TextCase{"HugeAmount", Text("$1" + std::string(300, '0') + " per second", 20.0f,
                                    TextAlignment::MiddleLeft, false, 2.0f)},
        // See-through texts (a payment floating away, a window fading in) keep SDL_ttf's merged
        // coverage where outlined glyphs overlap.
        TextCase{
            "FadingOutlined",
            Faded(Text("+10,075K", 26.0f, TextAlignment::MiddleCenter, false, 3.0f, {0.0f, 2.0f}), 0.45f)},
        TextCase{"FadingWrapped", Faded(Text("Merge two creatures of one level to make one of the next level",
                                             20.0f, TextAlignment::UpperRight, true, 2.0f),
                                        0.7f)},
        TextCase{"WrappedLowerOutlined",
                 Text("Your creatures kept running while you were gone, and here is what they earned", 26.0f,
                      TextAlignment::LowerCenter, true, 3.0f, {0.0f, 2.0f}, Engine::FontWeight::Regular)}),
    [](const ::testing::TestParamInfo<TextCase>& param) { return std::string(param.param.name); });

TEST(TextDrawParityOverFrames, GlyphsAddedOnEarlierFramesDrawOnLaterOnes)
{
    // Glyphs added after a page was drawn from are drawn from textures of their own until the page
    // is uploaded again with them; they must look the same on the page on every later frame.
    Canvas canvas;
    ASSERT_TRUE(canvas.texts->Ready());
    const std::vector<std::string> frames = {"Shop", "Quests 30", "Level 20!", "Daily rewards", "Quests 30"};
    for (const std::string& text : frames)
        canvas.Draw(Text(text, 30.0f, Engine::TextAlignment::MiddleCenter, false, 2.0f), true);
    for (int frame = 0; frame < 30 && !canvas.sprites->PagesSettled(); ++frame)
        canvas.Draw(Text(frames.back(), 30.0f, Engine::TextAlignment::MiddleCenter, false, 2.0f), true);
    ASSERT_TRUE(canvas.sprites->PagesSettled()) << "the page never took the new glyphs in";
    for (const std::string& text : frames)
    {
        const auto command = Text(text, 30.0f, Engine::TextAlignment::MiddleCenter, false, 2.0f);
        const auto after = canvas.Draw(command, true);
        const auto before = canvas.Draw(command, false);
        const Comparison result = Compare(before, after);
        ASSERT_GT(result.inkPixels, 0) << text;
        EXPECT_LE(result.differentPixels, result.inkPixels / 500) << text;
    }
}

TEST(TextDrawParityOverFrames, AFullAtlasStartsOverAndStillDrawsEveryText)
{
    // Two pages of 128 pixels hold a few dozen glyphs: these texts fill them over and over, each
    // frame's text added again from the top once the atlas is full.
    Canvas canvas(128, 2);
    ASSERT_TRUE(canvas.texts->Ready());
    const std::vector<std::string> frames = {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ0123", "abcdefghij",
                                             "klmnopqrst", "uvwxyz4567", "ABCDEFGHIJ", "Merge 30 times"};
    int pagesSeen = 0;
    for (const std::string& text : frames)
    {
        const auto command = Text(text, 34.0f, Engine::TextAlignment::MiddleCenter, false, 2.0f);
        const auto after = canvas.Draw(command, true);
        pagesSeen = std::max(pagesSeen, canvas.texts->Atlas().PageCount());
        const auto before = canvas.Draw(command, false);
        const Comparison result = Compare(before, after);
        ASSERT_GT(result.inkPixels, 0) << text;
        EXPECT_LE(result.differentPixels, result.inkPixels / 500) << text;
    }
    EXPECT_EQ(pagesSeen, 2) << "the texts were meant to need both pages";
    EXPECT_LT(canvas.texts->Atlas().GlyphCount(), 52u) << "a full atlas started over";
}

TEST(TextDrawParityOverFrames, SpritePagesStartingOverTakeTheGlyphsAlong)
{
    // The glyphs live on blocks of the sprite pages; when every page is full the pages start over
    // at the next frame, and the glyphs must be rasterised onto the new pages, not drawn from the
    // blocks that are gone.
    Canvas canvas;
    ASSERT_TRUE(canvas.texts->Ready());
    const auto command = Text("Merge 30 times", 30.0f, Engine::TextAlignment::MiddleCenter, false, 2.0f);
    canvas.Draw(command, true);
    const unsigned generation = canvas.sprites->PagesGeneration();
    int blocks = 0;
    while (canvas.sprites->ReserveBlock(1500, 1500))
        ASSERT_LT(++blocks, 100) << "the pages never filled up";
    EXPECT_GT(blocks, 0);
    const auto after = canvas.Draw(command, true);
    EXPECT_NE(canvas.sprites->PagesGeneration(), generation) << "the full pages did not start over";
    const auto before = canvas.Draw(command, false);
    const Comparison result = Compare(before, after);
    ASSERT_GT(result.inkPixels, 0);
    EXPECT_LE(result.differentPixels, result.inkPixels / 500);
    EXPECT_EQ(result.newLeft, result.inkLeft);
    EXPECT_EQ(result.newRight, result.inkRight);
}
