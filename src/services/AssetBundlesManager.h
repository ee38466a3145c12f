#pragma once
// Knows the current world and keeps its content loaded: the world's main bundle, and at most
// one room bundle at a time, both folders under <streaming assets>/IdlerBundles/. Hands out
// the named text assets, atlases, skeletons and audio clips of those bundles. A missing
// bundle or asset is logged and answered with nothing.
#include "config/ITextAssetSource.h"
#include "engine/content/ContentBundle.h"
#include "foundation/GameEnvironment.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class AssetBundlesManager : public ITextAssetSource
{
public:
    // Loads the main bundle of the starting world (Dragons) at once.
    explicit AssetBundlesManager(std::filesystem::path streamingAssetsPath);

    GameEnvironment CurrentGameEnvironment() const { return _currentGameEnvironment; }
    // Set by the world loader before it calls LoadAllBundles.
    void SetCurrentGameEnvironment(GameEnvironment environment) { _currentGameEnvironment = environment; }

    // Loads the current world's main bundle, unloading another world's first.
    void LoadAllBundles();

    std::optional<std::string> GetTextAsset(std::string_view name) const override;
    std::shared_ptr<const Engine::SpriteAtlas> GetAtlasFromBundle(std::string_view tag) const;
    // The atlas "Room_NN", loading that room's bundle first (and unloading another room's).
    std::shared_ptr<const Engine::SpriteAtlas> GetAtlasForRoomFromBundle(int roomId);
    std::optional<std::filesystem::path> GetAudioClipFromBundle(std::string_view name) const;
    std::shared_ptr<const Engine::SkeletonData> GetSkeletonDataAsset(std::string_view name) const;

    // "maincontent_dragons"; empty for an unknown world.
    static std::string MainBundleName(GameEnvironment environment);
    // "rooms_dragons_03"; empty for an unknown world.
    static std::string RoomBundleName(GameEnvironment environment, int roomId);
    // "Room_03".
    static std::string RoomAtlasName(int roomId);

    bool HasMainBundle() const { return _currentAssetBundle != nullptr; }
    // -1 when no main bundle is loaded.
    int LoadedBundleEnvironment() const { return _loadedBundleEnvironment; }
    const std::string& LoadedRoomBundleId() const { return _loadedRoomBundleId; }
    std::filesystem::path BundlesFolder() const;

private:
    void LoadRoomBundleIfNeeded(int roomId, const std::string& tag);
    static std::string TwoDigits(int number);

    std::filesystem::path _streamingAssetsPath;
    GameEnvironment _currentGameEnvironment = GameEnvironment::Dragons;
    std::unique_ptr<Engine::ContentBundle> _currentAssetBundle;
    int _loadedBundleEnvironment = -1;
    std::unique_ptr<Engine::ContentBundle> _currentRoomAssetBundle;
    std::string _loadedRoomBundleId;
};

} // namespace ZembraClicker
