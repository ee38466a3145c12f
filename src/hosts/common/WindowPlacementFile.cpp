/*
 * Keeps the window placement as a JSON object on disk. Loading starts from the defaults and
 * replaces the size, the position and the full-screen flag separately, so one bad group leaves the
 * others usable. Saving fills a temporary neighbour first and swaps it in by rename.
 */
#include "hosts/common/WindowPlacementFile.h"

#include "engine/base/JsonInt.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace ZembraHost
{

namespace
{
using json = nlohmann::json;

// Both limits are inclusive, and an absent, refused or out-of-range value gives the same empty
// result. A width of 100 is below MinWidth (180), so Load then ignores the height as well and
// keeps 540 by 960.
std::optional<int> IntMember(const json& object, const char* name, int min, int max)
{
    auto it = object.find(name);
    if (it == object.end())
        return std::nullopt;
    // 2^64 - 1 read as a signed number would be -1, a place on the screen.
    std::optional<int> value = Engine::JsonInt::Of(*it);
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return value;
}
} // namespace

WindowPlacement WindowPlacementFile::Load() const
{
    WindowPlacement placement;
    std::ifstream input(_path, std::ios::binary);
    if (!input)
        return placement;
    // The false argument turns parse exceptions off: broken text comes back as a discarded value,
    // which the next test catches.
    json object = json::parse(input, nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return placement;
    // A size is taken whole or not at all: half a size would give a strange window.
    auto width = IntMember(object, "width", WindowPlacement::MinWidth, WindowPlacement::MaxSide);
    auto height = IntMember(object, "height", WindowPlacement::MinHeight, WindowPlacement::MaxSide);
    if (width && height)
    {
        placement.width = *width;
        placement.height = *height;
    }
    // The limit is 1048576 either way; negative positions are valid because a monitor can lie left
    // of or above the primary one.
    constexpr int Far = 1 << 20;
    auto x = IntMember(object, "x", -Far, Far);
    auto y = IntMember(object, "y", -Far, Far);
    if (x && y)
    {
        placement.x = x;
        placement.y = y;
    }
    if (auto it = object.find("fullScreen"); it != object.end() && it->is_boolean())
        placement.fullScreen = it->get<bool>();
    return placement;
}

bool WindowPlacementFile::Save(const WindowPlacement& placement) const
{
    json object{
        {"width", placement.width}, {"height", placement.height}, {"fullScreen", placement.fullScreen}};
    if (placement.x && placement.y)
    {
        object["x"] = *placement.x;
        object["y"] = *placement.y;
    }
    std::filesystem::path temporary = _path;
    temporary += ".tmp";
    {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        if (!output)
            return false;
        output << object.dump(2) << '\n';
        // Buffered write errors only surface once flushed, so this must come before the stream is
        // tested.
        output.flush();
        if (!output)
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, _path, ec);
    if (ec)
    {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace ZembraHost
