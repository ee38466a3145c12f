/*
 * Forwards each audio call of the engine to Module.zembraAudio, the page's own JavaScript object.
 * The device keeps no state: clip numbers come from the page's load and go back to it unchanged.
 * Without that object a load gives -1 and the other calls do nothing, so the game runs on in
 * silence.
 */
#include "hosts/web/WebAudioDevice.h"

#include <emscripten.h>

namespace ZembraHost
{
namespace
{
// UTF8ToString makes a JavaScript string of its own, so the page may keep the path after the C++
// string is gone.
EM_JS(int, JsLoadClip, (const char* path),
      { return Module.zembraAudio ? Module.zembraAudio.load(UTF8ToString(path)) : -1; });
EM_JS(void, JsUnloadClip, (int clip), {
    if (Module.zembraAudio)
        Module.zembraAudio.unload(clip);
});
// The flag crosses as a number, 0 or 1, and loop != 0 turns it back into a real boolean for the
// page.
EM_JS(void, JsPlayMusic, (int clip, int loop, float volume), {
    if (Module.zembraAudio)
        Module.zembraAudio.playMusic(clip, loop != 0, volume);
});
EM_JS(void, JsStopMusic, (), {
    if (Module.zembraAudio)
        Module.zembraAudio.stopMusic();
});
EM_JS(void, JsSetMusicVolume, (float volume), {
    if (Module.zembraAudio)
        Module.zembraAudio.setMusicVolume(volume);
});
EM_JS(void, JsPlayEffect, (int clip, float volume), {
    if (Module.zembraAudio)
        Module.zembraAudio.playEffect(clip, volume);
});
EM_JS(void, JsStopAllEffects, (), {
    if (Module.zembraAudio)
        Module.zembraAudio.stopAllEffects();
});
} // namespace

Engine::AudioClipId WebAudioDevice::LoadClip(const std::string& path)
{
    return JsLoadClip(path.c_str());
}
void WebAudioDevice::UnloadClip(Engine::AudioClipId clip)
{
    JsUnloadClip(clip);
}
void WebAudioDevice::PlayMusic(Engine::AudioClipId clip, bool loop, float volume)
{
    JsPlayMusic(clip, loop ? 1 : 0, volume);
}
void WebAudioDevice::StopMusic()
{
    JsStopMusic();
}
void WebAudioDevice::SetMusicVolume(float volume)
{
    JsSetMusicVolume(volume);
}
void WebAudioDevice::PlayEffect(Engine::AudioClipId clip, float volume)
{
    JsPlayEffect(clip, volume);
}
void WebAudioDevice::StopAllEffects()
{
    JsStopAllEffects();
}

} // namespace ZembraHost
