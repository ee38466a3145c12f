#pragma once
// The text assets of one content bundle folder, read the way the game reads its bundles
// (Engine::ContentBundle): for tools and checks that load a world's documents without the game.
#include "config/ITextAssetSource.h"
#include "engine/content/ContentBundle.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class BundleTextAssetSource final : public ITextAssetSource
{
public:
    // A missing folder is logged by the bundle and answers nothing.
    explicit BundleTextAssetSource(const std::filesystem::path& folder);

    std::optional<std::string> GetTextAsset(std::string_view name) const override;

private:
    std::unique_ptr<Engine::ContentBundle> _bundle;
};

} // namespace ZembraClicker
