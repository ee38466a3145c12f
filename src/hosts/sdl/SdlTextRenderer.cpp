/*
 * Turns text commands into pixels with SDL_ttf, in two ways that share fonts, line breaking and
 * box placement. Draw keeps one white texture per distinct string and copies it, tinted, straight
 * to the renderer. The atlas way lays a text out as separate glyphs: PrepareFrame makes the
 * layouts, rasterises glyphs the atlas lacks and uploads the changed page regions, then
 * AppendQuads turns the same commands into quads on those pages. PrepareFrame has to run first in
 * a frame, because AppendQuads only looks glyphs up. EndFrame advances the frame counter by which
 * unused runs, layouts and staging textures are dropped.
 */
#include "hosts/sdl/SdlTextRenderer.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace ZembraHost
{
namespace
{
// The result is joined to the font folder by Font and GetLayout, so shaping and rasterising read
// the same file.
const char* FontFile(Engine::FontWeight weight)
{
    switch (weight)
    {
    case Engine::FontWeight::Regular:
        return "Quicksand-Regular.ttf";
    case Engine::FontWeight::Medium:
        return "Quicksand-Medium.ttf";
    case Engine::FontWeight::Bold:
        return "Quicksand-Bold.ttf";
    }
    // Reached by a value outside the enumerators, which a weight cast back from a key's int could
    // hold.
    return "Quicksand-Bold.ttf";
}

// Gives 0 for left, 1 for centre and 2 for right. The number is stored in RunKey::align and read
// back by LineAlign, the wrap alignment of SDL_ttf and the outline shifts, so all of them must
// change together.
int Horizontal(Engine::TextAlignment alignment)
{
    switch (alignment)
    {
    case Engine::TextAlignment::UpperLeft:
    case Engine::TextAlignment::MiddleLeft:
    case Engine::TextAlignment::LowerLeft:
        return 0;
    case Engine::TextAlignment::UpperRight:
    case Engine::TextAlignment::MiddleRight:
    case Engine::TextAlignment::LowerRight:
        return 2;
    default:
        return 1;
    }
}

// Gives 0 for top, 1 for middle and 2 for bottom. It is not part of any key: it only moves the
// finished block inside its box.
int Vertical(Engine::TextAlignment alignment)
{
    switch (alignment)
    {
    case Engine::TextAlignment::UpperLeft:
    case Engine::TextAlignment::UpperCenter:
    case Engine::TextAlignment::UpperRight:
        return 0;
    case Engine::TextAlignment::LowerLeft:
    case Engine::TextAlignment::LowerCenter:
    case Engine::TextAlignment::LowerRight:
        return 2;
    default:
        return 1;
    }
}

// Clamps before scaling, since a value above 1 would wrap round in a Uint8. It rounds to nearest,
// so 0.5 becomes 127.5 and then 128.
Uint8 TextChannel(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

TextLineLayout::Align LineAlign(int horizontal)
{
    return horizontal == 0   ? TextLineLayout::Align::Left
           : horizontal == 2 ? TextLineLayout::Align::Right
                             : TextLineLayout::Align::Center;
}

// The key of one glyph in the atlas, such as "g1/24/2/65" for weight 1, size 24, outline 2 and
// codepoint 65. Colour is left out because the pixels are white and tinted when drawn, so texts of
// different colours share the glyph.
std::string GlyphKey(int weight, int size, int outline, std::uint32_t codepoint)
{
    return "g" + std::to_string(weight) + "/" + std::to_string(size) + "/" + std::to_string(outline) + "/" +
           std::to_string(codepoint);
}

// The key of a line kept as one picture. The "l" keeps it apart from glyph keys, and the text
// comes last so that a slash or digit in it cannot be read as another field.
std::string LineKey(int weight, int size, int outline, const std::string& line)
{
    return "l" + std::to_string(weight) + "/" + std::to_string(size) + "/" + std::to_string(outline) + "/" +
           line;
}

// The alpha of a blended SDL_ttf picture, cropped to its ink; crop is where the ink starts.
GlyphAtlas::Bitmap CropToInk(SDL_Surface* surface, int& cropX, int& cropY)
{
    // Stays 0x0 when there is no surface, when it cannot be locked or when it holds no ink, as for
    // a space.
    GlyphAtlas::Bitmap bitmap;
    cropX = cropY = 0;
    if (!surface || SDL_LockSurface(surface) != 0)
        return bitmap;
    const int bytes = surface->format->BytesPerPixel;
    // Reads through memcpy because a pixel need not be aligned for a Uint32, and steps rows by
    // pitch because a row may be longer than its pixels.
    auto alphaAt = [&](int x, int y)
    {
        Uint32 pixel = 0;
        std::memcpy(&pixel,
                    static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch +
                        std::ptrdiff_t(x) * bytes,
                    std::size_t(std::min(bytes, 4)));
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
        return a;
    };
    // The bounds start inside out, so a picture without ink leaves right below left and fails the
    // test after the loop.
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y) != 0)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= left && bottom >= top)
    {
        // Both bounds are inclusive, hence the 1: ink in columns 3 to 7 gives a width of 5 and a
        // cropX of 3.
        bitmap.width = right - left + 1;
        bitmap.height = bottom - top + 1;
        bitmap.alpha.resize(std::size_t(bitmap.width) * std::size_t(bitmap.height));
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                bitmap.alpha[std::size_t(y) * std::size_t(bitmap.width) + std::size_t(x)] =
                    alphaAt(left + x, top + y);
        // AppendQuads adds this offset back, so cropping saves atlas room without moving the glyph
        // on screen.
        cropX = left;
        cropY = top;
    }
    SDL_UnlockSurface(surface);
    return bitmap;
}
} // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFolder, int atlasPageSize,
                                 int atlasPages)
    : _renderer(renderer), _fontFolder(std::move(fontFolder)), _atlas(atlasPageSize, atlasPages)
{
    // An SDL_ttf that is already running is used as it is. When it cannot start, Measure falls
    // back to an estimate and the drawing methods return without doing anything.
    _ready = TTF_WasInit() || TTF_Init() == 0;
    if (!_ready)
        Engine::Log::Error("SDL_ttf could not start: {0}", TTF_GetError());
}

