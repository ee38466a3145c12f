#pragma once
// Whole numbers read from JSON files that anyone may have edited: the library's own conversion of
// 1e300, 2^40 or 2^64 - 1 to an int is undefined or wraps onto some other value, so every file
// reader asks here and refuses what does not fit instead of reading a number that was never there.
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace Engine
{

class JsonInt
{
public:
    // A JSON integer that fits an int; nothing for a fraction, any other kind or a number out of
    // range.
    static std::optional<int> Of(const nlohmann::json& value);
    // The same, and a number written with a fraction or an exponent that is still whole (5.0,
    // 1e3) and fits.
    static std::optional<int> OfWholeNumber(const nlohmann::json& value);
};

} // namespace Engine
