/*
 * Looks a text up by name in the bundle loaded at construction and returns a copy, or nothing when
 * bundle or text is absent.
 */
#include "config/BundleTextAssetSource.h"

namespace ZembraClicker
{

BundleTextAssetSource::BundleTextAssetSource(const std::filesystem::path& folder)
    : _bundle(Engine::ContentBundle::Load(folder))
{
}

std::optional<std::string> BundleTextAssetSource::GetTextAsset(std::string_view name) const
{
    const std::string* text = _bundle ? _bundle->GetTextAsset(name) : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

} // namespace ZembraClicker