// Must run while the renderer still exists, since the textures belong to it. Fonts are closed
// before TTF_Quit, which ends the library they depend on.
SdlTextRenderer::~SdlTextRenderer()
{
    for (auto& [key, run] : _runs)
        SDL_DestroyTexture(run.texture);
    // A page whose texture could not be created holds a null here.
    for (SDL_Texture* page : _pageTextures)
        if (page)
            SDL_DestroyTexture(page);
    for (const Staging& staging : _staging)
        SDL_DestroyTexture(staging.texture);
    for (auto& [key, font] : _fonts)
        if (font)
            TTF_CloseFont(font);
    if (_ready)
        TTF_Quit();
}

// Opens a font once per weight, size and outline. The outline is a setting of the font object
// itself, so body and rim use separate objects instead of switching one back and forth within a
// text.
TTF_Font* SdlTextRenderer::Font(Engine::FontWeight weight, int size, int outline)
{
    auto key = std::make_tuple(int(weight), size, outline);
    if (auto it = _fonts.find(key); it != _fonts.end())
        return it->second;
    std::string path = (_fontFolder / FontFile(weight)).string();
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font)
        Engine::Log::Error("Cannot open font {0}: {1}", path, TTF_GetError());
    else
    {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0)
            TTF_SetFontOutline(font, outline);
    }
    // A failed open is stored as null too, so the error is logged once and the file is not tried
    // again for every text.
    _fonts[key] = font;
    return font;
}

