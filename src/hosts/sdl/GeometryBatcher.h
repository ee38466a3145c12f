#pragma once
// Gathers a frame's quads into as few geometry submissions as the draw order allows: quads that
// follow each other on the same texture go out together, and a change of texture (or a clip, which
// the caller marks with Flush) closes the batch. Sprites and glyph runs on one page in a row are one
// batch. Plain data: the caller's sink hands each batch to the renderer; no SDL here.
#include <cstdint>
#include <functional>
#include <vector>

namespace ZembraHost
{

class GeometryBatcher
{
public:
    struct Vertex
    {
        float x = 0.0f, y = 0.0f;
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        float u = 0.0f, v = 0.0f;
    };
    // One batch: the texture and its triangles (six indices a quad).
    using Sink = std::function<void(const void* texture, const std::vector<Vertex>& vertices,
                                    const std::vector<int>& indices)>;

    explicit GeometryBatcher(Sink sink);

    // Corners in order: top-left, top-right, bottom-right, bottom-left. A null texture draws nothing.
    void AddQuad(const void* texture, const Vertex (&corners)[4]);
    // Sends what is gathered as one batch (nothing when empty).
    void Flush();
    // Batches sent since the last ResetCount.
    int BatchCount() const { return _batches; }
    void ResetCount() { _batches = 0; }

private:
    Sink _sink;
    const void* _texture = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    int _batches = 0;
};

} // namespace ZembraHost
