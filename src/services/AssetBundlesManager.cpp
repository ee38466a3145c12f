/*
 * Loads and swaps the content bundles of the current world and looks assets up in them. Setting
 * the world only changes a field; LoadAllBundles then brings the main bundle in line with it,
 * while a room bundle is loaded on the first request for its atlas. Each slot remembers what it
 * holds, the main one by world number and the room one by bundle name, so a repeated request loads
 * nothing and a different one unloads the old bundle first. The other getters read the main bundle
 * only and never load it.
 */
#include "services/AssetBundlesManager.h"

#include "engine/base/Log.h"
#include "foundation/GlobalConstants.h"

#include <fmt/format.h>

namespace ZembraClicker
{

namespace
{
// Relies on Dragons being the first and BabyDragons the last value of the enum. A world added
// outside that range is refused here, and one added inside it also needs a case in
// BundleWorldPart.
bool IsKnown(GameEnvironment environment)
{
    int value = static_cast<int>(environment);
    return value >= static_cast<int>(GameEnvironment::Dragons) &&
           value <= static_cast<int>(GameEnvironment::BabyDragons);
}

// The world's part of the bundle names.
std::string_view BundleWorldPart(GameEnvironment environment)
{
    switch (environment)
    {
    case GameEnvironment::Dragons:
        return "dragons";
    case GameEnvironment::Monsters:
        return "monsters";
    case GameEnvironment::BabyDragons:
        return "babydragons";
    }
    // Reached only for a value outside the enum's named worlds; the name builders rule those out
    // with IsKnown beforehand.
    return {};
}

void LogUnknownEnvironment(GameEnvironment environment)
{
    Engine::Log::Error("Unknown Game Enviorment ({0}). Can not load bundles.", static_cast<int>(environment));
}
} // namespace

AssetBundlesManager::AssetBundlesManager(std::filesystem::path streamingAssetsPath)
    : _streamingAssetsPath(std::move(streamingAssetsPath))
{
    LoadAllBundles();
}

std::filesystem::path AssetBundlesManager::BundlesFolder() const
{
    return _streamingAssetsPath / std::string(GlobalConstants::BundlesFolderInStreamingAssetsPath);
}

// Pads to at least two digits: 3 gives "03", 12 gives "12" and 123 stays "123".
std::string AssetBundlesManager::TwoDigits(int number)
{
    return fmt::format("{0:02}", number);
}

// The loaders check the world before asking for a name, because an empty name joined to the
// bundles folder would point at the folder itself.
std::string AssetBundlesManager::MainBundleName(GameEnvironment environment)
{
    if (!IsKnown(environment))
        return {};
    return "maincontent_" + std::string(BundleWorldPart(environment));
}

std::string AssetBundlesManager::RoomBundleName(GameEnvironment environment, int roomId)
{
    if (!IsKnown(environment))
        return {};
    return "rooms_" + std::string(BundleWorldPart(environment)) + "_" + TwoDigits(roomId);
}

std::string AssetBundlesManager::RoomAtlasName(int roomId)
{
    return "Room_" + TwoDigits(roomId);
}

// An unknown world returns before anything is unloaded, so the present bundle stays. The room
// bundle is not touched here; after a world change it is replaced at the next room request, since
// its name no longer matches.
void AssetBundlesManager::LoadAllBundles()
{
    GameEnvironment world = _currentGameEnvironment;
    if (!IsKnown(world))
    {
        LogUnknownEnvironment(world);
        return;
    }
    std::filesystem::path path = BundlesFolder() / MainBundleName(world);
    if (_currentAssetBundle)
    {
        if (_loadedBundleEnvironment == static_cast<int>(world))
        {
            Engine::Log::Info(
                "AssetBundles already loaded when requested to load for Environment {0}. Skipping.",
                GameEnvironmentName(world));
            return;
        }
        Engine::Log::Info("Have to Unload the old bundle before loading a new one.");
        _currentAssetBundle->Unload();
        _currentAssetBundle.reset();
        // Back to -1 before the load, so a failed load doesn't leave the old world's number
        // behind. With the slot empty, the next call tries again.
        _loadedBundleEnvironment = -1;
    }
    _currentAssetBundle = Engine::ContentBundle::Load(path);
    if (!_currentAssetBundle)
        return;
    Engine::Log::Info("AssetBundles loaded for Environment {0}.", GameEnvironmentName(world));
    _loadedBundleEnvironment = static_cast<int>(world);
}

// The tag is used only in the log line; the bundle is chosen by the room id and the current world.
void AssetBundlesManager::LoadRoomBundleIfNeeded(int roomId, const std::string& tag)
{
    GameEnvironment world = _currentGameEnvironment;
    if (!IsKnown(world))
    {
        LogUnknownEnvironment(world);
        return;
    }
    std::string name = RoomBundleName(world, roomId);
    if (_currentRoomAssetBundle)
    {
        // The name includes the world, so room 3 of Dragons ("rooms_dragons_03") is not mistaken
        // for room 3 of Monsters ("rooms_monsters_03").
        if (_loadedRoomBundleId == name)
            return;
        Engine::Log::Info("Have to Unload the old bundle ({0}) before loading a new one ({1}).",
                          _loadedRoomBundleId, name);
        _currentRoomAssetBundle->Unload();
        _currentRoomAssetBundle.reset();
        _loadedRoomBundleId.clear();
    }
    _currentRoomAssetBundle = Engine::ContentBundle::Load(BundlesFolder() / name);
    if (!_currentRoomAssetBundle)
        return;
    Engine::Log::Info("Room asset bundles loaded for Environment {0} and room {1}.",
                      GameEnvironmentName(world), tag);
    _loadedRoomBundleId = name;
}

std::optional<std::string> AssetBundlesManager::GetTextAsset(std::string_view name) const
{
    if (!_currentAssetBundle)
    {
        Engine::Log::Error("Can't get TextAsset due to AssetBundle not loaded yet.");
        return std::nullopt;
    }
    const std::string* text = _currentAssetBundle->GetTextAsset(name);
    // Returns a copy of the text, so the result stays valid after the bundle is unloaded.
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::shared_ptr<const Engine::SpriteAtlas> AssetBundlesManager::GetAtlasFromBundle(std::string_view tag) const
{
    if (!_currentAssetBundle)
    {
        Engine::Log::Error("Can't get SpriteAtlas due to AssetBundle not loaded yet.");
        return nullptr;
    }
    return _currentAssetBundle->GetAtlas(tag);
}

// Not const, unlike the other getters, because asking for a room may swap the loaded room bundle.
// Alternating between two rooms therefore reloads a bundle each time.
std::shared_ptr<const Engine::SpriteAtlas> AssetBundlesManager::GetAtlasForRoomFromBundle(int roomId)
{
    std::string tag = TwoDigits(roomId);
    LoadRoomBundleIfNeeded(roomId, tag);
    if (!_currentRoomAssetBundle)
    {
        Engine::Log::Error("Can't get SpriteAtlas due to AssetBundle not loaded yet.");
        return nullptr;
    }
    return _currentRoomAssetBundle->GetAtlas(RoomAtlasName(roomId));
}

std::optional<std::filesystem::path> AssetBundlesManager::GetAudioClipFromBundle(std::string_view name) const
{
    if (!_currentAssetBundle)
    {
        Engine::Log::Error("Can't get {0} due to AssetBundle not loaded yet.", "AudioClip");
        return std::nullopt;
    }
    return _currentAssetBundle->GetAudioClipPath(name);
}

std::shared_ptr<const Engine::SkeletonData>
AssetBundlesManager::GetSkeletonDataAsset(std::string_view name) const
{
    if (!_currentAssetBundle)
    {
        Engine::Log::Error("Can't get {0} due to AssetBundle not loaded yet.", "SkeletonDataAsset");
        return nullptr;
    }
    return _currentAssetBundle->GetSkeletonData(name);
}

} // namespace ZembraClicker
