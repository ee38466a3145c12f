#pragma once
// Gathers a frame's quads into as few geometry submissions as the picture allows. Quads that
// follow each other on one texture go out together; a quad may also join an earlier batch of its
// texture when nothing drawn since then overlaps it, since drawing it earlier cannot change a pixel.
// So the level labels of a row of badges, each drawn over its own badge, share one glyph batch and
// the badges one sprite batch. A clip change (the caller's Flush) sends everything gathered. Plain
// data: the caller's sink hands each batch to the renderer; no SDL here.
//
// When asked, it also counts the batches the same quads would need with no look-back limit, a quad
// joining any earlier batch of its texture that nothing drawn since overlaps: the fewest the frame's
// textures allow, so the frame report can show how far the real count is from what is possible.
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
    // Sends what is gathered, batch by batch in order (nothing when empty).
    void Flush();
    // Batches sent since the last ResetCount.
    int BatchCount() const { return _batches; }
    void ResetCount()
    {
        _batches = 0;
        _fewest = 0;
    }
    // Counts FewestBatches too (off by default: it walks every earlier batch of the frame).
    void CountFewest(bool count) { _countFewest = count; }
    // Batches an unlimited look-back would have sent since the last ResetCount.
    int FewestBatches() const { return _fewest; }

    // How many batches back a quad may move; beyond that it starts a new batch.
    static constexpr int LookBack = 16;

private:
    struct Bounds
    {
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
        bool Overlaps(const Bounds& other) const;
    };
    struct Batch
    {
        const void* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        Bounds all;
        std::vector<Bounds> quads;
        bool Overlaps(const Bounds& bounds) const;
    };

    // The batch a quad on texture goes into (the latest of that texture at most lookBack batches
    // back with nothing it overlaps in between, else a new one), with the quad's bounds added.
    static Batch& Join(std::vector<Batch>& batches, std::size_t& used, const void* texture,
                       const Bounds& bounds, std::size_t lookBack);

    Sink _sink;
    std::vector<Batch> _open;
    // The batches of the unlimited count, for FewestBatches (no vertices kept).
    std::vector<Batch> _layers;
    std::size_t _layersUsed = 0;
    bool _countFewest = false;
    int _fewest = 0;
    std::size_t _used = 0; // batches of _open in use; the rest keep their memory for the next frame
    int _batches = 0;
};

} // namespace ZembraHost