// Splits at newlines first, then fills each paragraph word by word. A width of 0 or less breaks
// only at newlines.
std::vector<std::string> SdlTextRenderer::WrapLines(TTF_Font* font, const std::string& text, float maxWidth)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The test includes the end of the text, so an empty text gives one empty line and "a\n" gives
    // "a" and an empty line.
    while (start <= text.size())
    {
        std::size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxWidth <= 0.0f)
            lines.push_back(paragraph);
        else
        {
            std::string line;
            std::size_t pos = 0;
            while (pos <= paragraph.size())
            {
                std::size_t space = paragraph.find(' ', pos);
                std::string word =
                    paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
                std::string candidate = line.empty() ? word : line + " " + word;
                int w = 0, h = 0;
                TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
                // A word is moved down only when the line already holds something. A single word
                // wider than maxWidth therefore stays whole on a line of its own and sticks out,
                // instead of producing an empty line.
                if (float(w) > maxWidth && !line.empty())
                {
                    lines.push_back(line);
                    line = word;
                }
                else
                    line = candidate;
                if (space == std::string::npos)
                    break;
                pos = space + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

Engine::Vec2 SdlTextRenderer::Measure(const std::string& text, Engine::FontWeight weight, float pixelSize,
                                      float maxWidth)
{
    // Rounded as in Draw and KeyFor, so a text is measured with the font size it is drawn with.
    // The lower limit of 1 keeps a tiny pixelSize from asking for a font of size 0.
    int size = std::max(1, int(std::lround(pixelSize)));
    TTF_Font* font = _ready ? Font(weight, size, 0) : nullptr;
    // Without a font the size is estimated from the byte count: 10 bytes at 20 pixels give 110 by
    // 25. Wrapping and newlines play no part in this estimate.
    if (!font)
        return {float(text.size()) * pixelSize * 0.55f, pixelSize * 1.25f};
    auto lines = WrapLines(font, text, maxWidth);
    int widest = 0;
    for (const auto& line : lines)
    {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, line.c_str(), &w, &h);
        widest = std::max(widest, w);
    }
    // Measured with the plain font, so an outline does not enlarge the result.
    return {float(widest), float(TTF_FontLineSkip(font) * int(lines.size()))};
}

// Finds or renders the picture of a whole text. Returns nullptr for an empty text, a font that did
// not open or a failed render; none of these is cached as a run, so the next call tries again.
const SdlTextRenderer::Run* SdlTextRenderer::GetRun(const RunKey& key)
{
    if (auto it = _runs.find(key); it != _runs.end())
    {
        // Marks the run as used this frame, which keeps EndFrame from dropping it.
        it->second.lastUsed = _frame;
        return &it->second;
    }
    TTF_Font* font = Font(Engine::FontWeight(key.weight), key.size, key.outline);
    if (!font || key.text.empty())
        return nullptr;
    TTF_Font* plain = Font(Engine::FontWeight(key.weight), key.size, 0);
    // Lines are broken with the plain font even for an outlined run. The outlined font measures
    // wider and could break at another word, leaving the rim on different lines from the body.
    auto lines = WrapLines(plain ? plain : font, key.text, float(key.wrapWidth));
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += (i ? "\n" : "") + lines[i];
    // The alignment stays set on the cached font, so it has to be set again before each wrapped
    // render.
    TTF_SetFontWrappedAlign(font, key.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER);
    // Rendered white so that the colour modulation in Draw can give it any colour. The wrap length
    // of 0 makes SDL_ttf break only at the newlines joined in above.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, joined.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface)
        return nullptr;
    Run run;
    run.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    run.width = surface->w;
    run.height = surface->h;
    run.lastUsed = _frame;
    SDL_FreeSurface(surface);
    if (!run.texture)
        return nullptr;
    SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    return &(_runs[key] = run);
}

// Draws the shadow, then the outline, then the body, each covering the one before. Returns how
// many texture copies were made, 0 when nothing could be drawn.
int SdlTextRenderer::Draw(const Engine::TextCommand& command)
{
    int copies = 0;
    if (!_ready || command.text.empty() || command.color.a <= 0.0f)
        return copies;
    int size = std::max(1, int(std::lround(command.pixelSize)));
    int outline = int(std::lround(command.outlineWidth));
    int align = Horizontal(command.alignment);
    // The fraction of the box width is cut off, so a box of 199.7 wraps at 199. 0 stands for no
    // wrapping.
    int wrapWidth = command.wrap ? int(command.box.width) : 0;
    const Run* body = GetRun({command.text, int(command.weight), size, 0, wrapWidth, align});
    if (!body)
        return copies;

    auto place = [&](const Run& run, float dx, float dy)
    {
        float x = command.box.x, y = command.box.y;
        int h = Horizontal(command.alignment), v = Vertical(command.alignment);
        // Centring halves the space left over: a run 80 wide in a box 200 wide starts 60 from its
        // left edge. A run larger than the box gets a negative offset and sticks out evenly on
        // both sides.
        if (h == 1)
            x += (command.box.width - float(run.width)) * 0.5f;
        else if (h == 2)
            x += command.box.width - float(run.width);
        if (v == 1)
            y += (command.box.height - float(run.height)) * 0.5f;
        else if (v == 2)
            y += command.box.height - float(run.height);
        // Rounded to whole pixels so that the picture is copied pixel for pixel and not blurred
        // between two.
        return SDL_FRect{std::round(x + dx), std::round(y + dy), float(run.width), float(run.height)};
    };
    auto blit = [&](const Run& run, Engine::Color color, float dx, float dy)
    {
        // Colour and alpha are state of the texture, and shadow and body share one texture, so
        // both are set again before each copy.
        SDL_SetTextureColorMod(run.texture, TextChannel(color.r), TextChannel(color.g), TextChannel(color.b));
        SDL_SetTextureAlphaMod(run.texture, TextChannel(color.a));
        SDL_FRect target = place(run, dx, dy);
        SDL_RenderCopyF(_renderer, run.texture, nullptr, &target);
        ++copies;
    };

    // The shadow's alpha is multiplied by the text's, so it fades along with the text.
    if (command.shadowOffset.x != 0.0f || command.shadowOffset.y != 0.0f)
        blit(*body, command.shadowColor.WithAlpha(command.shadowColor.a * command.color.a),
             command.shadowOffset.x, command.shadowOffset.y);
    if (outline > 0)
        if (const Run* rim = GetRun({command.text, int(command.weight), size, outline, wrapWidth, align}))
        {
            // The outlined run is larger by the outline on every side; keep it centred on the body.
            auto shift = [outline](int side) {
                return side == 0 ? -float(outline) : side == 2 ? float(outline) : 0.0f;
            };
            blit(*rim, command.outlineColor.WithAlpha(command.outlineColor.a * command.color.a),
                 shift(Horizontal(command.alignment)), shift(Vertical(command.alignment)));
        }
    blit(*body, command.color, 0.0f, 0.0f);
    return copies;
}

// Call once per frame, after its drawing. The counter goes up before the ages are checked, so
// something last used in the frame just ended has an age of 1.
void SdlTextRenderer::EndFrame()
{
    ++_frame;
    std::erase_if(_staging,
                  [this](const Staging& staging)
                  {
                      // A staging texture made in frame 10 goes when the counter reaches 13, at
                      // the third call after its upload.
                      if (_frame - staging.frame < 3)
                          return false;
                      SDL_DestroyTexture(staging.texture);
                      return true;
                  });
    for (auto it = _layouts.begin(); it != _layouts.end();)
    {
        // Dropping a layout leaves its glyphs in the atlas, so making it again costs only shaping
        // and placing.
        if (_frame - it->second.lastUsed > 180)
            it = _layouts.erase(it);
        else
            ++it;
    }
    for (auto it = _runs.begin(); it != _runs.end();)
    {
        if (_frame - it->second.lastUsed > 180)
        {
            // The texture is destroyed before the entry goes, as the entry holds the only pointer
            // kept to it.
            SDL_DestroyTexture(it->second.texture);
            it = _runs.erase(it);
        }
        else
            ++it;
    }
}

} // namespace ZembraHost

