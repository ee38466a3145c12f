#include "hosts/sdl/GeometryBatcher.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using ZembraHost::GeometryBatcher;

namespace
{
struct Batch
{
    const void* texture;
    std::size_t vertices;
    std::vector<int> indices;
};

GeometryBatcher::Vertex Corner(float x, float y)
{
    return {x, y, 255, 255, 255, 255, 0.0f, 0.0f};
}

const GeometryBatcher::Vertex Square[4] = {Corner(0, 0), Corner(1, 0), Corner(1, 1), Corner(0, 1)};
} // namespace

TEST(GeometryBatcher, MergesRunsOnOneTextureAndBreaksOnChangeOrFlush)
{
    const int spritePage = 0, glyphPage = 0;
    const void* sprites = &spritePage;
    const void* glyphs = &glyphPage;
    // Each step: a texture to add a quad on, or nullptr for a flush (a clip change).
    struct Case
    {
        const char* name;
        std::vector<const void*> steps;
        std::vector<std::size_t> batchQuads; // quads in each batch sent, in order
    };
    const std::vector<Case> cases = {
        {"one texture", {sprites, sprites, sprites}, {3}},
        {"texture change", {sprites, sprites, glyphs, glyphs, glyphs, sprites}, {2, 3, 1}},
        {"flush between", {glyphs, nullptr, glyphs}, {1, 1}},
        {"flushes with nothing gathered", {nullptr, nullptr, sprites, nullptr, nullptr}, {1}},
    };
    for (const Case& c : cases)
    {
        std::vector<Batch> sent;
        GeometryBatcher batcher(
            [&](const void* texture, const std::vector<GeometryBatcher::Vertex>& vertices,
                const std::vector<int>& indices) {
                sent.push_back({texture, vertices.size(), indices});
            });
        for (const void* step : c.steps)
        {
            if (step)
                batcher.AddQuad(step, Square);
            else
                batcher.Flush();
        }
        batcher.Flush();
        ASSERT_EQ(sent.size(), c.batchQuads.size()) << c.name;
        EXPECT_EQ(batcher.BatchCount(), int(c.batchQuads.size())) << c.name;
        for (std::size_t index = 0; index < sent.size(); ++index)
        {
            EXPECT_EQ(sent[index].vertices, c.batchQuads[index] * 4) << c.name << " batch " << index;
            EXPECT_EQ(sent[index].indices.size(), c.batchQuads[index] * 6) << c.name << " batch " << index;
        }
    }
}

TEST(GeometryBatcher, IndexesEachQuadAsTwoTrianglesOfItsOwnCorners)
{
    std::vector<int> indices;
    std::vector<GeometryBatcher::Vertex> vertices;
    GeometryBatcher batcher(
        [&](const void*, const std::vector<GeometryBatcher::Vertex>& v, const std::vector<int>& i)
        {
            vertices = v;
            indices = i;
        });
    int page = 0;
    batcher.AddQuad(&page, Square);
    const GeometryBatcher::Vertex moved[4] = {Corner(5, 5), Corner(9, 5), Corner(9, 7), Corner(5, 7)};
    batcher.AddQuad(&page, moved);
    batcher.AddQuad(nullptr, moved); // draws nothing and keeps the batch open
    batcher.Flush();
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(vertices[6].x, 9.0f);
    EXPECT_EQ(vertices[6].y, 7.0f);
    batcher.ResetCount();
    EXPECT_EQ(batcher.BatchCount(), 0);
}

namespace
{
struct Placed
{
    int texture; // index into a few textures
    float x, y, w, h;
};
} // namespace

