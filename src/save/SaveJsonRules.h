#pragma once
// What the save document decides for itself when JsonFieldReader and JsonFieldWriter walk its
// records (see docs/save-format.md): a bad value throws SaveFormatError; a null list entry reads
// as a default one (an empty platform, a zero price); money is written as plain decimal digits so
// no digit is lost, and reads from those, from the older "1,234K" text form or from a JSON
// integer; date-times are ISO 8601 text with the offset kept.
#include "engine/base/DateTimeOffset.h"
#include "foundation/BigInt.h"
#include "save/SaveFormatError.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ZembraClicker
{

struct SaveJsonRules
{
    using Error = SaveFormatError;
    static constexpr bool NullElementReadsAsDefault = true;

    static void Read(const nlohmann::json& node, BigInt& value, const std::string& path);
    static void Read(const nlohmann::json& node, Engine::DateTimeOffset& value, const std::string& path);
    static nlohmann::json Write(const BigInt& value);
    static nlohmann::json Write(const Engine::DateTimeOffset& value);
};

} // namespace ZembraClicker
