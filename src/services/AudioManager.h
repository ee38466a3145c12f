#pragma once
// Plays the game's music and sound effects and owns the three mixer levels: master (muted while
// an ad plays or a world loads), music and effects (the player's switches, kept in the save
// document). Which clip stands behind each SoundId comes from the world's AudioConfig.json. A
// main-scene object: the game starts silent and fades in once it has loaded.
#include "economy/ISoundPlayer.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "foundation/SoundId.h"
#include "save/GameSaveDtoV2.h"
#include "services/IAudioControls.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class AudioSystem;
}

namespace ZembraClicker
{

class AssetBundlesManager;
class SaveManager;

class AudioManager : public Engine::Component, public ISoundPlayer, public IAudioControls
{
public:
    using SoundId = ZembraClicker::SoundId;

    static constexpr const char* MasterVolumeParameter = "MasterVolume";
    static constexpr const char* MusicVolumeParameter = "MusicVolume";
    static constexpr const char* SfxVolumeParameter = "SfxVolume";

    static constexpr float MasterOnDecibels = 0.0f;
    static constexpr float MusicOnDecibels = 0.0f;
    // Effects sit a little under the music's level so a burst of them never gets harsh.
    static constexpr float SfxOnDecibels = -7.0f;
    static constexpr float OffDecibels = -80.0f;

    static constexpr float UnmuteSeconds = 1.0f;
    static constexpr float MuteSeconds = 0.85f;
    static constexpr float OptionFadeSeconds = 0.85f;

    // One sound of the list; Clip is empty when the configured clip is missing from the bundle.
    struct SoundEntry
    {
        SoundId Id = SoundId::Unknown;
        std::optional<std::filesystem::path> Clip;
    };

    // Stores the services, saves its options with every save, and builds the sound list. The
    // music starts and the mute lifts when gameLoaded is raised (the main scene's hand-off).
    void Construct(Engine::Event<>& gameLoaded, SaveManager& saveManager,
                   AssetBundlesManager& assetBundlesManager);

    // The options of a loaded save document.
    void LoadGameDate(GameSaveDtoV2& document);
    void SaveGameData(GameSaveDtoV2& document) const;

    bool MusicIsOn() const override { return _musicIsOn; }
    bool SfxIsOn() const override { return _sfxIsOn; }
    // Stores the option and fades its mixer level to its on or off level.
    void SetMusicIsOn(bool on) override;
    void SetSfxIsOn(bool on) override;

    void PlaySound(SoundId soundId) override;
    void PlayBasicClick() { PlaySound(SoundId::ClickBasic); }

    // Fades the master level out (0.85 s) or in (1 s); asking for the state it is in does nothing.
    void SetMute(bool mute) override;
    bool IsMuted() const { return _isMuted; }

    // Called by the player state each time a timed boost switches on or off.
    void SpeedBoostStatusChanged(bool active) override;
    void IncomeBoostStatusChanged(bool active) override;

    const std::vector<SoundEntry>& SoundsList() const { return _soundsList; }
    bool MusicIsInited() const { return _musicIsInited; }

protected:
    void Awake() override;

private:
    void InitSoundList();
    void SetMusic(SoundId soundId);
    const SoundEntry* FindSound(SoundId soundId) const;
    // Moves a mixer level to endValue over transitionSeconds, closing in from wherever it is
    // each frame. Fades of one level are not cancelled: each ends by setting its own end value.
    void ChangeFloatFaded(const std::string& name, float endValue, float transitionSeconds);
    Engine::Routine FadeRoutine(std::string name, float endValue, float transitionSeconds);
    void OnGameLoaded();
    Engine::AudioSystem& Audio();

    Engine::Subscription _gameLoadedSubscription;
    AssetBundlesManager* _assetBundlesManager = nullptr;
    Engine::Subscription _saveSubscription;
    std::vector<SoundEntry> _soundsList;
    bool _musicIsInited = false;
    bool _isMuted = true;
    bool _sfxIsOn = true;
    bool _musicIsOn = true;
};

} // namespace ZembraClicker
