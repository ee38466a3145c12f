/*
 * Maps sound ids to clip paths and drives playback and the mixer levels through the engine's audio
 * system. Construct hooks up the load and save events and reads the sound list; when the load
 * event comes, the main theme starts and the master level fades in. PlaySound and SetMusic both
 * look ids up in that list. Apart from the reset in Awake, level changes run as fade routines on
 * the scheduler, so a setter returns before its level has arrived.
 */
#include "services/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/scene/Runtime.h"
#include "save/SaveManager.h"
#include "services/AssetBundlesManager.h"
#include "services/AudioConfigDto.h"

namespace ZembraClicker
{

void AudioManager::Construct(Engine::Event<>& gameLoaded, SaveManager& saveManager,
                             AssetBundlesManager& assetBundlesManager)
{
    _gameLoadedSubscription = Engine::Subscription(gameLoaded, [this] { OnGameLoaded(); });
    _assetBundlesManager = &assetBundlesManager;
    _saveSubscription = Engine::Subscription(saveManager.OnNeedToSave,
                                             [this](GameSaveDtoV2& document) { SaveGameData(document); });
    // Must come after _assetBundlesManager is set, since the config and the clips are both read
    // through it.
    InitSoundList();
}

Engine::AudioSystem& AudioManager::Audio()
{
    return GetRuntime().Service<Engine::AudioSystem>();
}

void AudioManager::Awake()
{
    // The mixer outlives the scene: whatever the last scene left on the master level (a world
    // switch cuts its mute fade short), a new scene starts silent, as _isMuted says.
    Audio().SetParameter(MasterVolumeParameter, OffDecibels);
}

void AudioManager::OnGameLoaded()
{
    // Music that was already chosen, such as the speed boost theme, is not replaced by the main
    // theme.
    if (!_musicIsInited)
        SetMusic(SoundId::MainTheme);
    SetMute(false);
}

void AudioManager::InitSoundList()
{
    _soundsList.clear();
    std::optional<AudioConfigDto> config;
    if (_assetBundlesManager)
        if (auto text = _assetBundlesManager->GetTextAsset(AudioConfigFileName))
            config = AudioConfigDto::Parse(*text);
    if (!config)
    {
        Engine::Log::Error("Can't load audio config");
        return;
    }
    // An entry is kept even when its clip is not found, which lets PlaySound and SetMusic report a
    // missing clip differently from an unlisted id.
    for (const AudioClipInfo& info : config->AudioClipInfoList)
        _soundsList.push_back(
            SoundEntry{info.SoundId, _assetBundlesManager->GetAudioClipFromBundle(info.ClipName)});
}

const AudioManager::SoundEntry* AudioManager::FindSound(SoundId soundId) const
{
    for (const SoundEntry& entry : _soundsList)
        if (entry.Id == soundId)
            return &entry;
    return nullptr;
}

void AudioManager::LoadGameDate(GameSaveDtoV2& document)
{
    // Going through the setters also starts the fades, so the mixer follows the loaded options.
    SetMusicIsOn(document.OptionsSaveEntryDto.MusicOn);
    SetSfxIsOn(document.OptionsSaveEntryDto.SfxOn);
}

void AudioManager::SaveGameData(GameSaveDtoV2& document) const
{
    document.OptionsSaveEntryDto.MusicOn = _musicIsOn;
    document.OptionsSaveEntryDto.SfxOn = _sfxIsOn;
}

void AudioManager::SetMusicIsOn(bool on)
{
    _musicIsOn = on;
    ChangeFloatFaded(MusicVolumeParameter, on ? MusicOnDecibels : OffDecibels, OptionFadeSeconds);
}

void AudioManager::SetSfxIsOn(bool on)
{
    _sfxIsOn = on;
    ChangeFloatFaded(SfxVolumeParameter, on ? SfxOnDecibels : OffDecibels, OptionFadeSeconds);
}

void AudioManager::PlaySound(SoundId soundId)
{
    const SoundEntry* entry = FindSound(soundId);
    if (!entry)
    {
        Engine::Log::Error("Can't find a sound: " + SoundIdText(soundId));
        return;
    }
    if (!entry->Clip)
    {
        Engine::Log::Error("Sound with ID(" + SoundIdText(soundId) + ") is null.");
        return;
    }
    Audio().PlayEffect(entry->Clip->string());
}

void AudioManager::SetMusic(SoundId soundId)
{
    // Set before the lookup, so a failed attempt counts too and OnGameLoaded will not start the
    // main theme over it. An unlisted id leaves the current music playing, unlike a listed one
    // without a clip.
    _musicIsInited = true;
    const SoundEntry* entry = FindSound(soundId);
    if (!entry)
    {
        Engine::Log::Error("Can't find a sound: " + SoundIdText(soundId));
        return;
    }
    if (!entry->Clip)
    {
        // The source is given no clip, so what played before falls silent.
        Engine::Log::Error("Sound with ID(" + SoundIdText(soundId) + ") is null.");
        Audio().StopMusic();
        return;
    }
    Audio().PlayMusic(entry->Clip->string(), true);
}

void AudioManager::SpeedBoostStatusChanged(bool active)
{
    if (active)
    {
        PlaySound(SoundId::SpeedBoostStart);
        SetMusic(SoundId::SpeedBoostTheme);
    }
    else
    {
        SetMusic(SoundId::MainTheme);
    }
}

void AudioManager::IncomeBoostStatusChanged(bool active)
{
    if (active)
        PlaySound(SoundId::Bonus5xStart);
}

void AudioManager::SetMute(bool mute)
{
    // _isMuted starts out true, matching the silent level Awake sets, so the first SetMute(false)
    // gets past this check and fades in.
    if (mute == _isMuted)
        return;
    _isMuted = mute;
    if (mute)
        ChangeFloatFaded(MasterVolumeParameter, OffDecibels, MuteSeconds);
    else
        ChangeFloatFaded(MasterVolumeParameter, MasterOnDecibels, UnmuteSeconds);
}

void AudioManager::ChangeFloatFaded(const std::string& name, float endValue, float transitionSeconds)
{
    GetRuntime().Service<Engine::RoutineScheduler>().Start(*this,
                                                           FadeRoutine(name, endValue, transitionSeconds));
}

// The name is taken by value because the coroutine lives on over later frames, when a caller's
// reference could be gone.
Engine::Routine AudioManager::FadeRoutine(std::string name, float endValue, float transitionSeconds)
{
    const float duration = transitionSeconds;
    float remaining = transitionSeconds;
    Engine::AudioSystem& audio = Audio();
    const Engine::Clock& clock = GetRuntime().GetClock();
    // A duration of zero or less skips the loop, and with it the division, and sets the end value
    // at once.
    while (remaining > 0.0f)
    {
        const float current = audio.GetParameter(name);
        // The step starts from the current level, so it is not a straight line. From -80 to 0 over
        // 1 s with 0.25 s frames the factors are 0, 0.25, 0.5 and 0.75, giving -80, -60, -30 and
        // -7.5; the line after the loop then sets 0.
        audio.SetParameter(name, current + (endValue - current) * (1.0f - remaining / duration));
        // Real frame time: a fade started for an ad must finish even if the game is paused.
        remaining -= clock.DeltaTime();
        co_await Engine::NextFrame();
    }
    audio.SetParameter(name, endValue);
}

} // namespace ZembraClicker
