/*
 * Gathers textured quads into batches so that fewer draws reach the sink, without changing what
 * covers what. AddQuad finds each quad a batch through Join, and Flush hands the batches over in
 * order. A second set of batches, searched without a limit, only counts how few would have been
 * enough.
 */
#include "hosts/sdl/GeometryBatcher.h"

#include <algorithm>
#include <utility>

namespace ZembraHost
{

bool GeometryBatcher::Bounds::Overlaps(const Bounds& other) const
{
    // A pixel's width of margin: quads that only touch may still share an edge pixel.
    return left < other.right + 1.0f && other.left < right + 1.0f && top < other.bottom + 1.0f &&
           other.top < bottom + 1.0f;
}

bool GeometryBatcher::Batch::Overlaps(const Bounds& bounds) const
{
    // The joint box is a cheap first test; it also covers gaps between quads, so a hit has to be
    // confirmed quad by quad.
    if (!all.Overlaps(bounds))
        return false;
    return std::any_of(quads.begin(), quads.end(), [&](const Bounds& quad) { return quad.Overlaps(bounds); });
}

GeometryBatcher::Batch& GeometryBatcher::Join(std::vector<Batch>& batches, std::size_t& used,
                                              const void* texture, const Bounds& bounds, std::size_t lookBack)
{
    // The latest batch of this texture that the quad can join without passing anything it overlaps.
    std::size_t target = used;
    // Walks from the newest batch backwards. With batches A then B, a new A quad joins A only if
    // it misses B's quads; otherwise it would be drawn beneath them, so it starts a third batch.
    for (std::size_t back = 0; back < used && back <= lookBack; ++back)
    {
        const Batch& batch = batches[used - 1 - back];
        if (batch.texture == texture)
        {
            target = used - 1 - back;
            break;
        }
        if (batch.Overlaps(bounds))
            break;
    }
    if (target == used)
    {
        // Slots beyond used are left from earlier flushes and are cleared for reuse, which keeps
        // their vectors' memory.
        if (used == batches.size())
            batches.emplace_back();
        Batch& fresh = batches[used++];
        fresh.texture = texture;
        fresh.vertices.clear();
        fresh.indices.clear();
        fresh.quads.clear();
        fresh.all = bounds;
    }
    Batch& batch = batches[target];
    batch.quads.push_back(bounds);
    batch.all = {std::min(batch.all.left, bounds.left), std::min(batch.all.top, bounds.top),
                 std::max(batch.all.right, bounds.right), std::max(batch.all.bottom, bounds.bottom)};
    return batch;
}

GeometryBatcher::GeometryBatcher(Sink sink) : _sink(std::move(sink)) {}

void GeometryBatcher::AddQuad(const void* texture, const Vertex (&corners)[4])
{
    if (!texture)
        return;
    // The corners may come in any orientation, so the box is grown from the first one over all
    // four.
    Bounds bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vertex& corner : corners)
    {
        bounds.left = std::min(bounds.left, corner.x);
        bounds.top = std::min(bounds.top, corner.y);
        bounds.right = std::max(bounds.right, corner.x);
        bounds.bottom = std::max(bounds.bottom, corner.y);
    }
    // The unlimited count keeps only where its quads are.
    if (_countFewest)
        Join(_layers, _layersUsed, texture, bounds, _layersUsed);
    Batch& batch = Join(_open, _used, texture, bounds, std::size_t(LookBack));
    int base = int(batch.vertices.size());
    for (const Vertex& corner : corners)
        batch.vertices.push_back(corner);
    // Two triangles share the diagonal from corner 0 to 2. The batch's second quad has base 4 and
    // gets 4, 5, 6, 4, 6, 7.
    for (int index : {0, 1, 2, 0, 2, 3})
        batch.indices.push_back(base + index);
}

void GeometryBatcher::Flush()
{
    for (std::size_t index = 0; index < _used; ++index)
    {
        _sink(_open[index].texture, _open[index].vertices, _open[index].indices);
        ++_batches;
    }
    // Only the count is reset; the batches stay allocated for the next quads.
    _used = 0;
    _fewest += int(_layersUsed);
    _layersUsed = 0;
}

} // namespace ZembraHost
