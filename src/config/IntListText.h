#pragma once
// The comma-separated whole numbers the configuration writes as text ("1, 2,3"), as the game,
// its tools and its checks all read them.
#include <optional>
#include <string_view>
#include <vector>

namespace ZembraClicker
{

class IntListText
{
public:
    // Spaces around each number are allowed; an empty or blank text is the empty list. Nothing when a
    // piece is not a whole number (an empty piece included).
    static std::optional<std::vector<int>> Parse(std::string_view text);
};

} // namespace ZembraClicker
