// Atlas pages go up through a staging texture with only the rectangles that hold sprites (and
// their clear padding). Sprites packed before a page was drawn from, and those packed after, must
// all come out whole and with a clear border once the page is swapped in: on a software renderer,
// a rectangle left out of staging reads back as transparent.
#include "hosts/sdl/SdlSpriteCache.h"

#include <SDL.h>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
using ZembraHost::SdlSpriteCache;

struct Art
{
    const char* name;
    int width, height;
    std::array<std::uint8_t, 3> rgb;
};

// A sprite that is one opaque colour from edge to edge.
Engine::SpriteData WriteArt(const std::filesystem::path& folder, const Art& art)
{
    const std::filesystem::path path = folder / (std::string(art.name) + ".svg");
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", art.rgb[0], art.rgb[1], art.rgb[2]);
    std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << art.width << "\" height=\""
                        << art.height << "\"><rect x=\"-1\" y=\"-1\" width=\"" << art.width + 2
                        << "\" height=\"" << art.height + 2 << "\" fill=\"" << colour << "\"/></svg>";
    Engine::SpriteData sprite;
    sprite.name = art.name;
    sprite.sourcePath = path.string();
    sprite.size = {float(art.width), float(art.height)};
    return sprite;
}

class SpritePageUpload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("zembra-page-upload-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        target = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ABGR8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        sprites = std::make_unique<SdlSpriteCache>(renderer);
        // As while the loading screen is up: sprites wait for their page.
        sprites->SetUploadBudget(std::chrono::milliseconds(12));
    }
    void TearDown() override
    {
        sprites.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        std::filesystem::remove_all(folder);
    }

    // Frames until every sprite asked is on its page.
    void RunUntilSettled(const std::vector<Engine::SpriteData>& asked)
    {
        for (int frame = 0; frame < 2000; ++frame)
        {
            sprites->BeginFrame();
            sprites->SetFrameStart(std::chrono::steady_clock::now());
            for (const Engine::SpriteData& sprite : asked)
                sprites->Get(sprite, sprite.size);
            sprites->UploadFinished();
            if (!sprites->HasPending() && sprites->PagesSettled())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FAIL() << "the sprites never settled on their pages";
    }

    std::uint32_t PixelAt(int x, int y) const
    {
        return static_cast<const std::uint32_t*>(target->pixels)[y * (target->pitch / 4) + x];
    }

    // Draws the sprite's page rectangle grown by one pixel each way and checks the inside is the
    // art's colour and the ring around it clear.
    void ExpectWholeWithAClearBorder(const Engine::SpriteData& sprite, const Art& art)
    {
        SCOPED_TRACE(art.name);
        const SdlSpriteCache::Entry* entry = sprites->Get(sprite, sprite.size);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->texture, sprites->PageTexture(0)) << "not drawn from the page";
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_NONE);
        const SDL_Rect inside{int(entry->source.x), int(entry->source.y), int(entry->source.w),
                              int(entry->source.h)};
        // The ring stops at the page's edge.
        const SDL_Rect grown{inside.x - 1, inside.y - 1, inside.w + 2, inside.h + 2};
        const SDL_Rect page{0, 0, SdlSpriteCache::PageSize, SdlSpriteCache::PageSize};
        SDL_Rect source{};
        ASSERT_TRUE(SDL_IntersectRect(&grown, &page, &source));
        const SDL_Rect destination{0, 0, source.w, source.h};
        ASSERT_EQ(SDL_RenderCopy(renderer, entry->texture, &source, &destination), 0) << SDL_GetError();
        SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
        const std::uint32_t colour = 0xff000000u | std::uint32_t(art.rgb[2]) << 16 |
                                     std::uint32_t(art.rgb[1]) << 8 | std::uint32_t(art.rgb[0]);
        int wrongInside = 0, wrongRing = 0;
        for (int y = 0; y < destination.h; ++y)
            for (int x = 0; x < destination.w; ++x)
            {
                const SDL_Point onPage{source.x + x, source.y + y};
                const bool ring = !SDL_PointInRect(&onPage, &inside);
                const std::uint32_t pixel = PixelAt(x, y);
                if (ring && (pixel >> 24) != 0)
                    ++wrongRing;
                if (!ring && pixel != colour)
                    ++wrongInside;
            }
        EXPECT_EQ(wrongInside, 0) << "of " << inside.w * inside.h << " pixels";
        EXPECT_EQ(wrongRing, 0) << "the padding around the sprite is not clear";
    }

    std::filesystem::path folder;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlSpriteCache> sprites;
};

TEST_F(SpritePageUpload, SpritesPackedBeforeAndAfterThePageWasDrawnFromAllArriveWhole)
{
    // Shelves of mixed heights, so the packed rectangles leave gaps on the page.
    const std::vector<Art> first{{"tall", 30, 150, {200, 40, 40}},
                                 {"wide", 180, 24, {40, 200, 40}},
                                 {"square", 64, 64, {40, 40, 200}}};
    const std::vector<Art> later{{"small", 20, 20, {220, 220, 40}},
                                 {"banner", 300, 50, {40, 220, 220}},
                                 {"post", 16, 120, {220, 40, 220}}};
    std::vector<Engine::SpriteData> asked;
    asked.reserve(first.size() + later.size());
    for (const Art& art : first)
        asked.push_back(WriteArt(folder, art));
    RunUntilSettled(asked);
    SDL_Texture* drawnFrom = sprites->PageTexture(0);
    ASSERT_NE(drawnFrom, nullptr);
    for (std::size_t i = 0; i < first.size(); ++i)
        ExpectWholeWithAClearBorder(asked[i], first[i]);

    // The page has been drawn from: these go up with the first ones through a new texture.
    for (const Art& art : later)
        asked.push_back(WriteArt(folder, art));
    RunUntilSettled(asked);
    EXPECT_NE(sprites->PageTexture(0), drawnFrom) << "a page that was drawn from was written again";
    for (std::size_t i = 0; i < first.size(); ++i)
        ExpectWholeWithAClearBorder(asked[i], first[i]);
    for (std::size_t i = 0; i < later.size(); ++i)
        ExpectWholeWithAClearBorder(asked[first.size() + i], later[i]);
}

} // namespace
