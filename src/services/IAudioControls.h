#pragma once
// The audio switches the screens need beyond playing a sound: the player's music and effects
// options (kept in the save by the audio service) and the master mute while a video ad plays.
namespace ZembraClicker
{

class IAudioControls
{
public:
    virtual ~IAudioControls() = default;
    virtual bool MusicIsOn() const = 0;
    virtual bool SfxIsOn() const = 0;
    virtual void SetMusicIsOn(bool on) = 0;
    virtual void SetSfxIsOn(bool on) = 0;
    // Fades the master volume down (true) or back up (false).
    virtual void SetMute(bool mute) = 0;
};

} // namespace ZembraClicker
