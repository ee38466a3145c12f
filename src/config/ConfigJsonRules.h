#pragma once
// What the configuration documents decide for themselves when JsonFieldReader and
// JsonFieldWriter walk their records: a bad value throws ConfigFormatError; a list entry must hold
// its record (null is refused); money is text, read only from a string and written in the
// display form whenever that keeps every digit.
#include "config/ConfigFormatError.h"
#include "foundation/BigInt.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ZembraClicker
{

struct ConfigJsonRules
{
    using Error = ConfigFormatError;
    static constexpr bool NullElementReadsAsDefault = false;

    // Money in the BigInt text form ("1500", "25K", "1,234M").
    static void Read(const nlohmann::json& node, BigInt& value, const std::string& path);
    // The text form ("1,234K") when it holds the whole value, otherwise every digit, so writing
    // never loses money and round numbers stay readable.
    static nlohmann::json Write(const BigInt& value);
};

} // namespace ZembraClicker
