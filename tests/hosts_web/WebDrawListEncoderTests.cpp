// The browser host's draw-list encoding, read back the way the page's renderer reads it.
#include "hosts/web/WebDrawListEncoder.h"

#include <gtest/gtest.h>
#include <memory>

using ZembraHost::WebDrawListEncoder;

namespace
{
// Each call makes a new SpriteData, so two sprites of one path are different objects that share
// nothing but the path text.
Engine::Sprite MakeSprite(const std::string& path, Engine::Vec2 size)
{
    auto data = std::make_shared<Engine::SpriteData>();
    data->sourcePath = path;
    data->size = size;
    return data;
}

// The corners go round a 100 by 50 rectangle, the same size as rasterSize. The uv value is a rect
// of origin and size: {0.25, 0.5, 0.5, 0.25} spans u from 0.25 to 0.75 and v from 0.5 to 0.75,
// which the encoder has to write out as four corner pairs.
Engine::QuadCommand Quad(Engine::Sprite sprite, Engine::Color color)
{
    Engine::QuadCommand quad;
    quad.sprite = std::move(sprite);
    quad.corners[0] = {10, 20};
    quad.corners[1] = {110, 20};
    quad.corners[2] = {110, 70};
    quad.corners[3] = {10, 70};
    quad.uv = {0.25f, 0.5f, 0.5f, 0.25f};
    quad.color = color;
    quad.rasterSize = {100, 50};
    return quad;
}
} // namespace

TEST(WebDrawListEncoder, QuadRecordsCarryCornersUvsColourAndOneIdPerFile)
{
    Engine::DrawList list;
    list.AddQuad(Quad(MakeSprite("/content/a.svg", {200, 100}), {1, 0.5f, 0.25f, 0.75f}));
    list.AddQuad(Quad(MakeSprite("/content/b.svg", {10, 10}), {1, 1, 1, 1}));
    list.AddQuad(Quad(MakeSprite("/content/a.svg", {200, 100}), {1, 1, 1, 1}));
    // A null sprite with visible alpha is still a record: it draws a plain colour.
    list.AddQuad(Quad(nullptr, {0, 0, 0, 0.5f}));
    WebDrawListEncoder encoder;
    encoder.Encode(list);

    const auto& f = encoder.Floats();
    ASSERT_EQ(f.size(), std::size_t(4 * WebDrawListEncoder::QuadFloats));
    // The order in a quad record is kind 0, sprite id, sprite size, raster size, four corners,
    // four uv pairs and the colour: 1 + 1 + 2 + 2 + 8 + 8 + 4 = 26 floats. The loop below runs to
    // QuadFloats, so this table has to grow along with that constant.
    const float expectedFirst[] = {0,     1,     200,   100,   100, 50,    10,    20,    110,
                                   20,    110,   70,    10,    70,  0.25f, 0.5f,  0.75f, 0.5f,
                                   0.75f, 0.75f, 0.25f, 0.75f, 1,   0.5f,  0.25f, 0.75f};
    for (int i = 0; i < WebDrawListEncoder::QuadFloats; ++i)
        EXPECT_FLOAT_EQ(f[std::size_t(i)], expectedFirst[i]) << "float " << i;
    // The same file keeps its id; a plain-colour quad has id 0.
    EXPECT_EQ(f[1 * WebDrawListEncoder::QuadFloats + 1], 2.0f);
    // The third quad has its own SpriteData for a.svg and still gets id 1, so ids follow the path
    // and not the pointer.
    EXPECT_EQ(f[2 * WebDrawListEncoder::QuadFloats + 1], 1.0f);
    EXPECT_EQ(f[3 * WebDrawListEncoder::QuadFloats + 1], 0.0f);
    EXPECT_EQ(encoder.SpritePath(1), "/content/a.svg");
    EXPECT_EQ(encoder.SpritePath(2), "/content/b.svg");
    // Ids start at 1. Both 0 and an id that was never given out answer with an empty path.
    EXPECT_EQ(encoder.SpritePath(0), "");
    EXPECT_EQ(encoder.SpritePath(9), "");
}