namespace ZembraHost
{

// Builds the key under which PrepareFrame and AppendQuads find the same layout. Position and
// colour are left out, so a text that moves or changes its tint keeps its layout; only crossing an
// alpha of 1 switches to another.
SdlTextRenderer::RunKey SdlTextRenderer::KeyFor(const Engine::TextCommand& command, int outline) const
{
    int size = std::max(1, int(std::lround(command.pixelSize)));
    int wrapWidth = command.wrap ? int(command.box.width) : 0;
    // A see-through text is one picture, as the runs were: its glyphs' outlines overlap, and quads
    // blended one by one would darken the overlaps that SDL_ttf merges before the text's alpha.
    // Fading texts (payments floating up, windows opening) keep their strings, so each is drawn once.
    bool whole = command.color.a < 1.0f;
    return {command.text, int(command.weight),           size, outline,
            wrapWidth,    Horizontal(command.alignment), whole};
}

// Breaks the text into lines, places each line's glyphs, stacks the lines and caches the result.
// The positions are those of the glyphs' uncropped pictures, relative to the block's top-left
// corner.
const SdlTextRenderer::Layout* SdlTextRenderer::GetLayout(const RunKey& key)
{
    if (auto it = _layouts.find(key); it != _layouts.end())
    {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    TTF_Font* font = Font(Engine::FontWeight(key.weight), key.size, key.outline);
    if (!font || key.text.empty())
        return nullptr;
    TTF_Font* plain = Font(Engine::FontWeight(key.weight), key.size, 0);
    auto lines = WrapLines(plain ? plain : font, key.text, float(key.wrapWidth));
    // The runs are drawn as the lines joined by newlines, and a final newline starts no line.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    const std::filesystem::path fontFile = _fontFolder / FontFile(Engine::FontWeight(key.weight));
    // SDL_ttf reports an outlined font's ascent with the outline added above and below; glyphs are
    // placed from the plain ascent.
    TextLineLayout::FontMetrics metrics{TTF_FontAscent(font) - 2 * key.outline, TTF_FontHeight(font),
                                        TTF_FontLineSkip(font), key.outline};
    std::vector<TextLineLayout::Line> laidLines;
    std::vector<std::vector<LaidGlyph>> lineGlyphs;
    for (const std::string& text : lines)
    {
        // Shaped at the plain size without the outline, so the glyphs of rim and body advance by
        // the same steps.
        SdlGlyphShaper::Line shaped = _shaper.Shape(fontFile, key.size, text);
        std::vector<LaidGlyph> glyphs;
        if (!shaped.oneGlyphPerCodepoint)
        {
            // A ligature or a replaced glyph: this line is one picture, as SDL_ttf draws it.
            int w = 0, h = 0;
            TTF_SizeUTF8(font, text.c_str(), &w, &h);
            TextLineLayout::Line line;
            line.width = w;
            // The outlined font counts its outline above and below in this height, so maxY takes
            // both off again: a height of 34 with an outline of 2 gives 30.
            line.height = h;
            line.maxY = h - 2 * key.outline;
            laidLines.push_back(line);
            glyphs.push_back({LineKey(key.weight, key.size, key.outline, text), 0, text, false, 0, 0});
            lineGlyphs.push_back(std::move(glyphs));
            continue;
        }
        std::vector<TextLineLayout::Glyph> boxes;
        boxes.reserve(shaped.glyphs.size());
        for (const auto& glyph : shaped.glyphs)
        {
            // SDL_ttf adds twice the outline to maxX and maxY, which is taken off here to get the
            // plain box: a maxY of 24 with an outline of 2 gives a top of 20. A glyph without
            // metrics still gets a box, since boxes and line.glyphs are read by the same index
            // below.
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (TTF_GlyphMetrics32(font, glyph.codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
                minX = maxX = minY = maxY = 0;
            int top = maxY - 2 * key.outline;
            boxes.push_back(
                {glyph.codepoint, glyph.pen26, minX, top, maxX - 2 * key.outline - minX, top - minY});
        }
        TextLineLayout::Line line = TextLineLayout::LayOutLine(boxes, shaped.endPen26, metrics);
        // Stores where the corner of the glyph's own picture goes, not where its ink goes. With
        // ink at 37 in the line and 3 inside the picture, x is 34; AppendQuads adds the crop of 3
        // and lands on 37 again.
        for (std::size_t index = 0; index < boxes.size(); ++index)
            glyphs.push_back({GlyphKey(key.weight, key.size, key.outline, boxes[index].codepoint),
                              boxes[index].codepoint, std::string(), false,
                              line.glyphs[index].inkX - TextLineLayout::AloneInkX(boxes[index], metrics),
                              line.glyphs[index].inkY - TextLineLayout::AloneInkY(boxes[index], metrics)});
        laidLines.push_back(std::move(line));
        lineGlyphs.push_back(std::move(glyphs));
    }
    TextLineLayout::Block block = TextLineLayout::StackLines(laidLines, metrics, LineAlign(key.align));
    // A text without any width has nothing to draw; it is not cached either.
    if (block.width == 0)
        return nullptr;
    Layout layout;
    layout.width = block.width;
    layout.height = block.height;
    layout.lastUsed = _frame;
    // A whole run larger than a page is drawn glyph by glyph after all.
    if (key.whole && block.width <= _atlas.PageSize() && block.height <= _atlas.PageSize())
    {
        std::string joined;
        for (std::size_t index = 0; index < lines.size(); ++index)
            joined += (index ? "\n" : "") + lines[index];
        // The "r" and the alignment set this apart from a single line with the same text. The wrap
        // width is not needed, since the joined text already holds the line breaks.
        std::string runKey =
            "r" + std::to_string(key.align) + LineKey(key.weight, key.size, key.outline, joined);
        // The only entry of the layout, placed at 0, 0. Width and height still come from the
        // stacked lines, so a text does not jump when it starts or stops fading.
        layout.glyphs.push_back({std::move(runKey), 0, joined, true, 0, 0});
        return &(_layouts[key] = std::move(layout));
    }
    for (std::size_t index = 0; index < lineGlyphs.size(); ++index)
        for (LaidGlyph& glyph : lineGlyphs[index])
        {
            // Moves the glyph from its place in the line to its place in the whole block.
            glyph.x += block.lineX[index];
            glyph.y += block.lineY[index];
            layout.glyphs.push_back(std::move(glyph));
        }
    return &(_layouts[key] = std::move(layout));
}

// Makes sure the atlas holds a glyph, rasterising it as a whole run, a whole line or a single
// codepoint. False means that the atlas did not take it, which PrepareFrame treats as full. A
// failed render is added as an empty bitmap, which AppendQuads skips.
bool SdlTextRenderer::EnsureGlyph(const LaidGlyph& glyph, const RunKey& run)
{
    if (_atlas.Find(glyph.key))
        return true;
    TTF_Font* font = Font(Engine::FontWeight(run.weight), run.size, run.outline);
    SDL_Surface* surface = nullptr;
    const SDL_Color white{255, 255, 255, 255};
    if (font && glyph.wholeRun)
    {
        // The font is shared with other texts and keeps the last alignment set, so it is set
        // before each wrapped render.
        TTF_SetFontWrappedAlign(font, run.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : run.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_CENTER);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, glyph.wholeLine.c_str(), white, 0);
    }
    else if (font)
        surface = glyph.wholeLine.empty() ? TTF_RenderGlyph32_Blended(font, glyph.codepoint, white)
                                          : TTF_RenderUTF8_Blended(font, glyph.wholeLine.c_str(), white);
    Crop crop;
    GlyphAtlas::Bitmap bitmap = CropToInk(surface, crop.x, crop.y);
    if (surface)
        SDL_FreeSurface(surface);
    if (bitmap.width > _atlas.PageSize() || bitmap.height > _atlas.PageSize())
    {
        // Larger than a page (a whole line of thousands of pixels): it cannot be drawn from the
        // atlas; kept as nothing so it is not rasterised again every frame.
        Engine::Log::Error("A text line of {0}x{1} pixels is too large for the glyph atlas", bitmap.width,
                           bitmap.height);
        bitmap = {};
    }
    if (!_atlas.Add(glyph.key, bitmap))
        return false;
    // Stored only once the atlas has taken the glyph, and cleared together with the atlas in
    // PrepareFrame, so a slot and its crop always come from the same rasterising.
    _crops[glyph.key] = crop;
    return true;
}

// Goes through all visible texts before any quad is made, because clearing a full atlas moves the
// glyphs and would leave earlier quads pointing at the wrong pixels.
void SdlTextRenderer::PrepareFrame(const Engine::DrawList& list)
{
    if (!_useAtlas || !_ready)
        return;
    // A full atlas starts over once: every glyph this frame needs is added again from the top.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        bool full = false;
        for (const Engine::DrawCommand& command : list.Commands())
        {
            if (command.kind != Engine::DrawCommand::Kind::Text || command.text.text.empty() ||
                command.text.color.a <= 0.0f)
                continue;
            int outline = int(std::lround(command.text.outlineWidth));
            // The body comes first, then the rim when there is an outline; the break below ends
            // the loop after the body otherwise.
            for (int rim : {0, outline})
            {
                RunKey key = KeyFor(command.text, rim);
                if (const Layout* layout = GetLayout(key))
                    for (const LaidGlyph& glyph : layout->glyphs)
                        if (!EnsureGlyph(glyph, key))
                        {
                            full = true;
                            break;
                        }
                if (full || outline <= 0)
                    break;
            }
            if (full)
                break;
        }
        if (!full)
            break;
        // Only the first attempt clears. If the frame's glyphs do not fit even into an empty
        // atlas, those added by the second attempt stay and are drawn, and AppendQuads leaves out
        // the rest.
        if (attempt == 0)
        {
            _atlas.Clear();
            _crops.clear();
        }
    }
    UploadPages();
}

SDL_Texture* SdlTextRenderer::CreatePageTexture(int page)
{
    const int size = _atlas.PageSize();
    SDL_RendererInfo info{};
    // A page that can be a render target takes later changes through CopyThroughStaging. Without
    // that support it is a static texture and is written directly.
    const bool targets =
        SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                          targets ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, size, size);
    if (!texture)
    {
        Engine::Log::Error("Cannot create a glyph atlas page: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Glyphs are drawn pixel for pixel, as the runs were copied.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // No draw has read a new texture yet: it is filled from the page as it stands.
    FillTexture(texture, {page, 0, 0, size, size});
    return texture;
}

// Copies a region of the atlas's alpha into a texture, either the page itself or a staging texture
// of just the region's size. The page's pixels in memory are the source in both cases.
void SdlTextRenderer::FillTexture(SDL_Texture* texture, const GlyphAtlas::DirtyRegion& region)
{
    if (!texture || region.width <= 0 || region.height <= 0 || region.page >= _atlas.PageCount())
        return;
    const int size = _atlas.PageSize();
    const auto& alpha = _atlas.PagePixels(region.page);
    _uploadPixels.resize(std::size_t(region.width) * std::size_t(region.height));
    // Widens each alpha byte to a white ARGB pixel, so an alpha of 0x80 becomes 0x80FFFFFF; the
    // colour comes from the quad.
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x)
            _uploadPixels[std::size_t(y) * std::size_t(region.width) + std::size_t(x)] =
                0x00FFFFFFu |
                (Uint32(alpha[std::size_t(region.y + y) * std::size_t(size) + std::size_t(region.x + x)])
                 << 24);
    // A staging texture is filled whole from its top-left.
    SDL_Rect rect{region.x, region.y, region.width, region.height};
    // The texture's size tells the two cases apart. A region of 40 by 20 goes to 0, 0 in a texture
    // of 40 by 20, but to its own x and y in a page. A region covering a whole page starts at 0, 0
    // either way.
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (width == region.width && height == region.height)
        rect = {0, 0, region.width, region.height};
    SDL_UpdateTexture(texture, &rect, _uploadPixels.data(), region.width * int(sizeof(Uint32)));
}

// Changes part of a page by drawing a small new texture into it. The change then takes its turn
// among the renderer's draws, where writing to a page that queued draws still read could make the
// renderer wait for them.
void SdlTextRenderer::CopyThroughStaging(SDL_Texture* page, const GlyphAtlas::DirtyRegion& region)
{
    int access = 0;
    SDL_QueryTexture(page, nullptr, &access, nullptr, nullptr);
    SDL_Texture* staging = access == SDL_TEXTUREACCESS_TARGET
                               ? SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_STATIC, region.width, region.height)
                               : nullptr;
    // The page is no render target, or the staging texture could not be created: write the region
    // directly.
    if (!staging)
    {
        FillTexture(page, region);
        return;
    }
    FillTexture(staging, region);
    // Copied as it is, alpha included, not blended over what the page held there.
    SDL_SetTextureBlendMode(staging, SDL_BLENDMODE_NONE);
    // The caller's render target is put back afterwards, so this may run while another texture is
    // being drawn to.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_Rect target{region.x, region.y, region.width, region.height};
    if (SDL_SetRenderTarget(_renderer, page) == 0)
    {
        SDL_RenderCopy(_renderer, staging, nullptr, &target);
        SDL_SetRenderTarget(_renderer, previous);
    }
    else
        FillTexture(page, region);
    // Kept until the renderer has surely drawn the copy: destroying it now would make it wait.
    _staging.push_back({staging, _frame});
}

// Brings the page textures up to date with what the atlas reports as changed since the last call.
void SdlTextRenderer::UploadPages()
{
    for (const GlyphAtlas::DirtyRegion& region : _atlas.TakeDirty())
    {
        bool fresh = false;
        // Creates textures up to the page's index, so the position in the vector is the page
        // number. A failed creation leaves a null in its place, which keeps the later numbers
        // right.
        while (int(_pageTextures.size()) <= region.page)
        {
            _pageTextures.push_back(CreatePageTexture(int(_pageTextures.size())));
            fresh = true;
        }
        // A texture just created was filled with the page as it stands, this region included, so
        // it is not sent twice.
        if (!fresh && _pageTextures[std::size_t(region.page)])
            CopyThroughStaging(_pageTextures[std::size_t(region.page)], region);
    }
}

SDL_Texture* SdlTextRenderer::PageTexture(int page) const
{
    return page >= 0 && page < int(_pageTextures.size()) ? _pageTextures[std::size_t(page)] : nullptr;
}

// Adds the quads of one text in drawing order: shadow, outline, body. Their order must be kept, as
// later quads cover earlier ones.
void SdlTextRenderer::AppendQuads(const Engine::TextCommand& command, std::vector<GlyphQuad>& quads)
{
    if (!_ready || command.text.empty() || command.color.a <= 0.0f)
        return;
    int outline = int(std::lround(command.outlineWidth));
    const Layout* body = GetLayout(KeyFor(command, 0));
    if (!body)
        return;
    // Placed in the box exactly as the run pictures were.
    auto emit = [&](const Layout& layout, Engine::Color color, float dx, float dy)
    {
        float x = command.box.x, y = command.box.y;
        int h = Horizontal(command.alignment), v = Vertical(command.alignment);
        if (h == 1)
            x += (command.box.width - float(layout.width)) * 0.5f;
        else if (h == 2)
            x += command.box.width - float(layout.width);
        if (v == 1)
            y += (command.box.height - float(layout.height)) * 0.5f;
        else if (v == 2)
            y += command.box.height - float(layout.height);
        // The corner is rounded once for the whole block, so every glyph moves by the same amount
        // and the spacing between them stays as laid out.
        const float originX = std::round(x + dx), originY = std::round(y + dy);
        for (const LaidGlyph& glyph : layout.glyphs)
        {
            const GlyphAtlas::Slot* slot = _atlas.Find(glyph.key);
            // Skips glyphs without ink, such as spaces, and those the atlas had no room for.
            if (!slot || slot->width <= 0 || slot->height <= 0)
                continue;
            const Crop& crop = _crops[glyph.key];
            quads.push_back({slot->page, SDL_Rect{slot->x, slot->y, slot->width, slot->height},
                             SDL_FRect{originX + float(glyph.x + crop.x), originY + float(glyph.y + crop.y),
                                       float(slot->width), float(slot->height)},
                             color});
        }
    };
    if (command.shadowOffset.x != 0.0f || command.shadowOffset.y != 0.0f)
        emit(*body, command.shadowColor.WithAlpha(command.shadowColor.a * command.color.a),
             command.shadowOffset.x, command.shadowOffset.y);
    if (outline > 0)
        if (const Layout* rim = GetLayout(KeyFor(command, outline)))
        {
            // The rim's block is wider and higher by twice the outline. With an outline of 2, a
            // body 80 wide at the left edge has a rim 84 wide that must start 2 further left; at
            // the right edge it moves 2 right. Centred blocks already share their middle.
            auto shift = [outline](int side) {
                return side == 0 ? -float(outline) : side == 2 ? float(outline) : 0.0f;
            };
            emit(*rim, command.outlineColor.WithAlpha(command.outlineColor.a * command.color.a),
                 shift(Horizontal(command.alignment)), shift(Vertical(command.alignment)));
        }
    emit(*body, command.color, 0.0f, 0.0f);
}

} // namespace ZembraHost
