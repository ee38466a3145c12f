#include "hosts/sdl/GeometryBatcher.h"

namespace ZembraHost
{

GeometryBatcher::GeometryBatcher(Sink sink) : _sink(std::move(sink)) {}

void GeometryBatcher::AddQuad(const void* texture, const Vertex (&corners)[4])
{
    if (!texture)
        return;
    if (texture != _texture)
    {
        Flush();
        _texture = texture;
    }
    int base = int(_vertices.size());
    for (const Vertex& corner : corners)
        _vertices.push_back(corner);
    for (int index : {0, 1, 2, 0, 2, 3})
        _indices.push_back(base + index);
}

void GeometryBatcher::Flush()
{
    if (!_vertices.empty() && _texture)
    {
        _sink(_texture, _vertices, _indices);
        ++_batches;
    }
    _vertices.clear();
    _indices.clear();
    _texture = nullptr;
}

} // namespace ZembraHost