TEST(WebDrawListEncoder, CornerUvsReplaceTheUvRectAndInvisibleCommandsAreLeftOut)
{
    Engine::DrawList list;
    auto radial = Quad(MakeSprite("/content/fill.svg", {64, 64}), {1, 1, 1, 1});
    radial.hasCornerUv = true;
    radial.cornerUv[0] = {0.5f, 0.5f};
    radial.cornerUv[1] = {1, 0};
    radial.cornerUv[2] = {1, 1};
    radial.cornerUv[3] = {0.5f, 1};
    list.AddQuad(radial);
    list.AddQuad(Quad(MakeSprite("/content/hidden.svg", {64, 64}), {1, 1, 1, 0}));
    Engine::TextCommand silent;
    silent.text = "";
    list.AddText(silent);
    WebDrawListEncoder encoder;
    encoder.Encode(list);

    const auto& f = encoder.Floats();
    // One record remains out of three commands: the quad with alpha 0 and the text with an empty
    // string leave no floats behind.
    ASSERT_EQ(f.size(), std::size_t(WebDrawListEncoder::QuadFloats));
    const float expectedUvs[] = {0.5f, 0.5f, 1, 0, 1, 1, 0.5f, 1};
    // The uvs start at float 14, after the 6 leading floats and the 8 corner floats.
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(f[std::size_t(14 + i)], expectedUvs[i]) << "uv " << i;
}

TEST(WebDrawListEncoder, TextAndClipsKeepTheirOrderAndTheFingerprintFollowsTheText)
{
    auto encode = [](const std::string& label, WebDrawListEncoder& encoder)
    {
        Engine::DrawList list;
        list.PushClip({1, 2, 30, 40});
        Engine::TextCommand text;
        text.text = label;
        text.weight = Engine::FontWeight::Medium;
        text.pixelSize = 24;
        text.color = {1, 1, 1, 1};
        text.box = {5, 6, 70, 80};
        text.alignment = Engine::TextAlignment::LowerRight;
        text.wrap = true;
        text.outlineWidth = 3;
        text.shadowOffset = {0, 4};
        list.AddText(text);
        list.PopClip();
        encoder.Encode(list);
    };
    WebDrawListEncoder encoder;
    encode("10,000", encoder);
    const auto& f = encoder.Floats();
    // The clip push takes 5 floats (kind 2 and its rect), the text takes TextFloats, and the clip
    // pop is a lone kind 3 at the end.
    ASSERT_EQ(f.size(), std::size_t(5 + WebDrawListEncoder::TextFloats + 1));
    EXPECT_EQ(f[0], 2.0f);
    EXPECT_EQ(f[3], 30.0f);
    EXPECT_EQ(f[5], 1.0f); // a text record
    // A float record can't hold the characters, so it holds an index into Strings().
    EXPECT_EQ(encoder.Strings().at(std::size_t(f[6])), "10,000");
    EXPECT_EQ(f[7], float(int(Engine::FontWeight::Medium)));
    EXPECT_EQ(f[5 + 12], float(int(Engine::TextAlignment::LowerRight)));
    EXPECT_EQ(f[5 + 13], 1.0f); // wraps
    EXPECT_EQ(f[5 + 14], 3.0f); // outline
    EXPECT_EQ(f[5 + 20], 4.0f); // shadow dy
    EXPECT_EQ(f.back(), 3.0f);

    // Kept by value, because the same encoder is used again below. The two labels differ in the
    // last digit alone, so the fingerprint has to take in the string contents.
    std::size_t first = encoder.Fingerprint();
    encode("10,000", encoder);
    EXPECT_EQ(encoder.Fingerprint(), first);
    encode("10,001", encoder);
    EXPECT_NE(encoder.Fingerprint(), first);
}
