#pragma once
// Where the configuration reads its documents: the text asset of that exact name in the bundle of
// the current world, or nothing when the bundle has none. The asset-bundle service implements it.
#include <optional>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class ITextAssetSource
{
public:
    virtual ~ITextAssetSource() = default;
    virtual std::optional<std::string> GetTextAsset(std::string_view name) const = 0;
};

} // namespace ZembraClicker
