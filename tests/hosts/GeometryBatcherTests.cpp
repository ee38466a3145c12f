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
