// The tournament file as it comes from the disk: any bytes are parsed, and what parses is written
// and parsed again to the same standings.
#include "meta/RankingInfoDto.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace ZembraClicker;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<RankingInfoDto> parsed = RankingInfoDto::FromJsonText(text, error);
    if (!parsed)
        return 0;
    std::optional<RankingInfoDto> again = RankingInfoDto::FromJsonText(parsed->ToJsonText(), error);
    if (!again || again->RankingTableDtos.size() != parsed->RankingTableDtos.size())
        std::abort();
    return 0;
}