TEST(GeometryBatcher, MovesAQuadBackOnlyPastWhatItDoesNotOverlap)
{
    static const int textures[24] = {};
    struct Case
    {
        const char* name;
        std::vector<Placed> quads;
        std::vector<int> batchTextures;      // the texture of each batch sent, in order
        std::vector<std::size_t> batchQuads; // and how many quads it holds
    };
    std::vector<Placed> spread;
    spread.reserve(std::size_t(GeometryBatcher::LookBack) + 3);
    for (int index = 0; index < GeometryBatcher::LookBack + 2; ++index)
        spread.push_back({1 + index, float(index) * 10.0f, 0.0f, 5.0f, 5.0f});
    spread.push_back({1, 500.0f, 0.0f, 5.0f, 5.0f});
    std::vector<int> spreadTextures;
    spreadTextures.reserve(std::size_t(GeometryBatcher::LookBack) + 3);
    for (int index = 0; index < GeometryBatcher::LookBack + 2; ++index)
        spreadTextures.push_back(1 + index);
    spreadTextures.push_back(1);
    const std::vector<Case> cases = {
        // A badge, its label, another badge apart from the label: the badges share a batch.
        {"apart", {{0, 0, 0, 50, 50}, {1, 10, 10, 30, 20}, {0, 100, 0, 50, 50}}, {0, 1}, {2, 1}},
        // The second badge covers the label: it must stay after it.
        {"covering", {{0, 0, 0, 50, 50}, {1, 10, 10, 30, 20}, {0, 20, 0, 50, 50}}, {0, 1, 0}, {1, 1, 1}},
        // Quads that only touch count as overlapping: an edge pixel may be shared.
        {"touching", {{0, 0, 0, 50, 50}, {1, 50, 0, 20, 20}, {0, 70, 0, 50, 50}}, {0, 1, 0}, {1, 1, 1}},
        // Two labels over two badges: each label over its badge, the second badge apart from the first
        // label, the second label apart from everything but its badge.
        {"row of badges",
         {{0, 0, 0, 50, 50}, {1, 10, 10, 30, 20}, {0, 100, 0, 50, 50}, {1, 110, 10, 30, 20}},
         {0, 1},
         {2, 2}},
        // Each quad joins the latest batch of its texture it can reach; a third texture apart from
        // everything does not stop a later label from joining the labels.
        {"three textures",
         {{0, 0, 0, 50, 50},
          {1, 10, 10, 30, 20},
          {0, 100, 0, 50, 50},
          {1, 120, 10, 30, 20},
          {2, 300, 0, 10, 10},
          {1, 400, 0, 10, 10}},
         {0, 1, 2},
         {2, 3, 1}},
        // A label under a panel drawn since the other labels starts a batch of its own.
        {"label under a later panel",
         {{0, 0, 0, 50, 50}, {1, 10, 10, 30, 20}, {2, 0, 0, 500, 500}, {1, 400, 0, 10, 10}},
         {0, 1, 2, 1},
         {1, 1, 1, 1}},
        // A quad never looks further back than the limit.
        {"too far back", spread, spreadTextures, std::vector<std::size_t>(spreadTextures.size(), 1)},
    };
    for (const Case& c : cases)
    {
        std::vector<const void*> sentTextures;
        std::vector<std::size_t> sentQuads;
        GeometryBatcher batcher(
            [&](const void* texture, const std::vector<GeometryBatcher::Vertex>& vertices,
                const std::vector<int>&)
            {
                sentTextures.push_back(texture);
                sentQuads.push_back(vertices.size() / 4);
            });
        for (const Placed& quad : c.quads)
        {
            const GeometryBatcher::Vertex corners[4] = {
                Corner(quad.x, quad.y), Corner(quad.x + quad.w, quad.y),
                Corner(quad.x + quad.w, quad.y + quad.h), Corner(quad.x, quad.y + quad.h)};
            batcher.AddQuad(&textures[quad.texture], corners);
        }
        batcher.Flush();
        std::vector<const void*> expectedTextures;
        for (int texture : c.batchTextures)
            expectedTextures.push_back(&textures[texture]);
        EXPECT_EQ(sentTextures, expectedTextures) << c.name;
        EXPECT_EQ(sentQuads, c.batchQuads) << c.name;
    }
}
