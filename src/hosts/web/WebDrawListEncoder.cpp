/*
 * Turns one frame's draw commands into a flat run of float records, with text runs kept in a side
 * table the records index. Encode rebuilds both from scratch and then hashes them into the
 * fingerprint. The sprite table is different: it only grows, so an id means the same file in every
 * later frame.
 */
#include "hosts/web/WebDrawListEncoder.h"

#include <functional>
#include <string_view>

namespace ZembraHost
{

const std::string& WebDrawListEncoder::SpritePath(int id) const
{
    // The table is born with one empty path at index 0, so front() exists even before any sprite
    // is seen, and id 0 (plain colour) reads as empty too.
    if (id <= 0 || id >= int(_spritePaths.size()))
        return _spritePaths.front();
    return _spritePaths[std::size_t(id)];
}

int WebDrawListEncoder::SpriteId(const Engine::SpriteData& sprite)
{
    // The id is the table's size before the push, so it is the index the new path is about to
    // take: the first sprite gets 1, the second 2. Map and table must grow together for this to
    // hold.
    auto [it, added] = _spriteIds.try_emplace(sprite.sourcePath, int(_spritePaths.size()));
    if (added)
        _spritePaths.push_back(sprite.sourcePath);
    return it->second;
}

void WebDrawListEncoder::PushColor(const Engine::Color& color)
{
    _floats.insert(_floats.end(), {color.r, color.g, color.b, color.a});
}

void WebDrawListEncoder::Encode(const Engine::DrawList& list)
{
    _floats.clear();
    _strings.clear();
    for (const Engine::DrawCommand& command : list.Commands())
    {
        switch (command.kind)
        {
        case Engine::DrawCommand::Kind::Quad:
        {
            const auto& quad = command.quad;
            // An invisible quad leaves no record at all, so changes to it do not alter the
            // fingerprint.
            if (quad.color.a <= 0.0f)
                break;
            bool hasSprite = quad.sprite && !quad.sprite->sourcePath.empty();
            _floats.push_back(0.0f);
            _floats.push_back(hasSprite ? float(SpriteId(*quad.sprite)) : 0.0f);
            // A plain quad still writes a size, 1 by 1: the reader steps by a fixed record length,
            // so no field may be left out.
            _floats.push_back(hasSprite ? quad.sprite->size.x : 1.0f);
            _floats.push_back(hasSprite ? quad.sprite->size.y : 1.0f);
            _floats.push_back(quad.rasterSize.x);
            _floats.push_back(quad.rasterSize.y);
            for (const auto& corner : quad.corners)
                _floats.insert(_floats.end(), {corner.x, corner.y});
            if (quad.hasCornerUv)
                for (const auto& uv : quad.cornerUv)
                    _floats.insert(_floats.end(), {uv.x, uv.y});
            else
            {
                // The rectangle is unrolled in the order left-top, right-top, right-bottom,
                // left-bottom: x 0.25, y 0, width 0.5, height 1 gives (0.25, 0), (0.75, 0), (0.75,
                // 1), (0.25, 1).
                float u0 = quad.uv.x, v0 = quad.uv.y;
                float u1 = quad.uv.x + quad.uv.width, v1 = quad.uv.y + quad.uv.height;
                _floats.insert(_floats.end(), {u0, v0, u1, v0, u1, v1, u0, v1});
            }
            PushColor(quad.color);
            break;
        }
        case Engine::DrawCommand::Kind::Text:
        {
            const auto& text = command.text;
            if (text.text.empty() || text.color.a <= 0.0f)
                break;
            _floats.push_back(1.0f);
            // Taken before the push below, so the size is the index this string will have.
            _floats.push_back(float(_strings.size()));
            _strings.push_back(text.text);
            _floats.push_back(float(int(text.weight)));
            _floats.push_back(text.pixelSize);
            PushColor(text.color);
            _floats.insert(_floats.end(), {text.box.x, text.box.y, text.box.width, text.box.height});
            _floats.push_back(float(int(text.alignment)));
            _floats.push_back(text.wrap ? 1.0f : 0.0f);
            _floats.push_back(text.outlineWidth);
            PushColor(text.outlineColor);
            _floats.insert(_floats.end(), {text.shadowOffset.x, text.shadowOffset.y});
            PushColor(text.shadowColor);
            break;
        }
        case Engine::DrawCommand::Kind::PushClip:
        {
            const auto& r = command.clip.rect;
            _floats.insert(_floats.end(), {2.0f, r.x, r.y, r.width, r.height});
            break;
        }
        case Engine::DrawCommand::Kind::PopClip:
            _floats.push_back(3.0f);
            break;
        }
    }
    // Hashes the raw bytes of the floats, so any change of bits counts as a new picture.
    std::size_t seed = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(_floats.data()), _floats.size() * sizeof(float)));
    // The records hold only string indices, so a label going from "10" to "11" would go unnoticed
    // without mixing in the texts. The shifts make the result depend on their order.
    for (const auto& text : _strings)
        seed ^= std::hash<std::string>{}(text) + 0x9e3779b9u + (seed << 6) + (seed >> 2);
    _fingerprint = seed;
}

} // namespace ZembraHost
