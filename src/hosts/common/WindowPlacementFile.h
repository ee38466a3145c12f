#pragma once
// Where the desktop window was and how big, kept between runs in a small JSON file of the data
// folder (never in the save). A missing, unreadable or nonsensical file means the defaults: a
// broken options file must never keep the game from opening.
#include <filesystem>
#include <optional>

namespace ZembraHost
{

struct WindowPlacement
{
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr int MinWidth = 180;
    static constexpr int MinHeight = 320;
    static constexpr int MaxSide = 16384;

    int width = DefaultWidth;
    int height = DefaultHeight;
    // Top-left in desktop coordinates; none lets the system centre the window.
    std::optional<int> x;
    std::optional<int> y;
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

class WindowPlacementFile
{
public:
    static constexpr const char* FileName = "window.json";

    explicit WindowPlacementFile(const std::filesystem::path& dataDir) : _path(dataDir / FileName) {}

    const std::filesystem::path& Path() const { return _path; }
    WindowPlacement Load() const;
    // Writes beside the file and renames, so a crash mid-write leaves the old one whole.
    bool Save(const WindowPlacement& placement) const;

private:
    std::filesystem::path _path;
};

} // namespace ZembraHost
