/*
 * Turns the sound list's JSON into an AudioConfigDto and back. Parse reads the text and hands the
 * tree to FromJson, which sends each list entry through ReadClipInfo and its id through
 * ReadSoundId. Failure travels up as an empty optional, so a single bad entry rejects the whole
 * document. ToJson writes ids as numbers, so an id read by name goes back out in numeric form.
 */
#include "services/AudioConfigDto.h"

#include "engine/base/JsonInt.h"

#include <nlohmann/json.hpp>

namespace ZembraClicker
{

namespace
{

std::optional<SoundId> ReadSoundId(const nlohmann::json& value)
{
    if (value.is_string())
        return ParseSoundIdName(value.get_ref<const std::string&>());
    // An int cannot hold every JSON integer: refuse the rest rather than wrapping onto some other id.
    if (const auto number = Engine::JsonInt::Of(value))
        return static_cast<SoundId>(*number);
    return std::nullopt;
}

std::optional<AudioClipInfo> ReadClipInfo(const nlohmann::json& entry)
{
    if (!entry.is_object())
        return std::nullopt;
    AudioClipInfo info;
    // A missing or null id is accepted and leaves the default Unknown; an id that is present but
    // unreadable rejects the entry.
    if (const auto id = entry.find("SoundId"); id != entry.end() && !id->is_null())
    {
        const auto parsed = ReadSoundId(*id);
        if (!parsed)
            return std::nullopt;
        info.SoundId = *parsed;
    }
    if (const auto clip = entry.find("ClipName"); clip != entry.end() && !clip->is_null())
    {
        if (!clip->is_string())
            return std::nullopt;
        info.ClipName = clip->get<std::string>();
    }
    return info;
}

} // namespace

std::optional<AudioConfigDto> AudioConfigDto::Parse(std::string_view text)
{
    // The final false turns exceptions off: malformed text comes back as a discarded value, tested
    // next.
    const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return FromJson(json);
}

std::optional<AudioConfigDto> AudioConfigDto::FromJson(const nlohmann::json& json)
{
    if (!json.is_object())
        return std::nullopt;
    AudioConfigDto config;
    const auto list = json.find("AudioClipInfoList");
    // No list is a valid, empty config: {} gives zero entries, whereas {"AudioClipInfoList": 5}
    // gives nothing.
    if (list == json.end() || list->is_null())
        return config;
    if (!list->is_array())
        return std::nullopt;
    for (const auto& entry : *list)
    {
        auto info = ReadClipInfo(entry);
        if (!info)
            return std::nullopt;
        config.AudioClipInfoList.push_back(std::move(*info));
    }
    return config;
}

nlohmann::json AudioConfigDto::ToJson() const
{
    auto list = nlohmann::json::array();
    for (const auto& info : AudioClipInfoList)
        list.push_back({{"SoundId", static_cast<int>(info.SoundId)}, {"ClipName", info.ClipName}});
    return {{"AudioClipInfoList", std::move(list)}};
}

} // namespace ZembraClicker
