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

namespace
{
template <typename Group> bool GroupOverlaps(const Group& group, const auto& bounds)
{
    if (!group.all.Overlaps(bounds))
        return false;
    return std::any_of(group.quads.begin(), group.quads.end(),
                       [&](const auto& quad) { return quad.Overlaps(bounds); });
}
} // namespace

bool GeometryBatcher::Batch::Overlaps(const Bounds& bounds) const
{
    return GroupOverlaps(*this, bounds);
}

void GeometryBatcher::CountWithoutLimit(const void* texture, const Bounds& bounds)
{
    std::size_t target = _layersUsed;
    for (std::size_t index = _layersUsed; index-- > 0;)
    {
        if (_layers[index].texture == texture)
        {
            target = index;
            break;
        }
        if (GroupOverlaps(_layers[index], bounds))
            break;
    }
    if (target == _layersUsed)
    {
        if (_layersUsed == _layers.size())
            _layers.emplace_back();
        Layer& fresh = _layers[_layersUsed++];
        fresh.texture = texture;
        fresh.quads.clear();
        fresh.all = bounds;
    }
    Layer& layer = _layers[target];
    layer.quads.push_back(bounds);
    layer.all = {std::min(layer.all.left, bounds.left), std::min(layer.all.top, bounds.top),
                 std::max(layer.all.right, bounds.right), std::max(layer.all.bottom, bounds.bottom)};
}

GeometryBatcher::GeometryBatcher(Sink sink) : _sink(std::move(sink)) {}

void GeometryBatcher::AddQuad(const void* texture, const Vertex (&corners)[4])
{
    if (!texture)
        return;
    Bounds bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vertex& corner : corners)
    {
        bounds.left = std::min(bounds.left, corner.x);
        bounds.top = std::min(bounds.top, corner.y);
        bounds.right = std::max(bounds.right, corner.x);
        bounds.bottom = std::max(bounds.bottom, corner.y);
    }
    if (_countFewest)
        CountWithoutLimit(texture, bounds);
    // The latest batch of this texture that the quad can join without passing anything it overlaps.
    std::size_t target = _used;
    for (std::size_t back = 0; back < _used && back <= std::size_t(LookBack); ++back)
    {
        const Batch& batch = _open[_used - 1 - back];
        if (batch.texture == texture)
        {
            target = _used - 1 - back;
            break;
        }
        if (batch.Overlaps(bounds))
            break;
    }
    if (target == _used)
    {
        if (_used == _open.size())
            _open.emplace_back();
        Batch& fresh = _open[_used++];
        fresh.texture = texture;
        fresh.vertices.clear();
        fresh.indices.clear();
        fresh.quads.clear();
        fresh.all = bounds;
    }
    Batch& batch = _open[target];
    int base = int(batch.vertices.size());
    for (const Vertex& corner : corners)
        batch.vertices.push_back(corner);
    for (int index : {0, 1, 2, 0, 2, 3})
        batch.indices.push_back(base + index);
    batch.quads.push_back(bounds);
    batch.all = {std::min(batch.all.left, bounds.left), std::min(batch.all.top, bounds.top),
                 std::max(batch.all.right, bounds.right), std::max(batch.all.bottom, bounds.bottom)};
}

void GeometryBatcher::Flush()
{
    for (std::size_t index = 0; index < _used; ++index)
    {
        _sink(_open[index].texture, _open[index].vertices, _open[index].indices);
        ++_batches;
    }
    _used = 0;
    _fewest += int(_layersUsed);
    _layersUsed = 0;
}

} // namespace ZembraHost
