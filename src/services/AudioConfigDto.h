#pragma once
// The document AudioConfig.json of a content bundle: which audio clip stands behind each sound id.
#include "foundation/SoundId.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZembraClicker
{

inline constexpr std::string_view AudioConfigFileName = "AudioConfig.json";

struct AudioClipInfo
{
    ZembraClicker::SoundId SoundId = ZembraClicker::SoundId::Unknown;
    std::string ClipName;

    bool operator==(const AudioClipInfo&) const = default;
};

struct AudioConfigDto
{
    // Order matters: when an id is listed twice, the first entry is the one that plays.
    std::vector<AudioClipInfo> AudioClipInfoList;

    // Nothing when the text is not JSON or does not have the document's shape (a list that is not
    // an array, an entry that is not an object, an id that is neither a number nor a member name,
    // a clip name that is not text). A number that names no member is kept as it is: such an
    // entry simply never matches a sound that is played.
    static std::optional<AudioConfigDto> Parse(std::string_view text);
    static std::optional<AudioConfigDto> FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;
};

} // namespace ZembraClicker
